#include "game/camera/collision/camera_collision.h"

#include <algorithm>
#include <array>

#include "engine/base/per_run.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "game/camera/camera_manager.h"
#include "game/camera/collision/transparency_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"

namespace Game {
namespace {

bool IsPartOf(const Collider& collider, const Object* followed) {
    return followed && collider.Host().IsWithin(*followed);
}

PerRun<std::map<std::uint32_t, Ref<TransparentCollision>>> unsolid;

}  // namespace

const std::map<std::uint32_t, Ref<TransparentCollision>>& TransparentCollision::Unsolid() { return *unsolid; }

void TransparentCollision::OnEnable() {
    const auto colliders = Host().GetAll<Collider>();
    if (std::ranges::none_of(colliders, [](const Ref<Collider>& own) { return !own->IsTrigger(); }))
        unsolid->emplace(Id(), *this);
}

void TransparentCollision::OnDisable() { unsolid->erase(Id()); }

const std::vector<Ref<Renderer>>& TransparentCollision::Drawn() const {
    if (std::exchange(drawnAt, Host().HierarchyVersion()) != Host().HierarchyVersion())
        drawn = Host().GetAllInChildren<Renderer>();
    return drawn;
}

bool IgnoreCollision::IsWorkingForCurrentCamera() const {
    if (NeededCameraMods.empty()) return true;
    // With no mode current, no mode of the list is.
    const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
    return mode && std::ranges::count(NeededCameraMods, mode->Type()) > 0;
}

Config& CameraCollision::Settings() const {
    Config& config = *Get<Config>();
    config.EnsureLoaded();
    return config;
}

CameraCollision::Room CameraCollision::ProcessCollision(Vec3 cameraTarget, Vec3 targetHead, Vec3 dir, float distance,
                                                        const Object* followed) {
    Room room{1, distance};
    if (Enabled) {
        room.PivotRatio = CalculateTarget(targetHead, cameraTarget, followed);
        const Vec3 pivot = Lerp(targetHead, cameraTarget, room.PivotRatio);
        const std::string algorithm = Settings().GetSelection("CollisionAlgorithm");
        const float free = algorithm == "Spherical"    ? SphericalCollision(pivot, dir, distance, followed)
                           : algorithm == "Volumetric" ? VolumetricCollision(pivot, dir, distance, followed)
                                                       : SimpleCollision(pivot, dir, distance, followed);
        room.Distance = Clamp(free, Settings().GetFloat("MinDistance"), distance);
    }
    ControllCameraNearClipPlanes(room.Distance);
    return room;
}

Vec3 CameraCollision::SweepAgainstWalls(Vec3 from, Vec3 to, float radius, const Object* followed) const {
    if (!Enabled) return to;
    from = BackOffWalls(from, radius, followed);
    constexpr float kTouching = 0.001f;
    float free = kInfinity;
    // What moves, as a car that runs over him where he lies, may come onto the ball between two frames, where no
    // earlier sweep kept it out; squeezed against the street, the ball cannot back off, and a cast would pass through
    // what it starts in: a smaller ball, one that the moving things leave room for, is swept instead.
    const float ball = RoomAt(from, radius, followed);
    for (const RaycastHit& hit : Physics::SphereCastAll(from, ball, to - from, Distance(from, to))) {
        // A surface that the ball touches at the start holds it only if the ball moves into it.
        const bool leaves = hit.Distance < kTouching && Dot(hit.Normal, to - from) >= 0;
        if (!leaves && !IsPartOf(*hit.Collider, followed) && Blocks(*hit.Collider)) free = std::min(free, hit.Distance);
    }
    // Where there is less room than the ball needs, as under a bench, it starts in what it should stop at and the cast
    // passes through: a ray still finds it.
    for (const RaycastHit& hit : Physics::RaycastAll(from, to - from, Distance(from, to))) {
        if (!IsPartOf(*hit.Collider, followed) && Blocks(*hit.Collider))
            free = std::min(free, std::max(hit.Distance - radius, 0.0f));
    }
    return MoveTowards(from, to, std::min(free, Distance(from, to)));
}

bool CameraCollision::Hides(Vec3 from, Vec3 to, const Object* followed) const {
    // Both ways: a face seen from behind stops a ray only from its front.
    for (const auto& [start, end] : {std::pair{from, to}, std::pair{to, from}}) {
        for (const RaycastHit& hit : Physics::RaycastAll(start, end - start, Distance(start, end))) {
            if (!IsPartOf(*hit.Collider, followed) && Blocks(*hit.Collider)) return true;
        }
    }
    return false;
}

bool CameraCollision::Grazes(Vec3 from, Vec3 to, float clearance, const Object* followed) const {
    constexpr float kTouching = 0.001f;
    const float length = Distance(from, to) - 2 * clearance;
    if (length <= 0) return false;
    for (const RaycastHit& hit : Physics::SphereCastAll(from, clearance, to - from, length)) {
        // A surface that the ball touches at the start, and that it moves away from, is behind the lens.
        if (hit.Distance < kTouching && Dot(hit.Normal, to - from) >= 0) continue;
        if (!IsPartOf(*hit.Collider, followed) && Blocks(*hit.Collider)) return true;
    }
    return false;
}

bool CameraCollision::Blocks(const Collider& collider) const {
    return GetCollisionClass(collider) == CollisionClass::Collision;
}

float CameraCollision::RoomAt(Vec3 point, float radius, const Object* followed) const {
    constexpr int kHalvings = 6;
    const auto fits = [&](float ball) {
        return std::ranges::none_of(Physics::OverlapSphere(point, ball), [&](const Ref<Collider>& collider) {
            return collider->Body() && !IsPartOf(*collider, followed) && Blocks(*collider);
        });
    };
    if (fits(radius)) return radius;
    float fitting = 0, overlapping = radius;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (fitting + overlapping) / 2;
        (fits(middle) ? fitting : overlapping) = middle;
    }
    return fitting;
}

