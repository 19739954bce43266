#include "content/templates/camera/cut_scene_camera.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "game/camera/camera_math.h"
#include "game/core/pool/pool_manager.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

using Following = HeroScene;

TEST_F(Following, TheMouseTurnsTheViewUpToItsLimitsAndItStaysThere) {
    EXPECT_EQ(camera.FieldOfView, 60);
    for (const float way : {1.0f, -1.0f}) {
        game.MoveMouseBy({0, way * 3000}, 500ms);
        EXPECT_NEAR(Math::ToSpherical(camera.Forward()).y * kRadToDeg, way * 80, 0.1f);
        EXPECT_GT(camera.Position().y, street.y);
    }
    LookAt(street + Vec3(5, 0, 30));
    const Vec3 view = camera.Forward();
    game.Hold({Key::W, Key::A}, 1s);
    game.Wait(2s);
    EXPECT_THAT(camera.Forward(), IsNear(view, 0.001f));
}

TEST_F(Following, TheHeroDoesNotJudderOnTheScreenWhileHeRuns) {
    game.KeyDown(Key::W);
    game.Wait(2s);
    Bounds seen;
    for (int frame = 0; frame < 12; ++frame) {
        game.RunFrames();
        seen.Include(hero.Position() - camera.Position());
    }
    // One physics step is 0.11 m.
    EXPECT_LT(Length(seen.Size()), 0.04f);
}

TEST_F(Following, AWallPullsTheCameraInButASeeThroughThingOnlyFades) {
    Object& wall = AddBlock({0, 3, -2.5f}, {8, 6, 1});
    game.Wait(500ms);
    EXPECT_GT(camera.Position().z - street.z, -2);

    wall.SetTag("CameraTransparent");
    const MaterialPtr paint = wall.Get<MeshRenderer>()->SharedMaterial();
    game.Wait(2s);
    EXPECT_LT(camera.Position().z - street.z, -4);
    EXPECT_NEAR(paint->GetColor().a, 0.5f, 0.01f);
    wall.Move(kRight * 20.0f);
    game.WaitUntil([&] { return paint->GetColor().a == 1; }, 2s);
}

TEST_F(Following, APostBetweenTheCameraAndTheHeroPullsTheCameraInUnlessItIsMarkedSeeThrough) {
    const Vec3 eye = camera.Position() - street;
    ASSERT_LT(eye.z, -4);
    // Halfway out on the line to the camera, as a lamp post on the pavement behind him would stand.
    const Vec3 between{eye.x * 0.6f, 2.5f, eye.z * 0.5f};
    struct Post {
        float Width;
        Layer On;
        bool SeeThrough;
    };
    for (const Post& post : {Post{0.3f, Layer::SimpleStaticObject, false}, Post{1.5f, Layer::SimpleStaticObject, false},
                             Post{0.3f, Layer::SmallDynamic, false}, Post{0.3f, Layer::SimpleStaticObject, true}}) {
        SCOPED_TRACE(fmt::format("{} m, see-through {}", post.Width, post.SeeThrough));
        Object& block = AddBlock(between, {post.Width, 5, post.Width}, post.On);
        if (post.SeeThrough) block.SetTag("CameraTransparent");
        game.Wait(1s);
        if (post.SeeThrough)
            EXPECT_NEAR(camera.Position().z - street.z, eye.z, 0.2f);
        else
            EXPECT_GT(camera.Position().z - street.z, eye.z / 2);
        block.Destroy();
        game.Wait(1s);
    }
}

TEST_F(Following, TheVehicleCameraGlidesInTurnsWithTheTravelAndFallsBackAtSpeed) {
    Object& car = Scenes::Current().Add("Car", street + kUp * 120.0f);
    Rigidbody& motion = car.Add<Rigidbody>();
    motion.SetUsesGravity(false);
    bool arrived = false;
    rig.TransitionFinished.Add(car, [&] { arrived = true; });
    rig.SetCameraTarget(car);
    rig.SetMode(Modes::Type::ThirdPersonVehicle);
    game.WaitUntil([&] { return arrived; }, 1200ms);
    game.Wait(2s);
    const float resting = Length(XZ(camera.Position() - car.Position()));

    motion.SetVelocity(kRight * 34.0f);
    game.Wait(4s);
    EXPECT_NEAR(Heading(camera.Forward()), 90, 1);
    EXPECT_NEAR(Length(XZ(camera.Position() - car.Position())), 2 * resting, 1.5f);
}

TEST_F(Following, ACutSceneBorrowsAModeAndTheHeroGetsTheViewBackEvenIfItsSubjectIsGone) {
    const Vec3 stand = street + Vec3(4, 3, 12);
    Object& subject = Scenes::Current().Add("Subject", street + kForward * 6.0f);
    const Ref<CameraMode> mode = PoolManager::Instance()->GetFromPool<CameraMode>(Content::CutSceneCameraTemplate());
    rig.SetMode(mode);
    rig.SetCameraTarget(subject);
    for (int frame = 0; frame < 180; ++frame) {
        camera.Host().SetPosition(stand);
        game.RunFrames();
    }
    EXPECT_LT(Angle(camera.Forward(), subject.Position() + kUp - stand), 3);

    subject.Destroy();
    game.RunFrames();
    PoolManager::Instance()->ReturnToPool(mode);
    rig.ResetCameraMode();
    game.Wait(2s);
    EXPECT_LT(Distance(camera.Position(), hero.Position()), 6);
}

