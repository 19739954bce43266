/*
 * Plays the hero's whole way into and out of vehicles with key presses and on-screen buttons, and
 * checks where he, the camera and the vehicle end up. The fixture takes a vehicle from the pool
 * near the street point, presses E once the offer shows and waits for the manager's inVehicle
 * flag, which the tests share as the sign that he is seated. Getting out is a second press, so it
 * must follow a finished boarding. The camera tests step frame by frame around those presses,
 * measuring the lens against the vehicle or the alpha of its paints.
 */
#include <set>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/camera/collision/camera_collision.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/driver_status.h"
#include "game/population/dummy_driver.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"
#include "support/adverts.h"
#include "support/hero_scene.h"
#include "support/wild_mouse.h"

namespace Testing {
namespace {

using namespace Game;

class Boarding : public HeroScene {
protected:
    Boarding() { StandAt(street); }

    /// Facing north.
    DrivableVehicle& Park(Vec3 offset) {
        // The offset counts from the street point and gains 0.1 upwards: Park({-3, 0, 1}) spawns
        // the taxi at street + (-3, 0.1, 1).
        const Template model = Content::CarTemplate(Content::CarKind::Taxi);
        return *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, street + offset + kUp * 0.1f);
    }

    // Returns as soon as inVehicle is set, so tests that go on to drive wait a little longer
    // first. It does not check which vehicle he took; with several about, a test has to compare
    // LastDrivableVehicle itself.
    void GetIn() {
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
        game.Press(Key::E);
        game.WaitUntil([&] { return boarding.inVehicle; }, 5s);
    }

    // Only presses the key. Unlike GetIn it does not wait for the result, so callers follow it
    // with a wait of their own or with ExpectHeIsOnFoot.
    void GetOut() {
        game.WaitUntil([&] { return game.Shows("Car/GetOutButton"); }, 6s);
        game.Press(Key::E);
    }

    // Checks first that nothing ties him to a vehicle, then that the walking controls work: S held
    // for 1.5 s must carry him more than 2 m, with the camera still within 8 m. It moves him, so a
    // test that needs his exit position must read it beforehand.
    void ExpectHeIsOnFoot() {
        game.WaitUntil([&] { return hero.IsLive() && game.Shows("Walking/Jump"); }, 20s);
        // Passes only if all three are clear: the manager's flag, a parent in the hierarchy and
        // the driver status made for his ride.
        EXPECT_FALSE(boarding.inVehicle || hero.Host().Parent() || hero.InitiatedDriverStatus);
        game.Wait(1s);
        const Vec3 before = hero.Position();
        game.Hold(Key::S, 1500ms);
        EXPECT_GT(Distance(hero.Position(), before), 2);
        EXPECT_LT(Distance(camera.Position(), hero.Position()), 8);
    }

    /// Seated as the traffic seats him.
    DummyDriver& SeatDriver(DrivableVehicle& vehicle) {
        Object& driver = PoolManager::Instance()->GetFromPool(Template::Find("DummyDriver"), vehicle.Position());
        // Parented first, so the driver is already under the vehicle when InitDriver runs.
        driver.SetParent(vehicle.Host());
        DummyDriver& seated = *driver.Get<DummyDriver>();
        seated.InitDriver(vehicle);
        return seated;
    }

    /// He enters as he would drag its driver out.
    bool PullsOut() const { return body.MainAnimator->GetBool("ForceGet"); }