/// A ball would pass through a wall that it touches from the start, and one that only grazes it, as where an earlier
/// sweep left it, stops a move along the wall as though it went into it.
Vec3 CameraCollision::BackOffWalls(Vec3 point, float radius, const Object* followed) const {
    constexpr float kGap = 0.01f;
    const auto blocking = [&](const Ref<Collider>& collider) {
        return !IsPartOf(*collider, followed) && Blocks(*collider);
    };
    if (std::ranges::none_of(Physics::OverlapSphere(point, radius + kGap), blocking)) return point;
    const Vec3 start = point;
    for (const Vec3& side : {kLeft, kRight, kForward, kBack, kUp, kDown}) {
        for (const RaycastHit& hit : Physics::RaycastAll(point, side, 2 * radius)) {
            if (IsPartOf(*hit.Collider, followed) || !Blocks(*hit.Collider)) continue;
            point += hit.Normal * std::max(radius + kGap - Dot(point - hit.Point, hit.Normal), 0.0f);
        }
    }
    // Squeezed between two, as between a fallen bike and a parked taxi, it is never pushed out of one into the other,
    // where no cast would meet the one that it starts in.
    return std::ranges::any_of(Physics::OverlapSphere(point, kGap), blocking) ? start : point;
}

CollisionClass CameraCollision::GetCollisionClass(const Collider& collider) const {
    if (collider.IsTrigger()) return CollisionClass::Trigger;
    const Object& object = collider.Host();
    const Ref<IgnoreCollision> ignored = object.Get<IgnoreCollision>();
    if ((ignored && ignored->IsWorkingForCurrentCamera()) || object.HasTag(Settings().GetString("IgnoreCollisionTag")))
        return CollisionClass::Ignore;
    const bool fades =
        object.Get<TransparentCollision>() || object.HasTag(Settings().GetString("TransparentCollisionTag"));
    return fades ? CollisionClass::IgnoreTransparent : CollisionClass::Collision;
}

