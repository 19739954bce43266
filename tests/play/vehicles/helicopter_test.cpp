/*
 * Flies the helicopter by key and mouse and checks its start, climb, landing, guns, bail-out and
 * end in water, along with what the camera shows meanwhile. Some tests board the machine parked on
 * the hospital, others take one from the pool and put it down in the street or by the beach.
 * Boarding comes first and control of the aircraft follows some seconds later, so the tests wait
 * for the stage they need. Conditions passed to the waiting calls often measure something on the
 * way, such as the highest point or the nearest camera distance.
 */
#include "content/city/layout/places.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "engine/physics/physics.h"
#include "game/camera/modes/chase_camera_mode.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/helicopter/drivable_helicopter.h"
#include "game/vehicles/helicopter/helicopter_controller.h"
#include "game/vehicles/helicopter/helicopter_gun_controller.h"
#include "support/hero_scene.h"
#include "support/wild_mouse.h"

namespace Testing {
namespace {

using namespace Game;

class Flying : public HeroScene {
protected:
    // Moves the hero beside the pad first, then searches the scene for up to ten seconds. A
    // helicopter counts if it is within three metres of the pad, so one parked elsewhere is not
    // picked up by mistake.
    DrivableHelicopter& ParkedOnTheHospital() {
        const Content::Place& pad = Content::PlaceNamed("Helipad");
        StandAt(pad.Offset(kLeft * 2.8f), pad.Heading);
        Ref<DrivableHelicopter> parked;
        game.WaitUntil(
            [&] {
                for (const Ref<DrivableHelicopter>& helicopter : Scenes::FindAll<DrivableHelicopter>())
                    if (Distance(helicopter->Position(), pad.Position) < 3) parked = helicopter;
                return static_cast<bool>(parked);
            },
            10s);
        return *parked;
    }

    // Returns as soon as he counts as aboard, which is seconds before the controls answer.
    void GetIn() {
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
        game.Press(Key::E);
        game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 8s);
    }

    // Needs somebody aboard: the controller is used unchecked, and the helicopter lets go of it
    // when the pilot leaves.
    HelicopterController& Pilot(const DrivableHelicopter& helicopter) {
        return *helicopter.controller.As<HelicopterController>();
    }

