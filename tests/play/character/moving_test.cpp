#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/cars.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/locomotion/rope.h"
#include "game/character/sensors/water_sensor.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

using Moving = HeroScene;

TEST_F(Moving, HeRunsSprintsAndJumpsForStaminaAndLandsUnhurt) {
    const auto metresIn = [&](Duration time, std::initializer_list<Key> keys) {
        const Vec3 start = hero.Position();
        game.Hold(keys, time);
        return hero.Position().z - start.z;
    };
    const float run = metresIn(2s, {Key::W});
    EXPECT_GT(run, 9);
    EXPECT_GT(metresIn(2s, {Key::LeftShift}), 1.3f * run);
    game.Screenshot("sprint");
    EXPECT_NEAR(hero.stats.stamina.Current, 99.2f, 0.1f);

    game.Press(Key::Space);
    game.Wait(900ms);
    EXPECT_GT(hero.Position().y, 4.5f);
    game.WaitUntil([&] { return body.AnimOnGround(); }, 3s);
    EXPECT_NEAR(hero.stats.stamina.Current, 94.5f, 1.5f);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
    game.WaitUntil([&] { return hero.stats.stamina.Current >= 100; }, 6s);
}

TEST_F(Moving, StandingHeTurnsToFaceAViewThatGoesRoundHimButNotToAGlance) {
    const auto offView = [&] { return std::abs(DeltaAngle(Heading(hero.Forward()), Heading(camera.Forward()))); };
    const float facing = Heading(hero.Forward());
    // A glance to the side leaves him as he stands.
    LookAt(hero.Position() + Vec3(15, 1.5f, 15));
    game.Wait(2s);
    EXPECT_NEAR(DeltaAngle(Heading(hero.Forward()), facing), 0, 2);
    // The view swung round to his side or his back: he turns to it, all the way.
    for (const Vec3 look : {Vec3(25, 1.5f, 2), Vec3(-10, 1.5f, -25)}) {
        const float before = Heading(hero.Forward());
        LookAt(hero.Position() + hero.Host().Rotation() * look);
        ASSERT_GT(std::abs(DeltaAngle(before, Heading(camera.Forward()))), 80);
        game.Wait(4s);
        game.Screenshot(fmt::format("turned-to-the-view-{}", look.z > 0 ? "side" : "back"));
        EXPECT_LT(offView(), 20) << look.x;
    }
}

TEST_F(Moving, AJumpAtALedgeClimbsItUnlessItIsTooHigh) {
    for (const auto& [height, climbs] : {std::pair{0.8f, true}, {1.2f, true}, {2.0f, false}}) {
        StandAt(street);
        Object& ledge = AddBlock({0, height / 2, 3}, {4, height, 4});
        game.Press(Key::Space);
        EXPECT_EQ(body.CurAnimState(), climbs ? AnimState::Obstacle : AnimState::Jump) << height;
        game.Wait(3s);
        if (climbs) {
            EXPECT_NEAR(hero.Position().y - street.y, height, 0.1f);
        }
        ledge.Destroy();
    }
}

TEST_F(Moving, TakenElsewhereInTheMiddleOfAVaultHeStaysWhereHeIsPut) {
    AddBlock({0, 0.4f, 3}, {4, 0.8f, 4});
    game.Press(Key::Space);
    ASSERT_EQ(body.CurAnimState(), AnimState::Obstacle);
    game.RunFrames(8);
    const Vec3 away = street + Vec3(0, 0, 60);
    ASSERT_TRUE(PlayerInteractionsManager::Instance()->TeleportPlayerToPosition(away));
    game.Wait(2s);
    EXPECT_LT(Distance(Horizontal(hero.Position()), Horizontal(away)), 1);
    EXPECT_NEAR(hero.Position().y, street.y, 0.2f);
    EXPECT_EQ(body.CurAnimState(), AnimState::Move);
}

TEST_F(Moving, ALongFallGlidesHurtsAndKnocksHimDownUntilHeGetsUp) {
    hero.Host().Move(kUp * 22.0f);
    game.WaitUntil([&] { return body.IsGliding(); }, 3s);
    EXPECT_EQ(rig.GetCurrentCameraMode()->Type(), Modes::Type::Fly);
    game.Wait(400ms);
    game.Screenshot("glide");
    game.WaitUntil([&] { return static_cast<bool>(hero.CurrentRagdoll()); }, 4s);
    EXPECT_NEAR(hero.Health.Max - hero.Health.Current, 25, 5);
    game.WaitUntil([&] { return hero.IsLive(); }, 12s);
    EXPECT_EQ(rig.GetCurrentCameraMode()->Type(), Modes::Type::ThirdPerson);
}

