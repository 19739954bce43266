#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/mechs.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "engine/math/random.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "game/camera/camera_manager.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/modes/chase_camera_mode.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter/drivable_helicopter.h"
#include "game/vehicles/metro/metro_manager.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Content::PlaceNamed;

/// A minute of each in the everyday run; HARBORLIGHT_PLAY_SECONDS asks for longer (ten minutes for a close look).
float PlaySeconds() {
    const char* const seconds = std::getenv("HARBORLIGHT_PLAY_SECONDS");
    return seconds ? std::strtof(seconds, nullptr) : 60;
}

/// HARBORLIGHT_SIGHT_DICE plays other walks than the committed ones, to look for faults they miss.
std::uint64_t DiceOffset() {
    const char* const offset = std::getenv("HARBORLIGHT_SIGHT_DICE");
    return offset ? std::strtoull(offset, nullptr, 10) : 0;
}

/// The busiest places: cafés, stalls, trees, lamps, parasols, monuments.
constexpr const char* kCrowdedPlaces[] = {"Plaza", "Town Hall", "Beach", "Park", "Metro Downtown", "Cinema"};
/// Roads beside them, for what has wheels.
constexpr const char* kCrowdedRoads[] = {"Plaza Parking", "Taxi Rank", "Old Town Parking", "Beach Parking"};