float CameraCollision::CalculateTarget(Vec3 targetHead, Vec3 cameraTarget, const Object* followed) const {
    const float radius = Settings().GetFloat("TargetSphereRadius");
    const float block = NearestBlock(Physics::RaycastAll(targetHead, cameraTarget - targetHead, radius + 1), followed);
    return block == kInfinity ? 1 : Clamp01((block - radius) / Distance(targetHead, cameraTarget));
}

float CameraCollision::SimpleCollision(Vec3 pivot, Vec3 dir, float distance, const Object* followed) const {
    return NearestBlockFadingTheRest(Physics::RaycastAll(pivot, -dir, distance + GetRaycastTolerance()), followed) -
           GetRaycastTolerance();
}

float CameraCollision::SphericalCollision(Vec3 pivot, Vec3 dir, float distance, const Object* followed) const {
    const float radius = Settings().GetFloat("SphereCastRadius"),
                tolerance = Settings().GetFloat("SphereCastTolerance");
    const Vec3 start = pivot + dir * radius;
    // A sphere would pass through whatever it starts in.
    const bool startsInside =
        std::ranges::any_of(Physics::OverlapSphere(start, radius), [&](const Ref<Collider>& collider) {
            return !IsPartOf(*collider, followed) && GetCollisionClass(*collider) == CollisionClass::Collision;
        });
    const auto hits = startsInside ? Physics::RaycastAll(start + dir * radius, -dir, tolerance + distance - radius)
                                   : Physics::SphereCastAll(start, radius, -dir, radius + distance);
    return NearestBlockFadingTheRest(hits, followed) - tolerance;
}

float CameraCollision::VolumetricCollision(Vec3 pivot, Vec3 dir, float distance, const Object* followed) const {
    constexpr float maxRays = 10;
    constexpr float kMargin = 0.5f;
    // Only as many rays are cast as there are spreads; more segments just bring those closer together.
    constexpr Vec3 kSpreads[] = {kLeft, kForward, kRight, kBack};
    const float segments = std::min(Settings().GetFloat("ConeSegments"), maxRays);
    const Vec2 cone = Settings().GetVector2("ConeRadius");

    float block = kInfinity;
    for (int k = 0; k < std::ssize(kSpreads) && static_cast<float>(k) < segments; ++k) {
        const Vec3 side = AngleAxis(static_cast<float>(k) / segments * 360, dir) * Cross(dir, kUp);
        const Vec3 near = pivot + side * cone.x, far = pivot - dir * distance + side * cone.y;
        const auto hits =
            Physics::RaycastAll(near, far - near + kSpreads[k], Distance(near, far) + GetRaycastTolerance());
        block = std::min(block, NearestBlockFadingTheRest(hits, followed));
    }
    return block - GetRaycastTolerance() - kMargin;
}

float CameraCollision::NearestBlock(const std::vector<RaycastHit>& hits, const Object* followed) const {
    float nearest = kInfinity;
    for (const RaycastHit& hit : hits) {
        if (!IsPartOf(*hit.Collider, followed) && Blocks(*hit.Collider)) nearest = std::min(nearest, hit.Distance);
    }
    return nearest;
}

float CameraCollision::NearestBlockFadingTheRest(const std::vector<RaycastHit>& hits, const Object* followed) const {
    for (const RaycastHit& hit : hits) {
        if (GetCollisionClass(*hit.Collider) == CollisionClass::IgnoreTransparent)
            TransparencyManager::Instance()->UpdateObject(hit.Collider->Host());
    }
    return NearestBlock(hits, followed);
}

/// Every frame, from where the camera stands in the end, whichever mode placed it.
void CameraCollision::OnFrame() {
    const CameraManager& rig = *CameraManager::Instance();
    if (!Enabled || !rig.CameraTarget || !rig.SorelCamera) return;
    FadeUnsolidThings(rig.SorelCamera->Position(), rig.CameraTarget->Position() + kUp * GetHeadOffset());
    FadeThingsBesideTheLens(rig.SorelCamera->Position());
    FadeWhatHoldsHim(rig.SorelCamera->Position(), *rig.CameraTarget);
}

