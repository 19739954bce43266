#include "content/scenes/environment/areas.h"
#include "content/screens/controls/control_panels.h"
#include "game/camera/camera_instance.h"
#include "game/camera/input/cursor_locking.h"
#include "game/camera/input/input_manager.h"
#include "game/camera/input/third_person_input.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {

namespace {

/// The hero hides these while he cannot use them.
void LinkButtons(AnimationController& hero, const Object& panel) {
    hero.SprintButton = panel.Find("Walking/Sprint");
    hero.ShootRopeButtons = {panel.Find("Walking/ShootRope")};
    hero.FlyInputs = {panel.Find("Walking/TakeOff/Fly"), panel.Find("Flying/Fly")};
}

}  // namespace

void AddControls(Scene& scene) {
    Object& input = scene.Find(CameraInstance::RootName)->AddChild("CameraInput");
    input.Add<InputManager>();
    input.Add<ThirdPersonInput>();
    input.Add<CursorLocking>();

    Object& game = *scene.Find("UI/Canvas/Game");
    AddControlPanels(game);
    LinkButtons(*scene.Get<AnimationController>(), *game.Find("Controls/Character"));
    // The hero writes the charges of his powers onto their buttons as he wakes.
    scene.Get<UIGame>()->SetCreationOrder(-1);
}

}  // namespace Content::Environment