std::string Where(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

/// Watches every frame that the camera stands outside everything solid and sees the one it follows: nothing but
/// things that fade may cross the line to his chest, neither a collider nor, near the camera, anything drawn. A cut,
/// a change of mode or of what the camera follows may take half a second to settle.
class SightWatch {
public:
    explicit SightWatch(std::string name) : name(std::move(name)) {}

    /// The picture changes on purpose now.
    void Cut() { settleUntil = Time::RealNow() + kSettling; }

    void Check(GameDriver& game) {
        const CameraManager& rig = *CameraManager::Instance();
        if (!rig.SorelCamera->IsEnabled() || !rig.SorelCamera->Host().IsActive() || !rig.CameraTarget) return;
        if (rig.GetCurrentCameraMode() != mode || rig.CameraTarget != followed) Cut();
        // The metro's stairs are a scripted shot: he walks out of sight into the station and back out of it.
        if (MetroManager::Instance()->InMetro) Cut();
        mode = rig.GetCurrentCameraMode();
        followed = rig.CameraTarget;
        ++checked;
        std::string fault = Fault();
        const bool lost = fault.empty() && !(fault = OffScreen()).empty();
        if (fault.empty()) {
            run = 0;
            return;
        }
        if (Time::RealNow() < settleUntil) {
            ++settling;
            return;
        }
        ++failed;
        offScreen += lost;
        ++run;
        if (firstFault.empty()) firstFault = fmt::format("at {:.1f} s: {}", Time::RealNow(), fault);
        if (run > longest) {
            longest = run;
            worstFault = fault;
            if (std::has_single_bit(static_cast<unsigned>(run))) game.Screenshot("sight-" + name + "-worst");
        }
    }

    /// `strict`: any fault fails the test; otherwise the counts are only printed.
    void Report(bool strict = true) const {
        std::printf(
            "sight %s: %d frames checked, %d failed (%d with him off the screen), longest failing run %d frames; %d in "
            "transitions\n",
            name.c_str(), checked, failed, offScreen, longest, settling);
        if (!worstFault.empty()) std::printf("  worst: %s\n  first %s\n", worstFault.c_str(), firstFault.c_str());
        EXPECT_GT(checked, 0);
        if (!strict) return;
        EXPECT_EQ(failed, 0) << "the worst run of " << longest << " frames: " << worstFault << "; the first "
                             << firstFault;
    }

private:
    static constexpr float kSettling = 0.5f;

    /// Empty when the frame is sound.
    static std::string Fault() {
        const CameraManager& rig = *CameraManager::Instance();
        const CameraCollision& collision = *CameraCollision::Instance();
        const Vec3 eye = rig.SorelCamera->Position();
        const Object& hero = PlayerManager::Instance()->Player->Host();
        const Ref<DrivableVehicle> vehicle = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
        const bool aboard = PlayerInteractionsManager::HeroIsAboard() && vehicle;
        const Object& subject = aboard ? vehicle->Host() : *rig.CameraTarget;
        const Vec3 chest = Chest(subject);
        const auto fades = [&](const Collider& collider) {
            return collider.IsTrigger() || collision.GetCollisionClass(collider) == CollisionClass::IgnoreTransparent;
        };

        for (const Ref<Collider>& inside : Physics::OverlapSphere(eye, 0.05f)) {
            if (!fades(*inside))
                return fmt::format("the camera at {} is inside {}, in {}", Where(eye), inside->Host().Path(),
                                   ModeName());
        }
        // The vehicle that he still sits in, getting out, hides his hips as it hides him aboard.
        const bool seated = vehicle && hero.IsWithin(vehicle->Host());
        const auto owns = [&](const Object& part) {
            return part.IsWithin(subject) || part.IsWithin(hero) || (seated && part.IsWithin(vehicle->Host()));
        };
        const auto ownsIt = [&](const Collider& collider) { return owns(collider.Host()); };
        // Both ways: a face seen from behind stops a ray only from its front.
        for (const auto& [from, to] : {std::pair{eye, chest}, std::pair{chest, eye}}) {
            for (const RaycastHit& hit : Physics::RaycastAll(from, to - from, Distance(from, to))) {
                if (!fades(*hit.Collider) && !ownsIt(*hit.Collider)) {
                    return fmt::format("{} ({}) stands between the camera at {} and {} at {}, in {}; the hero is {}",
                                       hit.Collider->Host().Path(),
                                       static_cast<int>(collision.GetCollisionClass(*hit.Collider)), Where(eye),
                                       subject.Path(), Where(chest), ModeName(), hero.Path());
                }
            }
        }
        return DrawnInTheWay(eye, chest, owns);
    }

    /// The hero, or what he rides, is in the picture: his chest within the frame's inner part, his model shown and the
    /// camera not inside him. A player who has pitched the view steeply himself, to the sky or to his feet, is
    /// looking away on purpose: that is the mode's own elevation, beyond its steep pitch, and last moved by his look.
    static std::string OffScreen() {
        constexpr float kMargin = 0.05f;     ///< Of the screen, on every side.
        constexpr float kBodyRadius = 0.7f;  ///< Metres from his axis, where the camera hides his model.
        const CameraManager& rig = *CameraManager::Instance();
        const auto* chase = dynamic_cast<const ChaseCameraMode*>(&*rig.GetCurrentCameraMode());
        if (chase && chase->PlayerPitchedSteeply()) return "";
        const Camera& lens = *rig.SorelCamera;
        const Object& hero = PlayerManager::Instance()->Player->Host();
        // What the camera follows: the vehicle he rides, or him, also while he still sits in it getting out.
        const Object& subject = *rig.CameraTarget;
        const Vec3 chest = Chest(subject);
        // A lens shifted by more than half the picture skews it past recognition, whatever it frames.
        constexpr float kMostShift = 0.5f;
        if (std::max(std::abs(lens.LensShift.x), std::abs(lens.LensShift.y)) > kMostShift)
            return fmt::format("the picture is skewed by a lens shift of ({:.2f}, {:.2f}), the camera at {}, in {}",
                               lens.LensShift.x, lens.LensShift.y, Where(lens.Position()), ModeName());
        const Vec3 seen = lens.WorldToViewport(chest);
        if (seen.z <= 0 || seen.x < kMargin || seen.x > 1 - kMargin || seen.y < kMargin || seen.y > 1 - kMargin)
            return fmt::format(
                "the chest of {} at {} is off the screen at ({:.2f}, {:.2f}, {:.1f} m) from the camera "
                "at {}, in {}",
                subject.Path(), Where(chest), seen.x, seen.y, seen.z, Where(lens.Position()), ModeName());
        // Seated in a car, he is hidden by the car and not by the camera.
        const bool carried = subject.Parent() && subject.Parent()->GetInParents<Rigidbody>();
        const auto meshes = subject.GetAllInChildren<MeshRenderer>();
        if (!carried && !meshes.empty() && std::ranges::none_of(meshes, [](const Ref<MeshRenderer>& mesh) {
                return mesh->IsEnabled() && !mesh->HiddenFromView && mesh->Host().IsActive();
            }))
            return fmt::format("the model of {} is hidden, the camera at {}, in {}", subject.Path(),
                               Where(lens.Position()), ModeName());
        if (&subject == &hero) {
            const Vec3 eye = lens.Position();
            const float off = Distance(eye, ClosestPointOnSegment(eye, hero.Position(), hero.Position() + kUp * 1.6f));
            if (off < kBodyRadius)
                return fmt::format("the camera at {} is {:.2f} m from the hero's axis, in {}", Where(eye), off,
                                   ModeName());
        }
        return "";
    }

    /// Something drawn near the camera that covers his chest, though it has nothing solid that the rays could meet
    /// and does not fade: a pickup's model over its trigger, a sign, a guide mark.
    static std::string DrawnInTheWay(Vec3 eye, Vec3 chest, const std::function<bool(const Object&)>& owns) {
        constexpr float kNear = 3;      ///< Metres from the camera, where a thing is large on the screen.
        constexpr float kLargest = 30;  ///< Metres across: beyond it a tile of the city, the sea, whose walls collide.
        const Ray sight(eye, chest - eye);
        const float reach = std::min(kNear, Distance(eye, chest));
        const Object& lens = CameraManager::Instance()->SorelCamera->Host();
        for (const auto& [id, renderer] : Renderer::Live()) {
            // Models only: effects, lines and sprites are brief or thin. What stands far off is not measured.
            if (!dynamic_cast<const MeshRenderer*>(renderer) ||
                SqrLength(renderer->Host().Position() - eye) > Square(kLargest + kNear))
                continue;
            const Bounds drawn = renderer->WorldBounds();
            if (drawn.IsEmpty() || Length(drawn.Size()) > kLargest) continue;
            if (const std::optional<float> crossing = drawn.Raycast(sight); !crossing || *crossing > reach) continue;
            const Object& part = renderer->Host();
            if (part.IsWithin(lens) || Fades(*renderer) || IsSolid(*renderer) || IsHis(*renderer, owns)) continue;
            return fmt::format(
                "{}, drawn {:.1f} m across with nothing solid, covers the view from the camera at {} "
                "to the chest at {}, in {}",
                part.Path(), Length(drawn.Size()), Where(eye), Where(chest), ModeName());
        }
        return "";
    }

    static bool Fades(const Renderer& renderer) {
        const MaterialPtr look = renderer.SharedMaterial();
        return (look && look->GetColor().a < 1) || renderer.GetInParents<TransparentCollision>();
    }

    /// A part of him or of what he rides, also a skin that his ragdoll's bones move.
    static bool IsHis(const Renderer& renderer, const std::function<bool(const Object&)>& owns) {
        if (owns(renderer.Host())) return true;
        const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&renderer);
        return skin && std::ranges::any_of(skin->Bones, [&](const Ref<Object>& bone) { return bone && owns(*bone); });
    }

    /// It or what it belongs to has a collider that the rays would have met: also a bone that moves the skin, as a
    /// ragdoll's do.
    static bool IsSolid(const Renderer& renderer) {
        const auto stops = [](const Ref<Collider>& collider) {
            return !collider->IsTrigger() && collider->IsEnabled();
        };
        if (const auto* skin = dynamic_cast<const SkinnedMeshRenderer*>(&renderer)) {
            if (std::ranges::any_of(skin->Bones, [&](const Ref<Object>& bone) {
                    return bone && std::ranges::any_of(bone->GetAll<Collider>(), stops);
                }))
                return true;
        }
        for (const Object* up = &renderer.Host(); up; up = up->Parent() ? &*up->Parent() : nullptr) {
            if (std::ranges::any_of(up->GetAll<Collider>(), stops)) return true;
            // A body joins the colliders on its children, and its models hang beside them.
            if (up->Get<Rigidbody>()) return std::ranges::any_of(up->GetAllInChildren<Collider>(), stops);
        }
        return false;
    }

    static std::string ModeName() {
        const Ref<CameraMode> mode = CameraManager::Instance()->GetCurrentCameraMode();
        const std::string name =
            mode ? mode->Host().Name() + "/" + mode->Configuration()->GetCurrentMode() : std::string("no mode");
        return fmt::format("{} at time scale {}", name, Time::Scale());
    }

    /// Of a body or a vehicle: two thirds up its solid parts, as on a man. A body bent over a hedge has that point in
    /// the air or in the hedge: then it is the middle of his part nearest to it, of those in the open.
    static Vec3 Chest(const Object& root) {
        // A hero who pulls himself up a ledge has his collider switched off, but not his body.
        std::vector<Ref<Collider>> parts;
        for (const bool enabledOnly : {true, false}) {
            for (const Ref<Collider>& part : root.GetAllInChildren<Collider>()) {
                if (!part->IsTrigger() && (part->IsEnabled() || !enabledOnly)) parts.push_back(part);
            }
            if (!parts.empty()) break;
        }
        Bounds bounds;
        for (const Ref<Collider>& part : parts) bounds.Include(part->WorldBounds());
        if (bounds.IsEmpty()) return root.Position();
        const Vec3 middle{bounds.Center().x, Lerp(bounds.Min.y, bounds.Max.y, 0.63f), bounds.Center().z};
        const auto touching = [&](Vec3 point, bool his) {
            return std::ranges::any_of(Physics::OverlapSphere(point, 0.01f), [&](const Ref<Collider>& other) {
                return his ? std::ranges::count(parts, other) > 0
                           : std::ranges::count(parts, other) == 0 && !other->IsTrigger() &&
                                 CameraCollision::Instance()->GetCollisionClass(*other) == CollisionClass::Collision;
            });
        };
        if (touching(middle, true) && !touching(middle, false)) return middle;
        const auto centre = [](const Ref<Collider>& part) { return part->WorldBounds().Center(); };
        return centre(std::ranges::min(parts, {}, [&](const Ref<Collider>& part) {
            return Distance(centre(part), middle) + (touching(centre(part), false) ? 100.0f : 0.0f);
        }));
    }

    std::string name;
    Ref<CameraMode> mode;
    Ref<Object> followed;
    float settleUntil = 0;
    int checked = 0, failed = 0, offScreen = 0, settling = 0, run = 0, longest = 0;
    std::string firstFault, worstFault;
};