void CameraCollision::FadeWhatHoldsHim(Vec3 eye, const Object& followed) const {
    constexpr float kChestOverHips = 0.35f;  ///< Metres.
    // Only the hero is seated so; what he holds, as a gun shown at the shop, is his own.
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<Player> hero = players ? players->Player : nullptr;
    if (!hero || !followed.IsWithin(hero->Host())) return;
    const Object* holder = nullptr;
    for (Ref<Object> up = hero->Host().Parent(); up; up = up->Parent()) {
        if (up->Get<Rigidbody>()) holder = &*up;
    }
    if (!holder) return;
    // His clips carry him from the seat to the door and past it: his hips show where he is, not his feet.
    const Ref<Object> hipBone = hero->GetHips();
    const Vec3 hips = hipBone ? hipBone->Position() : followed.Position() + kUp;
    const std::array lines{hips, hips + kUp * kChestOverHips, followed.Position() + kUp * GetHeadOffset()};
    // What it draws, as an open door, not only its colliders: that is what hides him.
    for (const Ref<MeshRenderer>& part : holder->GetAllInChildren<MeshRenderer>()) {
        if (!part->IsEnabled() || !part->Shape || part->Host().IsWithin(hero->Host())) continue;
        const Mat4 toLocal = glm::inverse(part->Host().LocalToWorld());
        const Vec3 from = toLocal * Vec4(eye, 1);
        for (const Vec3 his : lines) {
            const Vec3 to = toLocal * Vec4(his, 1);
            const std::optional<float> crossing = part->Shape->Extent().Raycast(Ray(from, to - from));
            if (crossing && *crossing < Distance(from, to)) return TransparencyManager::Instance()->FadeWhole(*holder);
        }
    }
}

void CameraCollision::FadeThingsBesideTheLens(Vec3 eye) const {
    constexpr float kBesideTheLens = 3;  ///< Metres: a post or a crown this near fills a good share of the picture.
    constexpr float kAtIt = 1;           ///< Metres: one this near would fill half of it.
    for (const Ref<Collider>& collider : Physics::OverlapSphere(eye, kBesideTheLens)) {
        if (GetCollisionClass(*collider) != CollisionClass::IgnoreTransparent) continue;
        const bool atTheLens = Distance(collider->WorldBounds().ClosestPoint(eye), eye) < kAtIt;
        TransparencyManager::Instance()->UpdateObject(collider->Host(), atTheLens ? std::optional(0.0f) : std::nullopt);
    }
}

void CameraCollision::FadeUnsolidThings(Vec3 eye, Vec3 head) const {
    constexpr float kAtTheLens = 1.5f;  ///< Metres from the camera within which a see-through thing vanishes.
    const Ray sight(eye, head - eye);
    const float reach = Distance(eye, head);
    for (const auto& [id, marker] : TransparentCollision::Unsolid()) {
        std::optional<float> alpha;
        for (const Ref<Renderer>& part : marker->Drawn()) {
            if (!part || !part->IsEnabled()) continue;
            const Bounds drawn = part->WorldBounds();
            if (drawn.IsEmpty()) continue;
            if (Distance(drawn.ClosestPoint(eye), eye) < kAtTheLens) {
                alpha = 0;
                break;
            }
            if (const std::optional<float> crossing = drawn.Raycast(sight); crossing && *crossing < reach)
                alpha = TransparencyManager::Instance()->TransparencyMax;
        }
        if (alpha) TransparencyManager::Instance()->UpdateObject(marker->Host(), alpha);
    }
}

void CameraCollision::ControllCameraNearClipPlanes(float distance) {
    constexpr float DistanceToSwitchNearClipPlanes = 2, LowDistanceNearClipPlanes = 0.07f;
    CameraManager::Instance()->SorelCamera->NearClip =
        distance < DistanceToSwitchNearClipPlanes ? LowDistanceNearClipPlanes : Settings().GetFloat("NearClipPlane");
}

}  // namespace Game