    // Bound while the fixture is being built, after the HeroScene base, so the manager must exist
    // by the time that base is constructed.
    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
};

TEST_F(Boarding, HeWalksRoundToTheDoorDrivesAndGetsOut) {
    DrivableVehicle& car = Park({-3, 0, 1});
    game.Wait(1s);
    game.Screenshot("boarding-offer");
    GetIn();
    game.Wait(900ms);
    game.Screenshot("boarding-door");
    game.Wait(2s);
    game.Hold(Key::W, 3s);
    game.Screenshot("boarding-driving");
    // The taxi starts about 3.2 m from the street point, so more than 10 shows that it really
    // drove.
    EXPECT_GT(Distance(car.Position(), street), 10);
    // Heights are dropped from both points: the hips only have to be over the car's middle, which
    // shows that he was carried along with it.
    EXPECT_LT(Distance(Horizontal(hero.GetHips()->Position()), Horizontal(car.Position())), 0.8f);

    GetOut();
    game.Wait(700ms);
    game.Screenshot("boarding-out");
    ExpectHeIsOnFoot();
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
    // The same car is boarded a second time, which needs the first ride to have left it and the
    // manager ready for another offer.
    StandAt(car.Position() + kRight * 3.0f);
    GetIn();
}

TEST_F(Boarding, WildMouseMovesWhileHeGetsInAndOutNeverPutTheCameraInsideTheVan) {
    const Template model = Content::CarTemplate(Content::CarKind::Van);
    DrivableVehicle& van = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, street + Vec3(-3, 0.1f, 1));
    WildMouse hand(game, camera, van.Host(), 3);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    // The flicks go on until the camera rig takes the van as its target, so they cover the walk,
    // the door and the change to the driving view.
    hand.FlickUntil([&] { return rig.CameraTarget.Get() == &van.Host(); });
    game.Wait(2s);
    GetOut();
    // The exit counts as over when the flag is down, he is out of the van's hierarchy and the
    // walking buttons are back; the mouse keeps flicking until the last of these holds.
    hand.FlickUntil(
        [&] { return !boarding.inVehicle && !hero.Host().IsWithin(van.Host()) && game.Shows("Walking/Jump"); });
    EXPECT_EQ(hand.inside, 0) << "of " << hand.frames << " frames";
    EXPECT_FALSE(boarding.inVehicle);
}

/// Walking round a van to its door on the far side, he is seen through the van, which fades whole, rather than the
/// camera being pulled in to his back where the van comes between them; once he is in, it is solid again.
TEST_F(Boarding, WalkingRoundAVanToItsDoorHeIsSeenThroughItAndNotFromAtHisBack) {
    const Template model = Content::CarTemplate(Content::CarKind::Van);
    DrivableVehicle& van = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, street + Vec3(-3, 0.1f, 1));
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    // Its glass is see-through of its own.
    const auto paints = [&] {
        // Lists the alphas renderer by renderer, inactive parts included, so that two calls can be
        // compared entry by entry.
        std::vector<float> alphas;
        for (const Ref<MeshRenderer>& part :
             van.Host().Find("Parked Model")->GetAllInChildren<MeshRenderer>(Inactive::Include)) {
            for (const MaterialPtr& paint : part->Materials) alphas.push_back(paint->GetColor().a);
        }
        return alphas;
    };
    const std::vector<float> before = paints();
    game.Press(Key::E);
    // If no frame is ever measured, faintest stays at 1 and crossed stays false, so the
    // expectations below fail instead of passing on nothing.
    float nearest = kInfinity, faintest = 1;
    bool crossed = false;
    for (int frame = 0; frame < 360 && !boarding.inVehicle; ++frame) {
        game.RunFrames();
        // Frames before the walk starts are not measured.
        if (!hero.MoveToCar) continue;
        const Vec3 eye = camera.Position(), chest = hero.Position() + kUp * 1.1f;
        const float off = Distance(eye, ClosestPointOnSegment(eye, hero.Position(), hero.Position() + kUp * 1.6f));
        // Since nearest is lowered just after this, the picture is taken once, on the first frame
        // under 2 m.
        if (off < 2 && nearest >= 2) game.Screenshot("boarding-round-the-van-at-his-back");
        nearest = std::min(nearest, off);
        // The ray stops at his chest, so a van standing behind him is not taken for one that hides
        // him.
        const auto hits = Physics::RaycastAll(eye, chest - eye, Distance(eye, chest));
        if (std::ranges::none_of(hits,
                                 [&](const RaycastHit& hit) { return hit.Collider->Host().IsWithin(van.Host()); }))
            continue;
        // std::exchange hands back the old value, so the 200 ms pause comes on the first hidden
        // frame alone and gives the fade time to act before the paints are read.
        if (!std::exchange(crossed, true)) game.Wait(200ms);
        // All its paints, the trim and the inside as well as the body: any left solid would still hide him.
        float opaquest = 0;
        for (const MaterialPtr& paint : van.Host().GetInChildren<MeshRenderer>()->Materials)
            opaquest = std::max(opaquest, paint->GetColor().a);
        // The most opaque paint decides a frame and the best frame decides the test: paints at 0.3
        // and 0.5 make that frame 0.5, which is under the 0.6 allowed.
        faintest = std::min(faintest, opaquest);
        game.Screenshot("boarding-round-the-van");
    }
    EXPECT_TRUE(crossed) << "the van never stood between the camera and him";
    EXPECT_GT(nearest, 2) << "metres from his axis while he walked to the door";
    EXPECT_LT(faintest, 0.6f);
    game.Wait(2s);
    // Compared exactly, so the fade has to put back the very alphas it found, the glass's own
    // included, and not merely come close to them.
    EXPECT_EQ(paints(), before);
    EXPECT_FALSE(van.Host().GetInChildren<TransparentCollision>());
}