TEST_F(Moving, TheRopeCarriesHimToAWallAndHeClimbsOverItsTop) {
    constexpr float kRoof = 14;
    AddBlock({0, kRoof / 2, 45}, {12, kRoof, 10});
    LookAt(street + Vec3(0, 8, 40));
    game.Press(Key::Q);
    game.Wait(600ms);
    game.Screenshot("rope");
    game.WaitUntil([&] { return body.IsWallClimbing(); }, 3s);
    game.Wait(500ms);
    EXPECT_NEAR(hero.Position().y, 7, 1.5f);
    EXPECT_FALSE(body.rope->RopeEnabled());
    EXPECT_EQ(rig.GetCurrentCameraMode()->Configuration()->GetCurrentMode(), "WallClimb");

    game.KeyDown(Key::W);
    game.WaitUntil([&] { return body.AnimOnGround(); }, 6s);
    game.KeyUp(Key::W);
    game.Wait(1s);
    EXPECT_NEAR(hero.Position().y - street.y, kRoof, 0.1f);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
}

TEST_F(Moving, ARopeFlightThatRunsIntoAWallOnItsWayHoldsOnWhereItMetItAndIsNotKnockedDown) {
    constexpr float kRoof = 20;
    AddBlock({0, kRoof / 2, 45}, {12, kRoof, 10});
    const struct {
        const char* Name;
        float Aslant;  ///< Degrees.
        float Above;   ///< Metres above his feet where it begins.
    } walls[] = {
        {"a wall face on", 0, -1},
        // As the face of a house beside the one that the rope holds.
        {"a wall aslant", 40, -1},
        // As the eaves of a shop that he flies at from under them: his head meets it, his hands find nothing.
        {"a beam at his head", 0, 1.3f},
    };
    for (const auto& [name, aslant, above] : walls) {
        SCOPED_TRACE(name);
        StandAt(street);
        // Level with where the hop from the street takes him, so that he flies upright and meets it with all of him.
        LookAt(street + Vec3(0, 5, 40));
        game.Press(Key::Q);
        game.WaitUntil([&] { return rig.GetCurrentCameraMode()->Type() == Modes::Type::Fly; }, 1s);
        ASSERT_TRUE(body.IsRopeFlying());
        // Across his way, far short of where the rope holds.
        const Vec3 way = Normalized(Horizontal(hero.MainRigidbody()->Velocity()));
        Object& wall = AddBlock(hero.Position() - street + way * 1.5f + kUp * (above + 3), {12, 6, 0.4f});
        wall.SetRotation(Yaw(aslant));
        float met = hero.Position().y;
        for (int frame = 0; frame < 60 && !body.IsWallClimbing() && !hero.CurrentRagdoll(); ++frame) {
            met = hero.Position().y;
            game.RunFrames();
        }
        EXPECT_FALSE(hero.CurrentRagdoll()) << "the wall that ended the flight knocked him down";
        EXPECT_TRUE(body.IsWallClimbing());
        EXPECT_NEAR(hero.Position().y, met, 0.5f) << "he was lifted up the wall by the height of his body";
        wall.Destroy();
        game.WaitUntil([&] { return hero.IsLive() && !hero.CurrentRagdoll(); }, 12s);
    }
}

TEST_F(Moving, TheRopeShotThroughARoofNeverHooksOntoTheHouseNextDoorInsideIt) {
    // A low house against a tall one: where the two meet, the tall one's face stands inside the low one.
    const Object& low = AddBlock({0, 5, 30}, {12, 10, 10});
    AddBlock({0, 15, 40}, {12, 30, 10});
    const Bounds inside = low.Get<BoxCollider>()->WorldBounds();
    // On the low roof, a shot just short of where they meet passes through it on to the tall face, close enough for
    // the flight to end there before he touches the roof again.
    StandAt(street + Vec3(0, 10, 27));
    LookAt(street + Vec3(0, 10, 34.5f));
    game.Press(Key::Q);
    bool shut = false;
    for (int frame = 0; frame < 180; ++frame) {
        game.RunFrames();
        shut |= inside.Contains(hero.Position() + kUp);
    }
    EXPECT_FALSE(shut) << "the rope took him into the low house";
}

/// A box of triangles that face inwards, as a vault or a shelter built to be seen from inside: rays from outside pass
/// through it.
CollisionMesh InsideOutBox(Vec3 size) {
    const Vec3 h = size / 2.0f;
    std::vector<Vec3> corners;
    for (const float x : {-h.x, h.x})
        for (const float y : {-h.y, h.y})
            for (const float z : {-h.z, h.z}) corners.emplace_back(x, y, z);
    // Each side as two triangles that face the middle.
    std::vector<std::uint32_t> indices;
    const auto side = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        const Vec3 normal = Cross(corners[b] - corners[a], corners[c] - corners[a]);
        const bool outwards = Dot(normal, corners[a] + corners[c]) > 0;
        outwards ? indices.insert(indices.end(), {a, c, b, a, d, c})
                 : indices.insert(indices.end(), {a, b, c, a, c, d});
    };
    side(0, 1, 3, 2), side(4, 6, 7, 5), side(0, 4, 5, 1), side(2, 3, 7, 6), side(0, 2, 6, 4), side(1, 5, 7, 3);
    return {corners, indices};
}