/// As when he wakes at the hospital or is put down at another place: from its first frame there the camera stands by
/// him, never as far behind him as the jump was long, also on a quick screen whose frames come between the steps.
TEST(CameraCut, AJumpToAnotherPlaceShowsHimFromTheFirstFrame) {
    GameDriver game = GameDriver::InCity({.FrameSeconds = 1.0f / 144});
    Player& hero = game.Hero();
    const Camera& camera = *CameraManager::Instance()->SorelCamera;
    const Vec3 street{0, 0, -150};
    game.PlaceHero(street, 0);
    game.Wait(1s);
    float farthest = 0;
    // Up the empty street, where nothing pulls the camera in; twice, as the frames fall differently between steps.
    for (const float ahead : {150.0f, 300.0f}) {
        hero.Host().SetPose(street + kForward * ahead, kNoRotation);
        hero.MainRigidbody()->SetVelocity(kZero);
        CameraManager::Instance()->CutToTarget();
        for (int frame = 0; frame < 10; ++frame) {
            game.RunFrames();
            farthest = std::max(farthest, Distance(camera.Position(), hero.Position()));
        }
    }
    EXPECT_LT(farthest, 8);
}

/// As when he wakes at the hospital under a card that holds the game still: the still picture is of him from behind,
/// not from inside his body or under the street at his feet.
TEST(CameraCut, AJumpWhileTheGameStandsStillShowsHimFromBehind) {
    GameDriver game = GameDriver::InCity();
    Player& hero = game.Hero();
    const Camera& camera = *CameraManager::Instance()->SorelCamera;
    const Vec3 street{0, 0, -150};
    game.PlaceHero(street, 0);
    game.Wait(1s);
    Time::SetScale(0);
    hero.Host().SetPose(street + kForward * 150.0f, kNoRotation);
    CameraManager::Instance()->CutToTarget();
    game.RunFrames(3);
    const Vec3 eye = camera.Position(), feet = hero.Position();
    Time::SetScale(1);
    const float off = Distance(eye, ClosestPointOnSegment(eye, feet, feet + kUp * 1.6f));
    EXPECT_GT(off, 1.5f);
    EXPECT_LT(off, 8);
    EXPECT_LT(Dot(eye - feet, hero.Host().Forward()), 0);
}

/// A steep hip roof on a block, its eaves out past the walls by `eaves` all round and no underside: rays pass up
/// through it from below, as through any roof seen from inside.
CollisionMesh HipRoof(Vec3 base, Vec3 size, float eaves, float pitch) {
    const float x0 = -size.x / 2 - eaves, x1 = size.x / 2 + eaves, z0 = -size.z / 2 - eaves, z1 = size.z / 2 + eaves;
    const float half = (z1 - z0) / 2, rise = half * pitch;
    const std::vector<Vec3> corners{{x0, 0, z0}, {x1, 0, z0},          {x1, 0, z1},
                                    {x0, 0, z1}, {x0 + half, rise, 0}, {x1 - half, rise, 0}};
    std::vector<std::uint32_t> indices;
    const Vec3 middle{0, rise / 3, 0};
    const auto face = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const bool outwards = Dot(Cross(corners[b] - corners[a], corners[c] - corners[a]), corners[a] - middle) > 0;
        outwards ? indices.insert(indices.end(), {a, b, c}) : indices.insert(indices.end(), {a, c, b});
    };
    face(0, 1, 5), face(0, 5, 4), face(2, 3, 4), face(2, 4, 5), face(1, 2, 5), face(3, 0, 4);
    std::vector<Vec3> placed;
    for (const Vec3& corner : corners) placed.push_back(base + corner);
    return {placed, indices};
}

TEST_F(Following, HangingUnderTheEavesAtTheTopOfAWallWithTheViewStraightDownTheCameraStaysOutOfHim) {
    constexpr float kRoof = 14;
    constexpr float kBodyRadius = 0.7f;  ///< Metres from his axis, where the camera would be in his head.
    // He climbs half a metre from the corner of a house whose steep roof juts out over his head.
    AddBlock({5.5f, kRoof / 2, 45}, {12, kRoof, 10});
    Object& roof = Scenes::Current().Add("Roof", street);
    roof.SetLayer(Layer::ComplexStaticObject);
    roof.Add<MeshCollider>(HipRoof({5.5f, kRoof, 45}, {12, 0, 10}, 0.35f, 2.3f));
    LookAt(street + Vec3(0, 8, 40));
    game.Press(Key::Q);
    game.WaitUntil([&] { return body.IsWallClimbing(); }, 3s);
    game.Hold({Key::W}, 4s);
    game.Wait(500ms);
    ASSERT_TRUE(body.IsWallClimbing());
    ASSERT_NEAR(hero.Position().y - street.y, kRoof - 1.9f, 0.1f) << "he hangs under the eaves";

    // The view straight down at him from above the corner of the roof.
    LookAt(hero.Position() + Vec3(0.16f, -0.98f, -0.07f) * 30.0f);
    game.MoveMouseBy({0, -3000}, 500ms);
    ASSERT_LT(camera.Forward().y, -0.9f);
    for (int frame = 0; frame < 30; ++frame) {
        game.RunFrames();
        const Vec3 eye = camera.Position();
        for (const Ref<Collider>& inside : Physics::OverlapSphere(eye, 0.05f))
            ASSERT_TRUE(inside->IsTrigger()) << "the camera is inside " << inside->Host().Path();
        const Vec3 feet = hero.Position();
        ASSERT_GT(Distance(eye, ClosestPointOnSegment(eye, feet, feet + kUp * 1.6f)), kBodyRadius);
    }
    game.Screenshot("under-the-eaves");
}
}  // namespace
}  // namespace Testing