/// Metres from the lens to the nearest of its solid parts.
float Clearance(const Object& vehicle, Vec3 lens) {
    // Distances run to each collider's bounds, which enclose its shape, so the figure can come out
    // smaller than the true gap but not larger. Triggers are skipped because nothing solid is
    // there. With no solid collider the result stays infinite.
    float nearest = kInfinity;
    for (const Ref<Collider>& part : vehicle.GetAllInChildren<Collider>()) {
        if (!part->IsTrigger()) nearest = std::min(nearest, Distance(lens, part->ClosestPointOnBounds(lens)));
    }
    return nearest;
}

// Boarded from in front or from its far side, the driving view does not sweep along the roof to its place behind:
// the camera keeps clear of the body, and stands behind it within half a second of his sitting down.
TEST_F(Boarding, FromTheFrontOrTheFarSideTheDrivingViewStartsBehindWithoutSweepingAlongTheRoof) {
    constexpr float kClear = 1;  ///< Metres.
    const std::pair<const char*, Template> models[] = {
        {"van", Content::CarTemplate(Content::CarKind::Van)},
        {"tank", Content::TankTemplate()},
    };
    for (const auto& [name, model] : models) {
        // Each heading turns him towards the vehicle: 180 from five metres ahead of it, 270 from
        // four metres to its right.
        for (const auto& [side, offset, heading] :
             {std::tuple{"front", Vec3{0, 0, 5}, 180.0f}, std::tuple{"far side", Vec3{4, 0, 0}, 270.0f}}) {
            SCOPED_TRACE(fmt::format("{} from its {}", name, side));
            DrivableVehicle& vehicle =
                *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, street + Vec3(0, 0.1f, 0));
            StandAt(street + offset, heading);
            GetIn();
            // An assertion that ends the test, since the camera figures below mean nothing if he
            // sits in another vehicle or in none.
            ASSERT_TRUE(boarding.inVehicle && boarding.LastDrivableVehicle == &vehicle);
            float closest = kInfinity;
            // The lens is sampled before each step, so the first sample belongs to the moment he
            // sat down, and the check after the loop sees the view thirty frames later.
            for (int frame = 0; frame < 30; ++frame) {
                closest = std::min(closest, Clearance(vehicle.Host(), camera.Position()));
                // Both side names begin with f, so the second letter has to tell them apart.
                if (frame == 15)
                    game.Screenshot(fmt::format("boarding-{}-from-{}", name,
                                                side[0] == 'f' && side[1] == 'r' ? "front" : "far-side"));
                game.RunFrames();
            }
            EXPECT_GE(closest, kClear) << "metres between the lens and the body";
            // In the vehicle's own frame, behind means negative z: with a MaxLength of 5 the lens
            // must lie below -2.5, past the tail and not above the roof.
            EXPECT_LT(vehicle.Host().PointToLocal(camera.Position()).z, -vehicle.VehicleSpecificPrefab->MaxLength / 2)
                << "not yet behind it";
            game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
            game.Press(Key::E);
            game.WaitUntil([&] { return !boarding.inVehicle; }, 8s);
            game.Wait(1500ms);
            // The next pass spawns at the same spot, so this vehicle has to be gone before then.
            vehicle.Host().Destroy();
            game.RunFrames(2);
        }
    }
}

