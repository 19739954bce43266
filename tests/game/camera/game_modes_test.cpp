/*
 * Checks the rig as a game uses it: collision against walls, aiming, the automatic return of the
 * view, and the shop and flight modes. The collision tests stage an empty mode and call
 * CameraCollision directly, so no mode moves the eye meanwhile. The others feed the scripted
 * input, let time run and compare the heading of the view before and after. Many of them depend on
 * how long a step lasts, so their waits cannot be changed freely.
 */
#include "camera_stage.h"
#include "game/camera/modes/still_camera_modes.h"
#include "game/camera/modes/third_person_camera_mode.h"
#include "game/camera/modes/travel_camera_modes.h"
#include "game/character/target_manager.h"

namespace Testing {
namespace {

class GameModes : public CameraStage {
protected:
    float ViewHeading() const { return DeltaAngle(0, Heading(eye->Forward())); }
    /// The hero's view, held where it is, and a foe off to his side for the aim to turn to.
    void StageAFoeToAimAt() {
        // With the automatic return on, the view would swing back and hide how far an aim press
        // had turned it.
        Stage<ThirdPersonCameraMode, ThirdPersonConfig>().AutoReset = false;
        TargetManager& aiming = Object::Create("Aiming").Add<TargetManager>();
        // Disabled, so that no update of its own runs and the target set below stays in place.
        aiming.SetEnabled(false);
        aiming.AutoAimTarget = Object::Create("Foe");
        // To the right of the target, so a full turn towards the foe would be about 90 degrees.
        aiming.AutoAimTarget->SetPosition({8, 1.6f, 0});
        RunSeconds(1);
    }
};

TEST_F(GameModes, EachCollisionAlgorithmStopsShortOfAWallButNotOfATriggerTheHeroOrWhatCarriesHim) {
    Stage<EmptyCameraMode, EmptyConfig>();
    CameraCollision& collision = *CameraCollision::Instance();
    Object& wall = Object::Create("Wall");
    // The box is 1 thick and centred 4.5 behind the pivot, so its near face is 4 away. Simple and
    // Spherical stop 0.5 before it and Volumetric a whole 1.
    BoxCollider& solid = wall.Add<BoxCollider>(Vec3{40, 40, 1}, kBack * 4.5f);
    constexpr Vec3 kPivot{0, 5, 0};
    // Asks for 8 behind the pivot, so a result of 8 means that nothing was in the way.
    const auto room = [&] { return collision.ProcessCollision(kPivot, kPivot, kForward, 8).Distance; };

    for (const auto& [algorithm, distance] : {std::pair{"Simple", 3.5f}, {"Spherical", 3.5f}, {"Volumetric", 3.0f}}) {
        SCOPED_TRACE(algorithm);
        collision.Get<Config>()->SetSelection("Default", "CollisionAlgorithm", algorithm);
        collision.Get<Config>()->SetFloat("Default", "ConeSegments", 12);
        wall.SetTag("Untagged");
        RunFrames(2);
        EXPECT_NEAR(room(), distance, 0.1f);
        // No frame runs between these changes and the queries, so the trigger flag and the tag
        // must be read afresh at each call.
        solid.SetTrigger(true);
        EXPECT_EQ(room(), 8);
        solid.SetTrigger(false);
        wall.SetTag("Player");
        EXPECT_EQ(room(), 8);
        // Nor of the vehicle that the one it follows still sits in.
        wall.SetTag("Untagged");
        EXPECT_EQ(collision.ProcessCollision(kPivot, kPivot, kForward, 8, &wall).Distance, 8);
    }
}

TEST_F(GameModes, ABallThatASweepLeftAgainstAWallMovesAlongItsFaceAndAwayButNotIntoIt) {
    Stage<EmptyCameraMode, EmptyConfig>();
    const CameraCollision& collision = *CameraCollision::Instance();
    constexpr float kRadius = 0.2f, kSlack = 0.02f;
    // The side of a van parked a little askew, and one square to the street.
    for (const float askew : {0.0f, 3.0f}) {
        SCOPED_TRACE(askew);
        Object& side = Object::Create("Side");
        // The box is 2 wide with its centre at 1.2, so its face lies at 0.2 when it is square. A
        // ball of radius 0.2 swept to x = 0 then comes to rest just touching it.
        side.Add<BoxCollider>(Vec3{2, 2.4f, 5});
        side.SetPose({1.2f, 1.2f, 0}, Euler({0, askew, 0}));
        RunFrames(1);
        const Vec3 along = side.Forward(), out = -side.Right();
        const Vec3 resting = collision.SweepAgainstWalls(out * 3.0f + kUp * 1.5f, kUp * 1.5f, kRadius);
        // These ways lead along the face or off it. A sweep that took the existing contact for a
        // hit would not leave the resting place.
        for (const Vec3 way : {kUp, along, -along, out}) {
            const Vec3 goal = resting + way;
            EXPECT_LT(Distance(collision.SweepAgainstWalls(resting, goal, kRadius), goal), kSlack)
                << fmt::format("({:.2f}, {:.2f}, {:.2f})", way.x, way.y, way.z);
        }
        // Into the face there is no room, so the ball must stay where it rests.
        EXPECT_LT(Distance(collision.SweepAgainstWalls(resting, resting - out, kRadius), resting), kSlack);
        // Removed so that the next side, set at another angle, stands alone.
        side.Destroy();
    }
}

TEST_F(GameModes, ABallSqueezedIntoAGapNarrowerThanItselfIsNeverPushedOutOfOneSideIntoTheOther) {
    Stage<EmptyCameraMode, EmptyConfig>();
    const CameraCollision& collision = *CameraCollision::Instance();
    constexpr float kRadius = 0.2f;
    // A fallen bike and a parked taxi a hand's width apart.
    for (const float x : {-1.0f, 1.1f}) Object::Create("Side").Add<BoxCollider>(Vec3{2, 3, 4}, Vec3{x, 1.5f, 0});
    RunFrames(1);
    const Vec3 swept = collision.SweepAgainstWalls({0.05f, 1, 0}, {0.05f, 2, 0}, kRadius);
    // The small sphere tests the ball's centre only, since the whole ball cannot fit.
    EXPECT_TRUE(Physics::OverlapSphere(swept, 0.01f).empty()) << fmt::format("at ({:.2f}, {:.2f})", swept.x, swept.y);
}

TEST_F(GameModes, WithNoModeCurrentTheRigStillCutsAndTheWallsKeepTheirClasses) {
    Stage<EmptyCameraMode, EmptyConfig>();
    Object& post = Object::Create("Post");
    const BoxCollider& box = post.Add<BoxCollider>(Vec3{1, 3, 1});
    // The exemption holds for the Fly mode. With no mode current it must not apply, and looking it
    // up must cope with the missing mode.
    post.Add<IgnoreCollision>().NeededCameraMods = {Modes::Type::Fly};
    rig->SetMode(Ref<CameraMode>());
    EXPECT_EQ(CameraCollision::Instance()->GetCollisionClass(box), CollisionClass::Collision);
    target->SetPosition({3, 1, 2});
    rig->CutToTarget();
    // Without a mode there is no distance or offset to add, so the cut ends exactly on the target.
    EXPECT_EQ(eye->Position(), target->Position());
}

TEST_F(GameModes, EachPressOfAimTurnsTheViewToTheFoeForAMoment) {
    StageAFoeToAimAt();

    // The second press must again turn the view by more than 10 degrees, so the first may not
    // bring it all the way to the foe.
    for (int press = 0; press < 2; ++press) {
        const float before = ViewHeading();
        script->OnAim(true);
        RunSeconds(0.3f);
        const float turned = ViewHeading();
        EXPECT_GT(turned, before + 10);
        RunSeconds(1);
        // Aim is still held here, so it is the turn's own time limit that stops the view.
        EXPECT_NEAR(ViewHeading(), turned, 0.01f);
        script->OnAim(false);
        // The release needs a frame of its own, or the next press would not count as a new one.
        RunFrames();
    }
}

TEST_F(GameModes, AnAimPressLetGoEarlyLeavesTheNextOnlyWhatIsLeftOfItsTurn) {
    StageAFoeToAimAt();
    script->OnAim(true);
    RunSeconds(0.1f);
    script->OnAim(false);
    RunSeconds(0.5f);
    script->OnAim(true);
    // The first press used 0.1 s of the turn, so what is left must be over within these 0.15 s;
    // the next check finds the view at rest.
    RunSeconds(0.15f);
    const float turned = ViewHeading();
    RunSeconds(0.3f);
    EXPECT_NEAR(ViewHeading(), turned, 0.01f);
}

TEST_F(GameModes, AViewTurnedByHandStaysWhileTheLookIsSwitchedOff) {
    Stage<ThirdPersonCameraMode, ThirdPersonConfig>();
    RunSeconds(1);
    script->OnRotate({0.5f, 0});
    RunFrames();
    const float turned = ViewHeading();
    ASSERT_GT(std::abs(turned), 10);
    // As a finger on a control that switches the look slots off.
    InputManager::Instance()->ResetInputArray();
    RunSeconds(2);
    EXPECT_NEAR(ViewHeading(), turned, 0.5f);
    script->OnRotate({});
    RunSeconds(2);
    EXPECT_NEAR(ViewHeading(), 0, 1);
}

TEST_F(GameModes, TheBigFormsViewSwingsBackOnlyAfterThePlayerHasTurnedIt) {
    Stage<ThirdPersonCameraModeBIG, ThirdPersonConfigBIG>();
    RunSeconds(1);
    // The hero turns but the player has not touched the look, so the view keeps its heading for
    // the whole two seconds.
    target->SetRotation(Yaw(90));
    RunSeconds(2);
    EXPECT_NEAR(ViewHeading(), 0, 0.1f);

    // Even a tiny turn by hand is enough to start the return. It waits first: after 0.9 s the view
    // has hardly moved, and a second later it is close to 90.
    script->OnRotate({0.01f, 0});
    RunFrames();
    script->OnRotate({});
    RunSeconds(0.9f);
    EXPECT_LT(ViewHeading(), 10);
    RunSeconds(1);
    EXPECT_NEAR(ViewHeading(), 90, 6);
}

TEST_F(GameModes, TheShopViewGlidesToTheSideOfItsExhibit) {
    ShopCameraMode& mode = Stage<ShopCameraMode, EmptyConfig>();
    mode.CameraSpeed = 0.2f;
    mode.Indent = 5;  // A scene's value, which the placement does not read.
    mode.SetCameraTarget(target);
    RunSeconds(1);
    // The exhibit stands unrotated at the origin, so its side is 2 to the left and the view faces
    // right, back towards it.
    EXPECT_THAT(eye->Position(), IsNear(kLeft * 2.0f, 0.01f));
    EXPECT_THAT(eye->Forward(), IsNear(kRight, 0.01f));
}

TEST_F(GameModes, EachFlightStartsFromFreshSets) {
    Stage<FlyCameraMode, FlyConfig>();
    // Tune writes to Default, so returning to that set alone would show 30; the 60 at the end
    // proves that its values were renewed too.
    Tune("FOV", 30);
    config->SetCameraMode("Glide");
    rig->SetMode(Ref<CameraMode>());
    // Brings back the starting mode after the rig had none, which makes this a second flight with
    // the same configuration component.
    rig->ResetCameraMode();
    RunSeconds(1);
    EXPECT_EQ(config->GetCurrentMode(), "Default");
    EXPECT_EQ(camera->FieldOfView, 60);
}

}  // namespace
}  // namespace Testing