TEST_F(Moving, UnderALowRoofOnTheEdgeHeHangsAtTheTopOfTheWallAndClimbsOverOnceItIsGone) {
    constexpr float kRoof = 14, kCover = 1.5f;
    AddBlock({0, kRoof / 2, 45}, {12, kRoof, 10});
    // A low shelter on the roof, right at its edge: the hero's eyes on the wall see through it.
    const Vec3 cover = street + Vec3(0, kRoof + kCover / 2, 41.5f);
    Object& shelter = Scenes::Current().Add("Shelter", cover);
    shelter.SetLayer(Layer::ComplexStaticObject);
    shelter.Add<MeshCollider>(InsideOutBox({12, kCover, 3}));
    LookAt(street + Vec3(0, 8, 40));
    game.Press(Key::Q);
    game.WaitUntil([&] { return body.IsWallClimbing(); }, 3s);

    game.KeyDown(Key::W);
    const Bounds inside = Bounds::Around(cover, {12, kCover, 3});
    bool shut = false;
    for (int i = 0; i < 50; ++i) {
        game.Wait(100ms);
        shut |= inside.Contains(hero.Position() + kUp * 0.5f);
    }
    EXPECT_FALSE(shut) << "he was pulled up under the shelter's roof";
    EXPECT_TRUE(body.IsWallClimbing());
    EXPECT_NEAR(hero.Position().y, kRoof - 1.5f, 0.5f);

    shelter.Destroy();
    game.WaitUntil([&] { return body.AnimOnGround(); }, 3s);
    game.KeyUp(Key::W);
    EXPECT_NEAR(hero.Position().y - street.y, kRoof, 0.1f);
}

TEST_F(Moving, TheRopeYanksAPropToHimAndAMissRetracts) {
    Object& bin = AddBlock({0, 0.6f, 15}, {1, 1.2f, 1}, Layer::SmallDynamic);
    bin.Add<PseudoDynamicObject>();
    LookAt(bin.Position());
    game.Press(Key::Q);
    game.WaitUntil([&] { return Distance(bin.Position(), hero.Position()) < 8; }, 2s);

    game.Wait(2s);
    LookAt(hero.Position() + Vec3(0, 100, 60));
    game.Press(Key::Q);
    EXPECT_TRUE(body.rope->RopeEnabled());
    game.Wait(1s);
    EXPECT_FALSE(body.rope->RopeEnabled() || body.IsRopeFlying());
}

TEST_F(Moving, TheRopeYanksAPasserByToHimHalfASecondAfterTheShot) {
    Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Student),
                                                       hero.Position() + kForward * 15.0f, Yaw(180));
    const HumanoidStatusNPC& victim = dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
    game.Wait(300ms);
    LookAt(victim.Position() + kUp * 1.2f);
    game.Press(Key::Q);
    game.Wait(300ms);
    EXPECT_FALSE(victim.CurrentRagdoll());
    game.WaitUntil([&] { return static_cast<bool>(victim.CurrentRagdoll()); }, 1s);
    const auto near = [&] {
        return Distance(victim.CurrentRagdoll()->GetInChildren<Rigidbody>()->Position(), hero.Position()) < 6;
    };
    game.WaitUntil(near, 3s);
    game.Screenshot("rope-yanks-passer-by");
    // Yanked off his feet, he turns on the hero, and goes back to his own ways once he has lost him.
    const Ref<SmartHumanoidController> smart = npc.Get<BaseNPC>()->CurrentControllerAs<SmartHumanoidController>();
    ASSERT_TRUE(smart);
    EXPECT_TRUE(std::ranges::count(smart->TargetsInSight(), Ref<HitEntity>(hero)));
    EXPECT_TRUE(smart->changeOnDummy);
}

TEST_F(Moving, TheRopeYanksAParkedCarToHim) {
    const Template model = Content::CarTemplate(Content::CarKind::Taxi);
    const DrivableVehicle& car =
        *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, street + Vec3(0, 0.1f, 18), Yaw(90));
    game.Wait(500ms);
    LookAt(car.Position() + kUp * 0.5f);
    game.Press(Key::Q);
    game.WaitUntil([&] { return Distance(car.Position(), hero.Position()) < 11; }, 3s);
    game.Screenshot("rope-yanks-car");
}