enum class Way { OnFoot, Sprint, Rope, Flight, Glide, Cars, TwoWheelers, Tank, Mechs, Helicopter, Death };

std::string NameOf(Way way) {
    constexpr const char* kNames[] = {"OnFoot",      "Sprint", "Rope",  "Flight",     "Glide", "Cars",
                                      "TwoWheelers", "Tank",   "Mechs", "Helicopter", "Death"};
    return kNames[static_cast<int>(way)];
}

/// Plays one way of getting about, at random, in the densest parts of the city, and checks every frame.
class CameraSight : public testing::TestWithParam<Way> {
protected:
    void SetUp() override { hero().Health.Setup(1'000'000, 1'000'000); }

    Player& hero() { return game.Hero(); }
    AnimationController& body() { return *PlayerManager::Instance()->AnimationController; }
    static bool Aboard() { return PlayerInteractionsManager::HeroIsAboard(); }
    Ref<DrivableVehicle> Vehicle() const { return PlayerInteractionsManager::Instance()->LastDrivableVehicle; }
    bool TimeLeft() const { return Time::RealNow() < end; }

    void Frame() {
        // A look about now and then, as a mouse player does.
        if (dice.Chance(0.02f)) look = dice.InsideUnitCircle() * dice.Range(2.0f, 14.0f);
        if (look != Vec2{}) {
            game.MoveMouseBy(look, Duration(1.0f / 60));
        } else {
            game.RunFrames();
        }
        if (dice.Chance(0.01f)) look = {};
        watch.Check(game);
        // The offer of a break for an advert comes now and then, and a player turns it down.
        if (game.Shows("AdsCaller/Offer/Card/Close")) return game.Touch("AdsCaller/Offer/Card/Close");
        if (Time::Scale() == 0) hero().IsLive() ? LeaveHeldPanel() : GetUp();
    }
    void Play(Duration time) {
        for (const float until = Time::RealNow() + time.count(); Time::RealNow() < until && TimeLeft();) Frame();
    }
    bool PlayUntil(const std::function<bool()>& condition, Duration limit) {
        for (const float until = Time::RealNow() + limit.count(); Time::RealNow() < until;) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }
    /// He may die in any way of play (a glide into the sea, say): back on his feet by an advert or at the doctor's.
    void GetUp() {
        watch.Cut();
        if (!game.Shows("Revive/Card/GoDie")) return;
        if (dice.Chance(0.5f)) {
            ReviveWithAdvert(game);
        } else {
            game.Click("Revive/Card/GoDie");
        }
        watch.Cut();
    }
    void LeaveHeldPanel() {
        watch.Cut();
        if (game.Shows("MissionComplete/Card/Close")) return game.Touch("MissionComplete/Card/Close");
        game.Press(Key::Escape);
    }
    void Set(Key key, bool down) { down ? game.KeyDown(key) : game.KeyUp(key); }
    void LetGo() {
        for (const Key key : {Key::W, Key::A, Key::S, Key::D, Key::Space, Key::LeftShift, Key::Q, Key::F, Key::Z,
                              Key::X, Key::Up, Key::Down})
            game.KeyUp(key);
    }

