/*
 * Drives two camera tools by mouse and key in the running hero scene. In the first test a click
 * places a marker on the ground and sends the hero walking to the same point; in the second a
 * panel opened over the game changes the settings of the current camera mode. Both follow the same
 * path, from input through some frames of play to a reading of the scene.
 */
#include "engine/input/named_input.h"
#include "engine/navigation/nav_agent.h"
#include "game/camera/camera_instance.h"
#include "game/camera/generic/generic_configs.h"
#include "game/camera/input/cursor_locking.h"
#include "game/camera/top_down/ai_controller.h"
#include "game/camera/top_down/rpg_camera_mode.h"
#include "game/camera/top_down/rts_projector.h"
#include "game/camera/top_down/top_down_inputs.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

using CameraTools = HeroScene;

TEST_F(CameraTools, AClickMarksThePointAndTheHeroWalksThere) {
    Object& view = CameraInstance::GetCameraRoot().AddChild("Top Down");
    view.Add<RPGConfig>().SetVector2("Default", "DeadZone", {2, 2});
    RPGCameraMode& mode = view.Add<RPGCameraMode>();
    mode.dbgRing = mode.ShowTargetDummy = true;
    rig.SetMode(mode);

    Object& marker = Object::Create("Marker");
    // Faces the ground, where the clicked point lies.
    marker.SetForward(kDown);
    marker.Add<Projector>(std::make_shared<Material>(Shader::Unlit));
    marker.Add<RTSProjector>();

    Object& controls = CameraInstance::GetCameraRoot().AddChild("Clicks");
    controls.Add<RPGInput>();
    InputManager& input = controls.Add<InputManager>();
    input.InputPreset = InputPreset::RPG;
    input.PrefersDesktop = true;
    // The hero's own component is switched off before an agent and its controller join the same
    // object, so the walk checked below is their doing and not the player's.
    hero.SetEnabled(false);
    hero.Host().Add<NavAgent>();
    hero.Host().Add<AIController>();
    game.Wait(2s);

    const Vec3 goal = street + Vec3{-1, 0, 8};
    CursorLocking::Unlock();
    NamedInput::Bind({{"Waypoint", Key::MouseLeft}});
    // The goal is a point in the world, so it is turned into screen coordinates at the moment of
    // the click, after the camera has had two seconds to settle.
    game.ClickAt(camera.WorldToScreen(goal));
    game.Wait(700ms);
    game.Screenshot("click-to-move");
    EXPECT_THAT(Horizontal(marker.Position()), IsNear(goal, 0.2f));
    game.Wait(3s);
    EXPECT_THAT(hero.Position(), IsNear(goal, 1.0f));
}

TEST_F(CameraTools, TheLiveEditorTunesTheRunningCamera) {
    Config& config = *rig.GetCurrentCameraMode()->Configuration();
    // Casting to a reference throws if the mode's configuration is not editable, so the test stops
    // here instead of clicking at a panel that has nothing to edit.
    dynamic_cast<EditableConfig&>(config).view = true;
    game.KeyDown(Key::LeftAlt);
    game.RunFrames(3);
    game.ClickAt({340, 720 - 50});
    game.Screenshot("camera-editor");
    EXPECT_GT(camera.FieldOfView, 80);
}

}  // namespace
}  // namespace Testing