/// Climbing out, he still sits in the vehicle and his head lies inside it, but where its body or its door stands
/// between the camera and his chest it fades whole, as it does while he walks round it to the door.
class GettingOut : public Boarding {
protected:
    // Counts the frames in which the vehicle covers his chest (hidden) and, among those past the
    // start of each covered stretch, the ones in which no paint has grown fainter (solid). The
    // name is the prefix of the screenshots.
    void ExpectHeIsSeenThrough(const Template& model, const std::string& name) {
        DrivableVehicle& vehicle =
            *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, street + Vec3(-3, 0.1f, 1));
        // Its glass is see-through of its own.
        const auto paints = [&] {
            std::vector<float> alphas;
            for (const Ref<MeshRenderer>& part : vehicle.Host().GetAllInChildren<MeshRenderer>(Inactive::Include)) {
                // An empty paint slot is entered as 1, so it still holds its place in the list.
                for (const MaterialPtr& paint : part->Materials) alphas.push_back(paint ? paint->GetColor().a : 1);
            }
            return alphas;
        };
        GetIn();
        game.Wait(1500ms);
        game.Hold(Key::W, 1s);
        game.Hold(Key::S, 1500ms);
        game.Wait(1s);
        // Read after the drive, with the vehicle given a second to come to rest, so that it
        // records the paints as they are while he sits inside.
        const std::vector<float> before = paints();
        game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
        game.Press(Key::E);
        int hidden = 0, solid = 0, run = 0;
        for (int frame = 0; frame < 120 && hero.Host().IsWithin(vehicle.Host()); ++frame) {
            game.RunFrames();
            // Every sixth frame is kept, which makes twenty pictures at most, numbered 0 to 19.
            if (frame % 6 == 0) game.Screenshot(name + "-" + std::to_string(frame / 6));
            // Taken from the hips, which follow his pose as he rises from the seat and climbs out.
            const Vec3 eye = camera.Position(), chest = hero.GetHips()->Position() + kUp * 0.35f;
            // What it draws, as its open door, each part in its own frame.
            const bool hides = std::ranges::any_of(
                vehicle.Host().GetAllInChildren<MeshRenderer>(), [&](const Ref<MeshRenderer>& part) {
                    // Parts that draw nothing cannot hide him, and his own body has to be left out
                    // because it hangs under the vehicle while he sits in it.
                    if (!part->IsEnabled() || !part->Shape || part->Host().IsWithin(hero.Host())) return false;
                    // Testing in the part's own frame keeps its box tight. A thin door one metre
                    // long, swung open by 45 degrees, would fill a box of about 0.7 by 0.7 along
                    // the world's axes and seem to cover him where it does not.
                    const Mat4 toLocal = glm::inverse(part->Host().LocalToWorld());
                    const Vec3 from = toLocal * Vec4(eye, 1), to = toLocal * Vec4(chest, 1);
                    const std::optional<float> crossing = part->Shape->Extent().Raycast(Ray(from, to - from));
                    // Both lengths are in the part's frame, and a crossing beyond his chest does
                    // not count.
                    return crossing && *crossing < Distance(from, to);
                });
            if (!hides) {
                // A clear view ends the stretch, so the next time he is covered the fade gets its
                // six frames again.
                run = 0;
                continue;
            }
            ++hidden;
            // It takes a few frames to fade.
            if (++run <= 6) continue;
            const std::vector<float> now = paints();
            bool faded = false;
            // One paint down by more than 0.1 is enough: 1 to 0.85 counts as faded, 1 to 0.95 does
            // not. The shorter length bounds the loop because the list can change while he climbs
            // out.
            for (std::size_t k = 0; k < std::min(now.size(), before.size()); ++k) faded |= now[k] < before[k] - 0.1f;
            if (!faded) ++solid;
        }
        // Without this, a camera that had a clear view throughout would leave solid at 0 and prove
        // nothing.
        EXPECT_GT(hidden, 10) << "the vehicle never stood between the camera and him";
        EXPECT_EQ(solid, 0) << "frames in which the vehicle he climbs out of hid him unfaded, of " << hidden;
        ExpectHeIsOnFoot();
        game.Wait(2s);
        // Sets of distinct alphas are compared because the lists may differ in length: his own
        // renderers were under the vehicle when the first was read and are gone from the second.
        // {1, 1, 0.4} and {1, 0.4} count as equal.
        const auto kinds = [](const std::vector<float>& alphas) { return std::set(alphas.begin(), alphas.end()); };
        EXPECT_EQ(kinds(paints()), kinds(before)) << "it is left faded";
    }
};