    /// To another of the busy places, now and then.
    void GoSomewhere(std::span<const char* const> places, Vec3 lift = kZero) {
        LetGo();
        // Nobody is taken away in the middle of the metro's stairs, nor in his seat: a card that held the game still
        // may have kept him in it.
        PlayUntil([] { return !MetroManager::Instance()->InMetro; }, 40s);
        for (int tries = 0; tries < 4 && Aboard(); ++tries) GetOut();
        game.PlaceHero(FreeSpotNear(PlaceNamed(dice.Pick(places)).Position, 1, &hero().Host()) + lift,
                       dice.Range(0.0f, 360.0f));
        watch.Cut();
        home = hero().Position();
    }
    /// Where nothing stands within `radius` but the street: a player walks up to a parked car, he never appears in
    /// one, nor does a vehicle appear in another or over him. `placed` is the one that goes there, which may stand
    /// there already.
    Vec3 FreeSpotNear(Vec3 place, float radius, const Object* placed = nullptr) {
        constexpr LayerMask kStanding = LayerMask::All().Without(LayerMask{Layer::Terrain, Layer::IgnoreRaycast});
        for (int tries = 0; tries < 40; ++tries) {
            const Vec3 spot = place + FromXZ(dice.InsideUnitCircle() * static_cast<float>(tries) * 0.3f);
            const auto near = Physics::OverlapSphere(spot + kUp * (radius + 0.2f), radius, kStanding);
            if (std::ranges::none_of(near, [&](const Ref<Collider>& collider) {
                    return !collider->IsTrigger() && !(placed && collider->Host().IsWithin(*placed));
                }))
                return spot;
        }
        return place;
    }
    /// Something solid stands within a man's room of any of its solid parts, above the street, or he stands under one
    /// of them: a vehicle is parked where he can walk up to its door, not with its tail under a shelter's roof or its
    /// door at a wall, which the sphere of `FreeSpotNear` about its middle misses for one as long as a helicopter.
    bool Crowded(const DrivableVehicle& ride) {
        constexpr LayerMask kStanding = LayerMask::All().Without(LayerMask{Layer::Terrain, Layer::IgnoreRaycast});
        constexpr float kAboveStreet = 0.2f, kRoom = 1;
        const Object& him = hero().Host();
        for (const Ref<Collider>& part : ride.Host().GetAllInChildren<Collider>()) {
            if (part->IsTrigger() || !part->IsEnabled() || part->Host().IsWithin(him)) continue;
            Bounds box = part->WorldBounds().Expanded(kRoom);
            box.Min.y = part->WorldBounds().Min.y + kAboveStreet;
            for (const Ref<Collider>& other :
                 Physics::OverlapBox(box.Center(), box.Size() / 2.0f, kNoRotation, kStanding)) {
                if (!other->IsTrigger() && !other->Host().IsWithin(ride.Host()) && !other->Host().IsWithin(him))
                    return true;
            }
            // He walks up to it from where he stands beside it, but it never stands over him.
            const Bounds body = part->WorldBounds();
            for (const Ref<Collider>& other : Physics::OverlapBox(body.Center(), body.Size() / 2.0f)) {
                if (!other->IsTrigger() && other->Host().IsWithin(him)) return true;
            }
        }
        return false;
    }
    /// Wanders, and is brought back to the crowd when he has strayed.
    void Roam(bool sprint, float seconds) {
        for (const float until = Time::RealNow() + seconds; Time::RealNow() < until && TimeLeft();) {
            Set(Key::W, dice.Chance(0.85f));
            Set(Key::S, dice.Chance(0.05f));
            Set(Key::A, dice.Chance(0.15f));
            Set(Key::D, dice.Chance(0.15f));
            Set(Key::LeftShift, sprint);
            Set(Key::Space, dice.Chance(0.05f));
            Play(Duration(dice.Range(0.2f, 1.2f)));
            if (Distance(hero().Position(), home) > 60) GoSomewhere(kCrowdedPlaces);
        }
    }

