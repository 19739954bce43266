/*
 * Runs the generic and top-down camera modes in a staged scene and checks where the eye ends up,
 * how it is turned and which point it is focused on. Each test stages one mode with its
 * configuration, then changes settings, feeds input and lets time pass before it looks. Input
 * arrives as direct script calls, as named keys bound for the test or as pointer events. The eye,
 * rig, target and configuration belong to the fixture, so a later step in a test starts from
 * wherever the earlier one left the view.
 */
#include "camera_stage.h"
#include "engine/render/renderer.h"
#include "game/camera/generic/first_person_modes.h"
#include "game/camera/generic/generic_configs.h"
#include "game/camera/generic/look_at_camera_mode.h"
#include "game/camera/generic/orbit_camera_mode.h"
#include "game/camera/top_down/rpg_camera_mode.h"
#include "game/camera/top_down/rts_camera_mode.h"
#include "game/camera/top_down/top_down_inputs.h"

namespace Testing {
namespace {

using GenericModes = CameraStage;

TEST_F(GenericModes, OrbitKeepsItsDistanceStopsAtItsLimitAndNeverZoomsPastThePivot) {
    Stage<OrbitCameraMode, OrbitConfig>();
    Tune("RotationYMax", 40);
    script->OnRotate({1, -1});
    RunSeconds(1);
    EXPECT_NEAR(Pitch(), 40, 0.01f);
    // Ten units along the view from the eye lie on the origin, so turning has changed neither the
    // pivot nor the distance of 10.
    EXPECT_THAT(eye->Position() + eye->Forward() * 10.0f, IsNear(kZero, 0.01f));

    // Rotation is zeroed first, so that zoom is the only input during the next two seconds.
    script->OnRotate({});
    script->OnZoom(0.1f);
    RunSeconds(2);
    EXPECT_THAT(eye->Position(), IsNear(kZero, 0.1f));
    // The view is pitched 40 degrees down, so an eye that went through the pivot would come out
    // below it with a negative height.
    EXPECT_GE(eye->Position().y, 0);
}

TEST_F(GenericModes, OrbitPansWithinItsLimitsAndADoubleClickRecentresIt) {
    Stage<OrbitCameraMode, OrbitConfig, OrbitInput>();
    NamedInput::Bind({{"Pan", Key::MouseLeft}, {"Vertical_R", Key::Up, -1}});
    Hold(Key::Up, 0.1f);
    config->SetBool("Default", "DragLimits", true);
    PostInput(KeyEvent{Key::MouseLeft, true});
    RunFrames();
    // The drag goes thousands of pixels to the right, far more than the limits allow, so the view
    // moves left and must stop at exactly -10.
    PointAt({5000, 360}, 12);
    PostInput(KeyEvent{Key::MouseLeft, false});
    EXPECT_FLOAT_EQ(eye->Position().x, -10);

    const Vec2 pixel = camera->PixelRect().Center() + Vec2{200, 0};
    PointAt(pixel);
    // The world point is looked up before any press, because the same pixel shows another point
    // once the view has moved. The dereference needs a hit under that pixel.
    const Vec3 clicked = *GameInput::FindWaypointPosition(pixel);
    // One long press must leave the focus where it was, more than 2 units from the point. The
    // quick presses after it bring it there, and holding the last for 0.6 s leaves time to arrive.
    Hold(Key::MouseMiddle, 0.5f);
    EXPECT_GT(Distance(Focus(), clicked), 2);
    Hold(Key::MouseMiddle, 0.05f);
    Hold(Key::MouseMiddle, 0.6f);
    EXPECT_THAT(Focus(), IsNear(clicked, 0.1f));
}

TEST_F(GenericModes, FirstPersonLooksFromTheEyesAndHidesTheBodyOnlyWhileItRuns) {
    Stage<FPSCameraMode, FPSConfig, FPSInput>();
    const MeshRenderer& body = target->Add<MeshRenderer>();
    MeshRenderer& holstered = target->AddChild("Gun").Add<MeshRenderer>();
    // One renderer is off before the mode sees it and the other is on, so the end of the test can
    // tell restoring from simply switching everything on.
    holstered.SetEnabled(false);
    MeshRenderer& drawn = target->AddChild("Knife").Add<MeshRenderer>();
    rig->SetCameraTarget(target);
    config->SetVector3("Default", "TargetOffset", kUp * 1.7f);
    NamedInput::Bind({{"Vertical_R", Key::Up}});
    Hold(Key::Up, 1);
    // Negative pitch looks up. A full second of Up ends at -80, short of the vertical.
    EXPECT_NEAR(Pitch(), -80, 0.01f);
    EXPECT_THAT(eye->Position(), IsNear(kUp * 1.7f, 1e-4f));
    EXPECT_TRUE(body.HiddenFromView);
    EXPECT_TRUE(drawn.HiddenFromView);
    // Put away meanwhile, the knife stays away when the body shows again.
    drawn.SetEnabled(false);

    // An empty mode ends the first-person view. Hiding uses a flag apart from the enabled state,
    // so clearing it shows the body and leaves both weapons disabled.
    rig->SetMode(Ref<CameraMode>());
    EXPECT_FALSE(body.HiddenFromView);
    EXPECT_TRUE(body.IsEnabled());
    EXPECT_FALSE(holstered.IsEnabled());
    EXPECT_FALSE(drawn.IsEnabled());
}

TEST_F(GenericModes, TheDebugCameraFliesFiveMetresASecond) {
    Stage<DebugCameraMode, DebugConfig>();
    Hold(Key::W, 1);
    Hold(Key::A, 1);
    // From (0, 0, -10), one second forward gives z = -5 and one second left gives x = -5. The
    // tolerance of 0.15 is 0.03 s of flight.
    EXPECT_THAT(eye->Position(), IsNear(Vec3{-5, 0, -5}, 0.15f));
}

TEST_F(GenericModes, LookAtTurnsOnTheSpotAndReportsTheEndOfATurnOnce) {
    auto& mode = Stage<LookAtCameraMode, LookAtConfig>();
    target->SetPosition({10, -1, 0});
    for (const bool interpolatesTarget : {true, false}) {
        config->SetBool("Default", "InterpolateTarget", interpolatesTarget);
        // Each pass shifts the target so the eye must turn again. The point looked at is one unit
        // above it: (5, 0, 0) with interpolation, then (0, 0, 0) without.
        target->Move(kLeft * 5.0f);
        RunSeconds(40);
        EXPECT_LT(Angle(eye->Forward(), target->Position() + kUp - eye->Position()), 3) << interpolatesTarget;
    }
    EXPECT_EQ(eye->Position(), Vec3(0, 0, -10));

    int finished = 0;
    mode.OnLookAtFinished.Add(&mode, [&] { ++finished; });
    // The target is dropped first, so that following it cannot interfere with the turn asked for
    // directly.
    rig->SetCameraTarget({});
    mode.LookAt(kRight, 0);
    // Ten frames leave room for a second report, which would raise the count above 1.
    RunFrames(10);
    EXPECT_EQ(finished, 1);
}

TEST_F(GenericModes, TheRolePlayingViewFollowsOnlyBeyondItsDeadZoneAndZoomsWithinLimits) {
    Stage<RPGCameraMode, RPGConfig, RPGInput>().dbgRing = true;
    config->SetVector2("Default", "DeadZone", {3, 3});
    // With a dead zone of 3, a walk to 2 moves nothing, while a walk to 8 drags the focus along by
    // 8 - 3 = 5.
    for (const auto& [walked, followed] : {std::pair{2.0f, 0.0f}, {8, 5}}) {
        target->SetPosition(kRight * walked);
        RunSeconds(1);
        EXPECT_THAT(Focus(), IsNear(kRight * followed, 0.05f));
    }
    EXPECT_THAT(Scenes::FindObject("DebugRing")->Position(), IsNear(Vec3{5, 2, 0}, 0.05f));

    NamedInput::Bind({{"ZoomOut", Key::Minus}});
    Hold(Key::Minus, 10);
    EXPECT_NEAR(Distance(eye->Position(), Focus()), 50, 0.01f);
    // Ten seconds of zooming out stop at a distance of 50 and leave the angles alone. The yaw of
    // 315 is -45 degrees written in the range from 0 to 360.
    EXPECT_THAT(eye->EulerAngles(), IsNear(Vec3{50, 315, 0}, 0.01f));

    config->SetCameraMode("Interior");
    RunSeconds(0.5f);
    EXPECT_LT(Distance(eye->Position(), Focus()), 15);
}

TEST_F(GenericModes, TheStrategyViewKeepsTheGrabbedRoofUnderThePointerAndThenGlidesToRest) {
    Stage<RTSCameraMode, RTSConfig, RTSInput>();
    // The box is centred on the origin, so its top is at y = 2. A drag reckoned on the ground
    // plane would let the grabbed point slip from under the pointer.
    Object::Create("Roof").Add<BoxCollider>(Vec3{30, 4, 30});
    NamedInput::Bind({{"Pan", Key::MouseLeft}});
    const Vec2 from = camera->PixelRect().Center(), to = from + Vec2{200, 80};
    const Vec3 grabbed = *GameInput::FindWaypointPosition(from);
    PostInput(KeyEvent{Key::MouseLeft, true});
    RunFrames(2);
    PointAt(to, 12);
    EXPECT_THAT(Vec2(camera->WorldToScreen(grabbed)), IsNear(to, 1.0f));

    // This last movement just before the release gives the view the speed it glides on with.
    PointAt(to + Vec2{40, 0});
    PostInput(KeyEvent{Key::MouseLeft, false});
    const Vec3 released = Focus();
    RunSeconds(1);
    const Vec3 rested = Focus();
    // The second wait proves rest: the focus travels over 0.5 in the first second and no more than
    // a thousandth in this one.
    RunSeconds(1);
    EXPECT_GT(Distance(rested, released), 0.5f);
    EXPECT_THAT(Focus(), IsNear(rested, 1e-3f));
}

TEST_F(GenericModes, KeysAndTheScreensEdgeMoveTheStrategyViewButNotOffTheMap) {
    Stage<RTSCameraMode, RTSConfig, RTSInput>();
    NamedInput::Bind({{"Vertical", Key::W}});
    PointAt({0, camera->PixelRect().Center().y}, 60);
    EXPECT_THAT(Normalized(Focus()), IsNear(-eye->Right(), 0.01f));

    // The pointer leaves the edge first, or the edge would go on pushing the view sideways while W
    // is held.
    PointAt(camera->PixelRect().Center());
    Hold(Key::W, 6);
    // Both coordinates end on a limit at once, so the view stops in a corner of the map.
    EXPECT_THAT(Focus(), IsNear(Vec3{-50, 0, 50}, 0.01f));
}

}  // namespace
}  // namespace Testing