TEST_F(GettingOut, OfAVanHeIsSeenThroughIt) {
    ExpectHeIsSeenThrough(Content::CarTemplate(Content::CarKind::Van), "boarding-out-of-the-van");
}

TEST_F(GettingOut, OfATaxiHeIsSeenThroughIt) {
    ExpectHeIsSeenThrough(Content::CarTemplate(Content::CarKind::Taxi), "boarding-out-of-the-taxi");
}

TEST_F(Boarding, AHeroWithoutANavigationAgentIsToldOnceAndWaitsToBePutIn) {
    hero.agent->DestroyComponent();
    hero.agent = {};
    game.RunFrames();
    hero.Initialization(false);
    EXPECT_EQ(game.Log().TakeErrors("Can't find agent"), 1);

    Park({-3, 0, 1});
    game.Wait(1s);
    const Vec3 standing = hero.Position();
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    // Eight seconds after the press he must still be waiting on the same spot, and the last wait
    // gives him five more to be put in.
    game.Wait(8s);
    EXPECT_TRUE(hero.MoveToCar);
    EXPECT_LT(Distance(hero.Position(), standing), 0.3f);
    game.WaitUntil([&] { return boarding.inVehicle; }, 5s);
}

TEST_F(Boarding, TheNearestCarIsOfferedAndAnyStepCallsTheWalkOff) {
    // The three stand about 5, 3 and 4.6 m from him. The nearest is spawned second, so neither the
    // first nor the last one spawned would pass for it.
    Park({5, 0, 0});
    DrivableVehicle& nearest = Park({-3, 0, 0});
    Park({1, 0, 4.5f});
    game.Wait(1s);
    EXPECT_EQ(boarding.LastDrivableVehicle.Get(), &nearest);
    game.Press(Key::E);
    EXPECT_TRUE(hero.MoveToCar);
    // Walking backwards has to cancel the approach, and for long enough that the offer goes as
    // well.
    game.Hold(Key::S, 3s);
    EXPECT_FALSE(hero.MoveToCar || boarding.inVehicle || game.Shows("GetInButton"));
}

TEST_F(Boarding, OnlyACarWithADriverAtTheWheelIsEnteredByForce) {
    DrivableVehicle& taken = Park({-3, 0, 1});
    SeatDriver(taken);
    GetIn();
    EXPECT_TRUE(PullsOut());
    game.Wait(3s);
    GetOut();
    ExpectHeIsOnFoot();
    // Removed before the empty car is parked at the same offset, so the second boarding cannot
    // pick the one that had a driver.
    taken.Host().Destroy();

    StandAt(street);
    DrivableVehicle& empty = Park({-3, 0, 1});
    GetIn();
    EXPECT_FALSE(PullsOut()) << "nobody sits in this one";
    game.WaitUntil([&] { return !boarding.MovePlayerToVehicle; }, 3s);
    game.Screenshot("boarding-empty-car");
    // He took the door of an empty car, not the spot from which a driver is dragged out.
    const Object& door = *empty.VehiclePoints.EnterFromPositions.at(0);
    EXPECT_LT(Distance(hero.Position(), door.Position()), 0.5f);
}