    /// Holds each key with its chance, span after span of a third of a second to a second and a half, for `seconds`
    /// or until `far` says he has gone far enough; `hands` does what else a player does as a span begins.
    void Steer(
        float seconds, std::initializer_list<std::pair<Key, float>> keys, const std::function<void()>& hands,
        const std::function<bool()>& far = [] { return false; }) {
        for (const float until = Time::RealNow() + seconds; Time::RealNow() < until && TimeLeft();) {
            for (const auto& [key, chance] : keys) Set(key, dice.Chance(chance));
            hands();
            Play(Duration(dice.Range(0.3f, 1.5f)));
            if (far()) break;
        }
    }

    void OnFoot(bool sprint) {
        while (TimeLeft()) {
            GoSomewhere(kCrowdedPlaces);
            Roam(sprint, 40);
        }
    }
    void Rope() {
        while (TimeLeft()) {
            GoSomewhere(kCrowdedPlaces);
            for (const float until = Time::RealNow() + 40; Time::RealNow() < until && TimeLeft();) {
                Set(Key::W, true);
                Set(Key::A, dice.Chance(0.2f));
                Set(Key::D, dice.Chance(0.2f));
                game.KeyDown(Key::Q);
                Play(Duration(dice.Range(0.3f, 1.5f)));
                game.KeyUp(Key::Q);
                Play(Duration(dice.Range(0.2f, 1.0f)));
                if (Distance(hero().Position(), home) > 80) break;
            }
        }
    }
    void Flight() {
        while (TimeLeft()) {
            GoSomewhere(kCrowdedPlaces);
            // Take-off is from the ground.
            game.KeyDown(Key::F);
            Play(1s);
            game.KeyUp(Key::F);
            Steer(
                30, {{Key::W, 0.8f}, {Key::LeftShift, 0.3f}, {Key::A, 0.15f}, {Key::D, 0.15f}},
                [&] {
                    if (dice.Chance(0.1f)) look = {dice.Range(-8.0f, 8.0f), dice.Range(-10.0f, 10.0f)};
                },
                [&] { return Distance(hero().Position(), home) > 90; });
            // And down again, to land among the stalls.
            LetGo();
            game.KeyDown(Key::F);
            Play(300ms);
            game.KeyUp(Key::F);
            Play(4s);
        }
    }
    void Glide() {
        while (TimeLeft()) {
            GoSomewhere(kCrowdedPlaces, kUp * dice.Range(25.0f, 60.0f));
            game.KeyDown(Key::W);
            PlayUntil([&] { return body().IsGliding(); }, 4s);
            PlayUntil([&] { return !body().IsGliding() && hero().MainRigidbody()->Velocity().y > -1; }, 20s);
            Roam(false, 3);
        }
    }
    void Death() {
        while (TimeLeft()) {
            GoSomewhere(kCrowdedPlaces);
            Roam(dice.Chance(0.5f), dice.Range(3.0f, 10.0f));
            LetGo();
            hero().Die();
            PlayUntil([&] { return hero().IsLive() && Time::Scale() > 0; }, 30s);
            Play(3s);
        }
    }

