#include "game/character/dont_go_trow_building.h"

#include "engine/physics/physics.h"

namespace Game {
namespace {

constexpr int kMostTries = 131;
constexpr int kShortestStep = 5, kLongestStep = 9;  ///< Metres.
constexpr float kProbeHeight = 10;
constexpr float kDropHeight = 1;

constexpr LayerMask kSolids{Layer::Default, Layer::Terrain, Layer::Water, Layer::SimpleStaticObject,
                            Layer::ComplexStaticObject};

/// A ray that starts inside a building passes through it, down to the ground that it stands on.
bool IsOpenGround(const RaycastHit& hit) {
    return hit.Owner->GetLayer() == Layer::Terrain &&
           Physics::OverlapSphere(hit.Point + kUp * kDropHeight, kDropHeight / 2, kSolids).empty();
}

/// Wanders at random until it is over the ground. Failing that, it gives the last surface that it was over.
std::optional<Vec3> FindSafeGround(Vec3 place) {
    std::optional<Vec3> surface;
    for (int i = 0; i < kMostTries; ++i) {
        const auto step = static_cast<float>(Dice().Range(kShortestStep, kLongestStep + 1));
        const float angle = Dice().Range(0.0f, 2 * kPi);
        place += Vec3{std::cos(angle), 0, std::sin(angle)} * step;
        const auto hit = Physics::Raycast(place + kUp * kProbeHeight, kDown, kInfinity, kSolids);
        if (!hit) continue;
        surface = hit->Point;
        if (IsOpenGround(*hit)) break;
    }
    return surface;
}

}  // namespace

void DontGoTrowBuilding::OnTriggerEnter(Collider& other) {
    if (!other.Host().HasTag("Player")) return;
    if (const auto ground = FindSafeGround(other.Position())) other.Host().SetPosition(*ground + kUp * kDropHeight);
}

}  // namespace Game