TEST_F(Boarding, ARiderThrownOffHisMotorbikeLeavesItToTheHeroTwoSecondsLater) {
    const Template model = Content::TwoWheelerTemplate(Content::TwoWheelerKind::Roadster);
    DrivableVehicle& bike = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, street + Vec3(-3, 0.1f, 1));
    DummyDriver& rider = SeatDriver(bike);
    GetIn();
    // Kept in a local, so that the same seat object can be looked at again after the waits.
    const Ref<DriverStatus> seat = hero.InitiatedDriverStatus;
    ASSERT_TRUE(seat);
    EXPECT_FALSE(seat->Host().IsActive()) << "the rider is still being thrown off";
    const Ref<BaseNPC> thrown = rider.InitedStatusNPC();
    ASSERT_TRUE(thrown);
    game.Wait(500ms);
    // The cast gives null for any other kind of status, which the check below turns into a failure
    // instead of a crash.
    const auto* status = dynamic_cast<HumanoidStatusNPC*>(thrown->StatusNpc.Get());
    EXPECT_TRUE(status && status->CurrentRagdoll()) << "he falls off rather than stepping down";
    // With the 500 ms above, about 2.1 s have passed since he sat down, just over the two seconds
    // after which the seat is his.
    game.Wait(1600ms);
    game.Screenshot("boarding-motorbike-taken");
    EXPECT_TRUE(seat->Host().IsActive());
}

TEST_F(Boarding, AWallAtTheDoorPutsHimOutOnTheOtherSide) {
    DrivableVehicle& car = Park({3, 0, 0});
    GetIn();
    // Put up once he is aboard, so that it bars his way out and not his way in.
    AddBlock({1.4f, 1, 0}, {0.3f, 2, 6});
    GetOut();
    EXPECT_FALSE(car.PointOnTheLeft(hero.Position()));
    ExpectHeIsOnFoot();
}

TEST_F(Boarding, AtSpeedHeBailsOutAndGetsUpAgain) {
    DrivableVehicle& car = Park({3, 0, 0});
    GetIn();
    game.Wait(5500ms);
    // 30 m/s is 108 km/h, given to the body directly instead of being reached by driving.
    car.MainRigidbody()->SetVelocity(car.Forward() * 30.0f);
    GetOut();
    // The ragdoll must be seen first; ExpectHeIsOnFoot then waits up to 20 s for him to get up,
    // since the walking buttons have to be back.
    game.WaitUntil([&] { return static_cast<bool>(hero.CurrentRagdoll()); }, 2s);
    ExpectHeIsOnFoot();
}

TEST_F(Boarding, HeDrownsInASunkenCarUntilHeSwimsOut) {
    DrivableVehicle& car = Park({3, 0, 0});
    GetIn();
    game.Wait(3s);
    // Moves the car with him seated in it, 70 m out from the beach's own place.
    car.Host().SetPosition(Content::PlaceNamed("Beach").Offset(kForward * 70.0f));
    game.Wait(5s);
    EXPECT_LT(hero.Health.Current, hero.Health.Max);
    GetOut();
    game.WaitUntil([&] { return hero.IsSwiming && !hero.IsDrowning; }, 2s);
}

TEST_F(Boarding, HeEndsUpOnFootHoweverHeDiesAtTheWheel) {
    // Four rounds: the driver or the whole vehicle dies, and each death is followed once by a
    // revival and once by giving up.
    for (const bool isWrecked : {false, true}) {
        for (const char* choice : {"Revive/Card/Revive", "GoDie"}) {
            SCOPED_TRACE(fmt::format("{}, wrecked: {}", choice, isWrecked));
            StandAt(street);
            // Held as a Ref because the car may be gone by the end of the round, where IsLive is
            // asked before it is destroyed.
            const Ref<DrivableVehicle> car = Park({3, 0, 0});
            GetIn();
            game.Wait(3s);
            isWrecked ? car->GetVehicleStatus()->Die() : car->CurrentDriver->Die();
            game.Wait(1s);
            // Compared as a string_view so that the text decides and not the pointers. Giving up
            // is a plain click, while the revival goes through an advert.
            choice == std::string_view("GoDie") ? game.Click(choice) : ReviveWithAdvert(game, choice);
            game.Wait(1s);
            ExpectHeIsOnFoot();
            if (car->IsLive()) car->DestroyVehicle();
            game.Wait(6s);
        }
    }
}

}  // namespace
}  // namespace Testing