    /// Parks one beside him in a busy street, boards it, drives it about and leaves it.
    void Ride(std::span<const Template> kinds, Way way) {
        for (int turn = 0; TimeLeft(); ++turn) {
            GoSomewhere(kCrowdedRoads);
            const Template kind = kinds[turn % kinds.size()];
            const Ref<DrivableVehicle> ride = PoolManager::Instance()->GetFromPool<DrivableVehicle>(
                kind, FreeSpotNear(hero().Position() + hero().Forward() * 3.5f, 2));
            // It appears out of nowhere, which no player sees; but never in or by something solid, where it leaves a
            // man no room beside it: not round a lamp post that the sphere about its middle missed, which would throw
            // it aside as it wakes. It may roll or settle against something meanwhile.
            watch.Cut();
            if (Crowded(*ride)) {
                ride->DestroyVehicle();
                continue;
            }
            Play(1500ms);
            if (Crowded(*ride)) {
                ride->DestroyVehicle();
                continue;
            }
            // The prompt is for the nearest vehicle, which may be one parked by the kerb.
            if (!PlayUntil([&] { return game.Shows("GetInButton") && Vehicle() == ride; }, 5s)) {
                ride->DestroyVehicle();
                continue;
            }
            game.KeyDown(Key::E);
            Play(100ms);
            game.KeyUp(Key::E);
            PlayUntil(Aboard, 8s);
            Play(way == Way::Helicopter ? 6s : 2s);
            const bool flies = way == Way::Helicopter;
            if (flies) {
                // The rotor winds up for ten seconds before it lifts: he holds the climb until it is over the roofs
                // or among them, and checks it there.
                const float ground = ride->Position().y, climb = dice.Range(8.0f, 30.0f);
                game.KeyDown(Key::Space);
                PlayUntil([&] { return !ride || ride->Position().y > ground + climb; }, 20s);
                game.KeyUp(Key::Space);
                game.KeyDown(Key::LeftShift);
                PlayUntil([&] { return !ride || ride->MainRigidbody()->Velocity().y <= 0; }, 5s);
                game.KeyUp(Key::LeftShift);
            }
            Steer(25, {{Key::W, 0.8f}, {Key::S, 0.05f}, {Key::A, 0.2f}, {Key::D, 0.2f}}, [&] {
                if (way == Way::Mechs) Set(dice.Chance(0.5f) ? Key::Z : Key::X, dice.Chance(0.3f));
            });
            LetGo();
            if (flies) {
                game.KeyDown(Key::LeftShift);
                PlayUntil(
                    [&] {
                        const auto* helicopter = ride ? dynamic_cast<const DrivableHelicopter*>(&*ride) : nullptr;
                        return !helicopter || (helicopter->IsGrounded() && ride->Speed() < 1);
                    },
                    30s);
                game.KeyUp(Key::LeftShift);
            } else {
                Brake();
            }
            GetOut();
            Roam(false, 3);
            if (ride && !Aboard()) ride->DestroyVehicle();
        }
    }

    void Brake() {
        game.KeyDown(Key::S);
        PlayUntil([&] { return Vehicle()->Speed() < 2; }, 8s);
        game.KeyUp(Key::S);
    }