TEST_F(Moving, HeFliesHoversSuffersAboveTheCeilingAndCanSprintAfterLanding) {
    game.Hold(Key::F, 1s);
    ASSERT_TRUE(body.IsSuperFlying());
    LookAt(street + Vec3(0, 20, 60));
    const auto speedWith = [&](Key key) {
        game.Hold(key, 1s);
        return Length(hero.MainRigidbody()->Velocity());
    };
    EXPECT_NEAR(speedWith(Key::W), 8, 0.5f);
    EXPECT_NEAR(speedWith(Key::LeftShift), 30, 1);
    game.Screenshot("fast-flight");
    game.Wait(300ms);
    const Vec3 hovering = hero.Position();
    game.Wait(1s);
    EXPECT_THAT(hero.Position(), IsNear(hovering, 0.01f));

    hero.Host().SetPosition(WithY(hovering, 110));
    game.Wait(2s);
    game.Screenshot("too-high");
    EXPECT_NEAR(hero.Health.Max - hero.Health.Current, 2 * (25 - hero.Health.RegenPerSecond), 2);

    hero.Host().SetPosition(street + kUp);
    game.Press(Key::F);
    game.WaitUntil([&] { return body.AnimOnGround(); }, 2s);
    game.KeyDown(Key::LeftShift);
    game.WaitUntil([&] { return hero.State() == Player::MoveState::Sprint; }, 1s);
}

TEST_F(Moving, AWalkBeginsWithTheFirstFootstepInTurn) {
    ASSERT_GE(hero.footsteps.size(), 2u);
    hero.AudioSource->Stop();
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return hero.AudioSource->IsPlaying(); }, 1s);
    game.KeyUp(Key::W);
    EXPECT_EQ(hero.AudioSource->Clip().Name(), hero.footsteps[0].Name());
}

TEST_F(Moving, SkimmingTheSeaHeMayDipHisNoseButNeverRaiseIt) {
    const Content::Place& beach = Content::PlaceNamed("Beach");
    StandAt(beach.Position, beach.Heading);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return hero.IsSwiming; }, 25s);
    game.KeyUp(Key::W);
    game.Hold(Key::F, 1s);
    ASSERT_TRUE(body.IsSuperFlying());
    // Hovering just above the waves.
    hero.Host().SetPosition(WithY(hero.Position(), Content::kSeaLevel + 0.1f));
    LookAt(hero.Position() + beach.Rotation() * Vec3(0, 15, 20));
    // A sprint towards the sky lifts him clear of the water within a step or two: look at him while he skims.
    const auto skims = [&] { return body.SurfaceSensor->AboveWater() || body.SurfaceSensor->InWater(); };
    ASSERT_TRUE(skims());
    game.KeyDown(Key::LeftShift);
    std::vector<float> pitches;
    for (int frame = 0; frame < 10; ++frame) {
        game.RunFrames();
        const float pitch = hero.Host().EulerAngles().x;
        // Until the sprint's first step he keeps his level pose.
        if (skims() && pitch != 0) pitches.push_back(pitch);
    }
    game.KeyUp(Key::LeftShift);
    ASSERT_FALSE(pitches.empty());
    for (const float pitch : pitches) EXPECT_NEAR(pitch, body.MaxAngleNearTheGround, 0.5f);
    game.Screenshot("skimming-the-sea");
}

TEST_F(Moving, HeSwimsForStaminaDrownsWithoutItAndWadesAshore) {
    const Content::Place& beach = Content::PlaceNamed("Beach");
    StandAt(beach.Position, beach.Heading);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return hero.IsSwiming; }, 25s);
    game.Wait(3s);
    game.Screenshot("swim");
    // His strokes start as his steps do, with a clip of their own: never a step on the pavement.
    hero.AudioSource->Stop();
    game.WaitUntil([&] { return hero.AudioSource->IsPlaying(); }, 1s);
    EXPECT_TRUE(std::ranges::any_of(
        hero.SwimSplashes, [&](const AudioClip& splash) { return splash.Name() == hero.AudioSource->Clip().Name(); }));
    game.KeyUp(Key::W);
    const float stamina = hero.stats.stamina.Current;
    game.Wait(2s);
    EXPECT_NEAR(stamina - hero.stats.stamina.Current, 0.8f, 0.05f);

    hero.stats.stamina.SetAmount(-stamina);
    game.Wait(2s);
    EXPECT_NEAR(hero.Health.Max - hero.Health.Current, 2 * (10 - hero.Health.RegenPerSecond), 1);
    // A body without splashes swims back in silence.
    hero.SwimSplashes.clear();
    game.KeyDown(Key::S);
    game.WaitUntil([&] { return !hero.IsInWater; }, 20s);
}

}  // namespace
}  // namespace Testing