    /// Aboard the one on the hospital's pad, started, with the rotor already at full speed.
    DrivableHelicopter& ReadyToLift() {
        DrivableHelicopter& helicopter = ParkedOnTheHospital();
        GetIn();
        game.Wait(5500ms);
        // Setting the blades to full speed skips the long spin-up. It comes after the wait of 5.5
        // seconds, by which time the pilot's controller is initialized.
        helicopter.SetCurrentBladesRotateSpeed(Pilot(helicopter).MaxBladesRotateSpeed);
        return helicopter;
    }

    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
};

TEST_F(Flying, ItSpinsUpLiftsTiltsTurnsAndSetsDownOnARoof) {
    DrivableHelicopter& helicopter = ParkedOnTheHospital();
    const float roof = helicopter.Position().y;
    GetIn();
    game.Wait(1500ms);
    game.Screenshot("helicopter-boarding");
    HelicopterController& pilot = Pilot(helicopter);
    // Not ready 1.5 seconds after boarding, ready 3.7 seconds later: the start-up has to end
    // between these two looks.
    EXPECT_FALSE(pilot.IsInitialized);
    game.Wait(3700ms);
    EXPECT_TRUE(pilot.IsInitialized);

    // The rotor needs ten seconds before it lifts, however hard he pulls.
    game.KeyDown(Key::Space);
    // Eight seconds of pulling fall short of the ten; the wait after them allows six more, which
    // must hold both the rest of the spin-up and the climb of 15 metres.
    game.Wait(8s);
    EXPECT_FALSE(pilot.AvaibleToFly());
    EXPECT_LT(helicopter.Position().y, roof + 0.3f);
    game.WaitUntil([&] { return helicopter.Position().y > roof + 15; }, 6s);
    game.KeyUp(Key::Space);
    game.Screenshot("helicopter-lift-off");

    // Straight back down onto the hospital's roof.
    game.KeyDown(Key::LeftShift);
    game.WaitUntil([&] { return helicopter.IsGrounded(); }, 20s);
    game.KeyUp(Key::LeftShift);
    game.Wait(2s);
    game.Screenshot("helicopter-on-a-roof");
    EXPECT_NEAR(helicopter.Position().y, roof, 0.5f);

    // Climbs clear of the roof before tilting, since on the ground the skids would be in the way.
    game.Hold(Key::Space, 3s);
    game.Hold(Key::W, 2s);
    // Read right after the key is let go, before the machine levels out again; the later wait
    // gives it time for that.
    EXPECT_NEAR(helicopter.Host().LocalEulerAngles().x, pilot.MaxTiltAngle, 1.5f);
    game.Screenshot("helicopter-tilted");
    game.Wait(3s);

    const float heading = helicopter.Host().EulerAngles().y;
    game.MoveMouseBy({600, 0}, 1s);
    game.Wait(3s);
    EXPECT_GT(std::abs(DeltaAngle(heading, helicopter.Host().EulerAngles().y)), 20);

    game.KeyDown(Key::LeftShift);
    game.WaitUntil([&] { return helicopter.IsGrounded(); }, 40s);
    game.KeyUp(Key::LeftShift);
    game.Wait(2s);
    EXPECT_TRUE(game.Shows("Copter/GetOutButton"));
    game.Press(Key::E);
    // The flag drops early in the exit. The further three seconds are for him to finish climbing
    // down before his place is checked.
    game.WaitUntil([&] { return !boarding.inVehicle; }, 2s);
    game.Wait(3s);
    EXPECT_TRUE(hero.IsLive());
    EXPECT_LT(Distance(hero.Position(), helicopter.Position()), 4);
}

TEST_F(Flying, ItStopsClimbingAtThreeHundredAndFiresBothGuns) {
    DrivableHelicopter& helicopter = ReadyToLift();
    game.KeyDown(Key::Space);
    game.WaitUntil([&] { return helicopter.Position().y >= HelicopterController::MaximumHelicopterY; }, 40s);
    float highest = 0;
    game.WaitUntil(
        [&] {
            // It may overshoot the limit, so the peak is followed until it starts to sink. Space
            // stays down all the while, which means the ceiling has to hold against the pilot's
            // pull.
            highest = std::max(highest, helicopter.Position().y);
            return helicopter.MainRigidbody()->Velocity().y < 0;
        },
        3s);
    game.Wait(3s);
    // The later position is compared too, in case it rose again during the last three seconds.
    EXPECT_LT(std::max(highest, helicopter.Position().y), 310);
    game.KeyUp(Key::Space);
    game.Screenshot("helicopter-ceiling");
    // Level, and looking ahead over the sea of roofs.
    game.Wait(4s);
    game.MoveMouseBy({0, -150}, 500ms);
    game.Wait(5s);
    EXPECT_LT(std::abs(DeltaAngle(helicopter.Host().EulerAngles().y, camera.Host().EulerAngles().y)), 15);
    // Taken before the first shot, so that a round or rocket hitting his own machine and hurting
    // him would show at the end.
    const float health = hero.Health.Current;

    const HelicopterGunController& guns = *helicopter.Guns();
    game.Hold(Key::MouseLeft, 1s);
    game.Screenshot("helicopter-minigun");
    EXPECT_LT(guns.Minigun()->AmmoInCartridgeCount(), guns.Minigun()->AmmoCartridgeCapacity);
    std::vector<int> points;
    for (int shot = 0; shot < 3; ++shot) {
        game.Hold(Key::MouseRight, 300ms);
        // Read after each shot, when the index has already moved on: 1, 0, 1 shows the rockets
        // taking turns between two points.
        points.push_back(guns.CurrentLauncherPointIndex());
        game.Wait(300ms);
    }
    game.Screenshot("helicopter-rockets");
    EXPECT_EQ(points, (std::vector{1, 0, 1}));
    EXPECT_EQ(hero.Health.Current, health);
}

TEST_F(Flying, LeavingInTheAirIsAJumpAndTheHelicopterFallsAway) {
    DrivableHelicopter& helicopter = ReadyToLift();
    game.KeyDown(Key::Space);
    // High enough that the fall measured below is not cut short by the ground.
    game.WaitUntil([&] { return helicopter.Position().y > 45; }, 12s);
    game.KeyUp(Key::Space);
    EXPECT_FALSE(game.Shows("Copter/GetOutButton"));
    // Only a landed helicopter offers the button; this is how a death at the stick leaves it.
    boarding.GetOutFromVehicle(false);
    game.Wait(1s);
    game.Screenshot("helicopter-bail-out");
    EXPECT_TRUE(helicopter.MainRigidbody()->UsesGravity());
    const float height = helicopter.Position().y;
    game.Wait(1500ms);
    EXPECT_LT(helicopter.Position().y, height - 3);
    // It rolls away once the pilot is clear, though it has let go of its controller by then.
    game.Wait(600ms);
    // The projection of the velocity on its right side. Positive means it drifts to the right, so
    // a roll to the left would fail.
    const float sideways = Dot(helicopter.MainRigidbody()->Velocity(), helicopter.Host().Right());
    EXPECT_GT(sideways, 1);
    EXPECT_GT(Length(helicopter.MainRigidbody()->AngularVelocity()), 0.05f);
    game.WaitUntil([&] { return hero.IsLive() && !boarding.inVehicle && !hero.Host().Parent(); }, 20s);
}

TEST_F(Flying, WildMouseMovesWhileHeGetsInAndOutNeverPutTheCameraInsideTheHelicopter) {
    DrivableHelicopter& helicopter = ParkedOnTheHospital();
    WildMouse hand(game, camera, helicopter.Host(), 5);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    // The first round of flicks ends when the camera has changed its target from the hero to the
    // helicopter, the second when he is back on his feet outside.
    hand.FlickUntil([&] { return rig.CameraTarget.Get() == &helicopter.Host(); });
    game.Wait(2s);
    game.WaitUntil([&] { return game.Shows("Copter/GetOutButton"); }, 6s);
    game.Press(Key::E);
    // The flag alone would stop too soon, as it is cleared while he is still climbing down; he
    // must also have left the helicopter's hierarchy and have the walking controls back.
    hand.FlickUntil(
        [&] { return !boarding.inVehicle && !hero.Host().IsWithin(helicopter.Host()) && game.Shows("Walking/Jump"); });
    EXPECT_EQ(hand.inside, 0) << "of " << hand.frames << " frames";
}

TEST_F(Flying, WildMouseMovesWhileHeClimbsInAndSitsOnTheGroundNeverPutTheCameraInHisHeadNorLoseTheHelicopter) {
    constexpr float kBodyRadius = 0.7f, kMargin = 0.05f;
    DrivableHelicopter& helicopter = *PoolManager::Instance()->GetFromPool<DrivableHelicopter>(
        Content::HelicopterTemplate(), street + kRight * 4.0f);
    // Two thirds up its solid parts, on them: far back along the tail, where it is not the cabin; else the middle of
    // the part nearest to it.
    const auto chest = [&] {
        std::vector<Ref<Collider>> parts;
        Bounds body;
        for (const Ref<Collider>& part : helicopter.Host().GetAllInChildren<Collider>()) {
            if (!part->IsTrigger() && part->IsEnabled()) parts.push_back(part), body.Include(part->WorldBounds());
        }
        // With solid parts reaching from 0 to 3 metres, the point lies at 1.89, in the middle of
        // the box as seen from above.
        const Vec3 middle{body.Center().x, Lerp(body.Min.y, body.Max.y, 0.63f), body.Center().z};
        if (std::ranges::any_of(Physics::OverlapSphere(middle, 0.01f),
                                [&](const Ref<Collider>& part) { return std::ranges::count(parts, part) > 0; }))
            return middle;
        const auto centre = [](const Ref<Collider>& part) { return part->WorldBounds().Center(); };
        // Picks the part whose centre is nearest to that point. There has to be at least one solid
        // part, since the minimum of an empty list is undefined.
        return centre(
            std::ranges::min(parts, {}, [&](const Ref<Collider>& part) { return Distance(centre(part), middle); }));
    };
    int inHead = 0, lost = 0;
    WildMouse hand(game, camera, helicopter.Host(), 9);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    hand.FlickUntil([&] {
        const Vec3 eye = camera.Position();
        // The critical stretch: he is already inside the helicopter while the camera still follows
        // him and not the machine.
        const bool seated = hero.Host().IsWithin(helicopter.Host()) && rig.CameraTarget.Get() == &hero.Host();
        // His body is taken as an upright capsule, a line of 1.6 metres from his feet with a
        // radius of 0.7. Each frame with the eye inside it adds one.
        inHead += seated && Distance(eye, ClosestPointOnSegment(eye, hero.Position(), hero.Position() + kUp * 1.6f)) <
                                kBodyRadius;
        return rig.CameraTarget.Get() == &helicopter.Host();
    });
    // Parked, the rotor still winding up, while he looks about, once the view has settled on it.
    constexpr int kSettling = 30;
    // Thirty frames of grace from here on, in which the mouse keeps moving but the view is not
    // judged.
    const int aboard = hand.frames + kSettling;
    hand.FlickUntil([&] { return hand.frames >= aboard; });
    hand.FlickUntil([&] {
        const auto* chase = dynamic_cast<const ChaseCameraMode*>(&*rig.GetCurrentCameraMode());
        const Vec3 seen = camera.WorldToViewport(chest());
        // A steep look up or down in the chase mode is excused; in any other mode the frame is
        // judged. The point is lost when it lies behind the camera or outside the middle 90
        // percent of the picture, from 0.05 to 0.95 both ways.
        lost += !(chase && chase->PlayerPitchedSteeply()) &&
                (seen.z <= 0 || std::min(seen.x, seen.y) < kMargin || std::max(seen.x, seen.y) > 1 - kMargin);
        return hand.frames > aboard + 60 * 10;
    });
    EXPECT_EQ(inHead, 0);
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(hand.inside, 0);
}

TEST_F(Flying, KnockedDownWhileHeClimbsOutHeFallsIntoTheStreetAndGetsUpAfterTheHelicopterIsGone) {
    DrivableHelicopter& helicopter = *PoolManager::Instance()->GetFromPool<DrivableHelicopter>(
        Content::HelicopterTemplate(), street + kRight * 4.0f);
    GetIn();
    game.WaitUntil([&] { return rig.CameraTarget.Get() == &helicopter.Host(); }, 8s);
    game.Press(Key::E);
    // The case needs him to be still part of the helicopter's hierarchy when he is knocked down; a
    // moment later it would be an ordinary fall.
    ASSERT_TRUE(hero.Host().IsWithin(helicopter.Host()));
    // As off the edge of a roof that it stands on, before the cabin has let him go.
    hero.ReplaceOnRagdoll(true, kUp, false);
    ASSERT_TRUE(hero.CurrentRagdoll());
    // Had the ragdoll stayed a child of the helicopter, removing the machine would take it along
    // and he could not get up.
    EXPECT_FALSE(hero.CurrentRagdoll()->IsWithin(helicopter.Host()));
    helicopter.DestroyVehicle();
    game.WaitUntil([&] { return hero.Host().IsActive() && !hero.CurrentRagdoll(); }, 15s);
    EXPECT_FALSE(hero.Host().IsWithin(helicopter.Host()));
}

TEST_F(Flying, WhileHeClimbsOutItIsNotTakenAwayWithHim) {
    DrivableHelicopter& helicopter = ParkedOnTheHospital();
    GetIn();
    game.Wait(5500ms);
    game.WaitUntil([&] { return boarding.IsPossibleGetOut(); }, 6s);
    game.Press(Key::E);
    // From here he no longer counts as aboard although he is still in the cabin, so a check of
    // that flag alone would treat the helicopter as empty.
    game.WaitUntil([] { return !PlayerInteractionsManager::HeroIsAboard(); }, 6s);
    // Still in the cabin, climbing down: whatever would clear it away now leaves it standing, and him in it.
    ASSERT_TRUE(hero.Host().IsWithin(helicopter.Host()));
    const Vec3 cabin = helicopter.Position();
    helicopter.DestroyVehicle();
    TrafficManager::Instance()->TrafficVehicleOutOfRange(helicopter);
    // An object that is out of the pool has a prefab on record. This and its being active show
    // that neither call took it away.
    EXPECT_TRUE(PoolManager::Instance()->PrefabOf(helicopter));
    EXPECT_TRUE(helicopter.Host().IsActive());
    // And what takes it back regardless leaves him standing where he was.
    const Vec3 standing = hero.Position();
    // The direct way back ignores him, so he has to be detached in the process, still active and
    // within a centimetre of where he was.
    PoolManager::Instance()->ReturnToPool(helicopter);
    EXPECT_FALSE(PoolManager::Instance()->PrefabOf(helicopter));
    EXPECT_FALSE(hero.Host().IsWithin(helicopter.Host()));
    EXPECT_TRUE(hero.Host().IsActive());
    EXPECT_LT(Distance(hero.Position(), standing), 0.01f);
    game.Wait(3s);
    EXPECT_LT(Distance(hero.Position(), cabin), 6);
}

TEST_F(Flying, WaterEndsTheFlightForGood) {
    DrivableHelicopter& helicopter = ReadyToLift();
    HelicopterController& pilot = Pilot(helicopter);
    // Dipped into the sea.
    helicopter.Host().SetPosition(Content::PlaceNamed("Beach").Offset(kForward * 70.0f) + kDown * 3.0f);
    game.Wait(5s);
    EXPECT_FALSE(pilot.IsInitialized);
    EXPECT_LE(helicopter.CurrentBladesRotateSpeed(), pilot.AvaibleToFlyBladesRotateSpeed);
    helicopter.Host().SetPosition(Content::PlaceNamed("Beach").Position + Vec3{0, 0.5f, 0});
    // Six seconds are more than the start-up takes after boarding, so a machine that could still
    // recover on dry land would have done so.
    game.Hold(Key::Space, 6s);
    EXPECT_FALSE(pilot.IsInitialized);
    EXPECT_LT(helicopter.Position().y, Content::PlaceNamed("Beach").Position.y + 2);
}

TEST_F(Flying, GettingOutOnTheFarSideOfTheCabinHeIsSeenThroughItFromAsFarAsBefore) {
    DrivableHelicopter& helicopter = *PoolManager::Instance()->GetFromPool<DrivableHelicopter>(
        Content::HelicopterTemplate(), street + kRight * 4.0f);
    GetIn();
    game.WaitUntil([&] { return rig.CameraTarget.Get() == &helicopter.Host(); }, 8s);
    game.Wait(1s);
    game.Press(Key::E);
    // While he climbs out of the door on its left, the view swings round behind the cabin, as low as its roof.
    float nearest = kInfinity;
    game.WaitUntil(
        [&] {
            if (!hero.Host().IsWithin(helicopter.Host())) return true;
            // Measured to a point 1.2 metres above his feet, and the smallest value over the whole
            // exit is kept.
            nearest = std::min(nearest, Distance(camera.Position(), hero.Position() + kUp * 1.2f));
            // The condition also moves the mouse: a constant sideways step swings the view round,
            // and a vertical one is added as long as the eye is 2.2 metres or more above the
            // helicopter's position.
            const bool low = camera.Position().y < helicopter.Position().y + 2.2f;
            game.MoveMouseBy({-12, low ? 0 : 10}, Duration(Time::kNominalFrame));
            return false;
        },
        8s);
    EXPECT_GT(nearest, 2);
}

TEST_F(Flying, PutDownAcrossAKerbItStandsOnTheGroundAndStaysThereWhenBoarded) {
    // The beach road's western kerb, where nothing else is parked: one skid lands in the sidewalk.
    Vec3 kerb = Content::PlaceNamed("Beach Parking").Offset(kForward * 20.0f);
    while (Physics::Raycast(kerb + kUp * 5.0f, kDown, 10).value().Point.y < 0.07f) kerb.x -= 0.1f;
    // The search stops on the first spot that is high enough; one step back lands at the foot of
    // the kerb. With a hit at x = -5.3 the result is -5.2, and the height is set to zero.
    kerb += Vec3{0.1f, -kerb.y, 0};
    StandAt(kerb + Vec3{-4, 0.2f, 0}, 90);
    DrivableHelicopter& helicopter =
        *PoolManager::Instance()->GetFromPool<DrivableHelicopter>(Content::HelicopterTemplate(), kerb);
    float lowest = kInfinity;
    // Returns false throughout, so each wait runs its full length while the lowest height is
    // recorded, both before and after boarding.
    const auto watch = [&] {
        lowest = std::min(lowest, helicopter.Position().y);
        return false;
    };
    game.Eventually(watch, 2s);
    GetIn();
    game.Eventually(watch, 5s);
    // The road is at zero, so it may sink two centimetres at most, and the tilt below must stay
    // under six degrees.
    EXPECT_GT(lowest, -0.02f);
    EXPECT_GT(helicopter.Host().Up().y, std::cos(6 * kDegToRad));
}

TEST_F(Flying, UnderARoofWithAGapOverItsCabinItIsSeenFromUnderTheRoof) {
    DrivableHelicopter& helicopter = *PoolManager::Instance()->GetFromPool<DrivableHelicopter>(
        Content::HelicopterTemplate(), street + kRight * 4.0f);
    GetIn();
    game.WaitUntil([&] { return rig.CameraTarget.Get() == &helicopter.Host(); }, 8s);
    // The roof is laid out along the world's forward axis, so the gap crosses the cabin only if
    // the helicopter faces that way.
    ASSERT_GT(Dot(helicopter.Host().Forward(), kForward), 0.99f);
    // A roof over all of it but a gap across it, just wide enough for the view's pivot high over the cabin to rise
    // through: from up there the roof hides the machine, under it nothing does.
    constexpr float kRoof = 2.9f, kGap = 1.2f, kDepth = 30, kThickness = 0.3f;
    // Half the thickness is added because a block is placed by its middle: 2.9 + 0.15 puts the
    // centre 3.05 metres up and the underside at 2.9.
    const Vec3 under = helicopter.Position() - street + kUp * (kRoof + kThickness / 2);
    // The centres lie 15.6 metres to either side. Less half the depth of 15 this leaves the edges
    // 0.6 metres from the middle, a gap of 1.2.
    for (const float side : {-1.0f, 1.0f})
        AddBlock(under + kForward * (side * (kGap + kDepth) / 2), {kDepth, kThickness, kDepth});
    game.Wait(2s);

    const Vec3 cabin = helicopter.Host().PointToWorld(kUp * 1.2f);
    const Vec3 eye = camera.Position();
    // The mask limits the line to the layer of static objects, so the helicopter's own body does
    // not count as hiding the cabin.
    EXPECT_FALSE(Physics::Linecast(eye, cabin, LayerMask{Layer::SimpleStaticObject}).has_value())
        << "the roof hides the cabin from the camera at " << eye.x << ", " << eye.y << ", " << eye.z;
}

TEST_F(Flying, TiltedDownUnderAnAwningItsTailStopsAtTheAwning) {
    DrivableHelicopter& helicopter = ReadyToLift();
    const float pad = helicopter.Position().y;
    game.KeyDown(Key::Space);
    game.WaitUntil([&] { return helicopter.Position().y > pad + 6; }, 8s);
    game.KeyUp(Key::Space);
    game.KeyDown(Key::LeftShift);
    // Held just until it stops rising; letting go then leaves it hanging in the air while the
    // rails are put under it.
    game.WaitUntil([&] { return helicopter.MainRigidbody()->Velocity().y <= 0; }, 5s);
    game.KeyUp(Key::LeftShift);

    // It comes to rest on two rails under its skids, with nothing under its middle for its look at the ground, and
    // an awning a hand's breadth over its tail: as one that has come down on its nose by a shop front.
    const auto slab = [&](const char* name, Vec3 middle, Vec3 size) {
        Object& slab = Object::Create(name);
        slab.SetPosition(middle);
        slab.SetRotation(helicopter.Host().Rotation());
        slab.SetLayer(Layer::SimpleStaticObject);
        slab.Add<BoxCollider>(size);
    };
    const Collider* boom = nullptr;
    constexpr float kThickness = 0.3f, kGap = 0.15f;
    for (const Ref<Collider>& part : helicopter.Host().GetAllInChildren<Collider>()) {
        if (part->Host().Name() == "Tail Boom") boom = &*part;
        const auto* skid = dynamic_cast<const BoxCollider*>(&*part);
        if (part->Host().Name() != "Skids" || !skid) continue;
        // Steps down from the skid's centre by half of both heights. A skid 0.1 high and a rail
        // 0.3 thick give 0.2, which is where the two just touch.
        const Vec3 under = part->Host().PointToWorld(skid->Center() - kUp * (skid->Size().y + kThickness) / 2.0f);
        // One centimetre lower still, so that the rail does not start out overlapping the skid,
        // and twice as wide to catch it if it slides sideways.
        slab("Rail", under - kUp * 0.01f, {skid->Size().x * 2, kThickness, skid->Size().z});
    }
    ASSERT_NE(boom, nullptr);
    game.WaitUntil([&] { return Length(helicopter.MainRigidbody()->Velocity()) < 0.05f; }, 3s);
    // The scene is right only if it rests on the rails and yet does not count as landed.
    ASSERT_FALSE(helicopter.IsGrounded());
    // A copy of the box at rest, taken after it has settled. The awning is placed by it, and it
    // does not follow the tail afterwards.
    const Bounds tail = boom->WorldBounds();
    const float underside = tail.Max.y + kGap;
    Object& awning = Object::Create("Awning");
    awning.SetPosition({tail.Center().x, underside + kThickness / 2, tail.Center().z});
    awning.SetLayer(Layer::SimpleStaticObject);
    awning.Add<BoxCollider>(Vec3{tail.Size().x, kThickness, tail.Size().z});

    // Nose down lifts the tail.
    game.Hold(Key::W, 1s);
    // The bounds are read anew after the tilt. With the gap of 0.15 and the tolerance of 0.05 the
    // top of the tail may rise by less than 0.2 metres.
    EXPECT_LT(boom->WorldBounds().Max.y, underside + 0.05f) << "the tail went up into the awning";
}

}  // namespace
}  // namespace Testing