    /// Once he has come to rest, as a player waits for the button.
    void GetOut() {
        Play(1s);
        PlayUntil([&] { return PlayerInteractionsManager::Instance()->IsPossibleGetOut(); }, 6s);
        game.KeyDown(Key::E);
        Play(100ms);
        game.KeyUp(Key::E);
        PlayUntil([] { return !Aboard(); }, 6s);
    }

    /// Parks one along a house's wall in a busy street, the width of a door from it or less, either side to it: he
    /// walks to its door, into the gap if that is where the door is, drives along the wall and into it, turns the view
    /// about, and gets out, between it and the wall where there is room.
    void AlongAWall(std::span<const Template> kinds) {
        constexpr LayerMask kStanding = LayerMask::All().Without(LayerMask{Layer::Terrain, Layer::IgnoreRaycast});
        constexpr float kAboveStreet = 0.2f;
        for (int turn = 0; TimeLeft(); ++turn) {
            GoSomewhere(kCrowdedRoads);
            std::optional<RaycastHit> wall;
            const float start = dice.Range(0.0f, 360.0f);
            for (int side = 0; side < 4 && !wall; ++side) {
                std::vector<RaycastHit> hits =
                    Physics::RaycastAll(home + kUp * 1.5f, Yaw(start + 90.0f * side) * kForward, 14, kStanding);
                Physics::SortNearestFirst(hits);
                const auto first =
                    std::ranges::find_if(hits, [](const RaycastHit& hit) { return !hit.Collider->IsTrigger(); });
                if (first != hits.end() && first->Collider->Host().Name() == "Walls" &&
                    std::abs(first->Normal.y) < 0.1f)
                    wall = *first;
            }
            if (!wall) continue;
            const Vec3 out = Normalized(Horizontal(wall->Normal));
            const Vec3 along = Cross(kUp, out) * (dice.Chance(0.5f) ? 1.0f : -1.0f);
            const Template kind = kinds[turn % kinds.size()];
            const Vec3 foot = WithY(wall->Point, home.y);
            const Ref<DrivableVehicle> ride =
                PoolManager::Instance()->GetFromPool<DrivableVehicle>(kind, foot + out * 6.0f, LookRotation(along));
            Bounds box;
            for (const Ref<Collider>& part : ride->Host().GetAllInChildren<Collider>()) {
                if (!part->IsTrigger() && part->IsEnabled()) box.Include(part->WorldBounds());
            }
            const float gap = dice.Range(0.3f, 1.2f);
            const float nearSide = Dot(box.Center() - foot, out) - std::abs(Dot(box.Extents(), out));
            ride->Host().Move(-out * (nearSide - gap));
            watch.Cut();
            const auto inSomething = [&] {
                for (const Ref<Collider>& part : ride->Host().GetAllInChildren<Collider>()) {
                    if (part->IsTrigger() || !part->IsEnabled()) continue;
                    Bounds b = part->WorldBounds();
                    b.Min.y += kAboveStreet;
                    for (const Ref<Collider>& other :
                         Physics::OverlapBox(b.Center(), b.Size() / 2.0f, kNoRotation, kStanding)) {
                        if (!other->IsTrigger() && !other->Host().IsWithin(ride->Host()) &&
                            !other->Host().IsWithin(hero().Host()))
                            return true;
                    }
                }
                return false;
            };
            if (inSomething()) {
                ride->DestroyVehicle();
                continue;
            }
            game.PlaceHero(FreeSpotNear(ride->Position() + out * 4.5f, 0.6f, &hero().Host()), dice.Range(0.0f, 360.0f));
            watch.Cut();
            Play(1500ms);
            if (!PlayUntil([&] { return game.Shows("GetInButton") && Vehicle() == ride; }, 5s)) {
                ride->DestroyVehicle();
                continue;
            }
            game.KeyDown(Key::E);
            Play(100ms);
            game.KeyUp(Key::E);
            PlayUntil(Aboard, 8s);
            Play(2s);
            if (turn < 4) game.Screenshot(fmt::format("wall-{}-in", turn));
            // Along the wall, into it and off it again, looking about.
            Steer(10, {{Key::W, 0.7f}, {Key::S, 0.15f}, {Key::A, 0.3f}, {Key::D, 0.3f}}, [&] {
                if (dice.Chance(0.3f)) look = dice.InsideUnitCircle() * dice.Range(6.0f, 20.0f);
            });
            LetGo();
            Brake();
            GetOut();
            Play(400ms);
            if (turn < 4) game.Screenshot(fmt::format("wall-{}-out", turn));
            Roam(false, 3);
            if (ride && !Aboard()) ride->DestroyVehicle();
        }
    }

    GameDriver game = GameDriver::InCity({.Seed = static_cast<std::uint64_t>(GetParam()) + 1});
    Random dice{static_cast<std::uint64_t>(GetParam()) + 7 + DiceOffset()};
    SightWatch watch{NameOf(GetParam())};
    const float end = Time::RealNow() + PlaySeconds();
    Vec3 home;
    Vec2 look;
};

TEST_P(CameraSight, TheCameraStandsInTheOpenAndSeesTheHeroEveryFrame) {
    using namespace Content;
    switch (GetParam()) {
        case Way::OnFoot: OnFoot(false); break;
        case Way::Sprint: OnFoot(true); break;
        case Way::Rope: Rope(); break;
        case Way::Flight: Flight(); break;
        case Way::Glide: Glide(); break;
        case Way::Death: Death(); break;
        case Way::Cars: {
            std::vector<Template> cars;
            for (const CarStyle& style : CarStyles()) cars.push_back(CarTemplate(style.Kind));
            Ride(cars, Way::Cars);
            break;
        }
        case Way::TwoWheelers: {
            const Template kinds[] = {TwoWheelerTemplate(TwoWheelerKind::Bicycle),
                                      TwoWheelerTemplate(TwoWheelerKind::Crosser),
                                      TwoWheelerTemplate(TwoWheelerKind::Roadster)};
            Ride(kinds, Way::TwoWheelers);
            break;
        }
        case Way::Tank: {
            const Template kinds[] = {TankTemplate()};
            Ride(kinds, Way::Tank);
            break;
        }
        case Way::Mechs: {
            const Template kinds[] = {MechTemplate(MechKind::Bigfoot), MechTemplate(MechKind::Spider)};
            Ride(kinds, Way::Mechs);
            break;
        }
        case Way::Helicopter: {
            const Template kinds[] = {HelicopterTemplate()};
            Ride(kinds, Way::Helicopter);
            break;
        }
    }
    LetGo();
    watch.Report();
}

INSTANTIATE_TEST_SUITE_P(Ways, CameraSight,
                         testing::Values(Way::OnFoot, Way::Sprint, Way::Rope, Way::Flight, Way::Glide, Way::Cars,
                                         Way::TwoWheelers, Way::Tank, Way::Mechs, Way::Helicopter, Way::Death),
                         [](const testing::TestParamInfo<Way>& info) { return NameOf(info.param); });

class CameraSightSpots : public CameraSight {};

TEST_P(CameraSightSpots, NeverSetsAVehicleDownOverHim) {
    using namespace Content;
    constexpr float kCar = 2;  ///< Metres round the middle of the spot that a car is given.
    game.PlaceHero(FreeSpotNear(PlaceNamed("Plaza Parking").Position, 4, &hero().Host()), 0);
    game.RunFrames(3);
    const Vec3 at = hero().Position();
    for (int turn = 0; turn < 10; ++turn)
        EXPECT_GT(Distance(Horizontal(FreeSpotNear(at, kCar)), Horizontal(at)), kCar) << "turn " << turn;
    // Nor does the check of a vehicle already set down pass one that stands on him, where it would pass it beside him.
    const Template car = CarTemplate(CarStyles()[0].Kind);
    Ref<DrivableVehicle> ride;
    for (int tries = 0; tries < 10 && !ride; ++tries) {
        ride = PoolManager::Instance()->GetFromPool<DrivableVehicle>(car, FreeSpotNear(at + kForward * 6.0f, kCar));
        if (Crowded(*ride)) std::exchange(ride, nullptr)->DestroyVehicle();
    }
    ASSERT_TRUE(ride);
    hero().Host().SetPosition(ride->Position());
    EXPECT_TRUE(Crowded(*ride));
    ride->DestroyVehicle();
}

INSTANTIATE_TEST_SUITE_P(Ways, CameraSightSpots, testing::Values(Way::Cars),
                         [](const testing::TestParamInfo<Way>& info) { return NameOf(info.param); });

class CameraSightByWalls : public CameraSight {};

TEST_P(CameraSightByWalls, ParkedAlongAWallHeBoardsDrivesIntoItAndGetsOut) {
    using namespace Content;
    std::vector<Template> kinds;
    switch (GetParam()) {
        case Way::Cars:
            for (const CarStyle& style : CarStyles()) kinds.push_back(CarTemplate(style.Kind));
            break;
        case Way::Tank: kinds.push_back(TankTemplate()); break;
        default: kinds = {MechTemplate(MechKind::Bigfoot), MechTemplate(MechKind::Spider)}; break;
    }
    AlongAWall(kinds);
    LetGo();
    watch.Report();
}

INSTANTIATE_TEST_SUITE_P(Ways, CameraSightByWalls, testing::Values(Way::Cars, Way::Tank, Way::Mechs),
                         [](const testing::TestParamInfo<Way>& info) { return NameOf(info.param); });

}  // namespace
}  // namespace Testing
