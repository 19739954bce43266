#include "content/scenes/environment/areas.h"
#include "content/screens/controls/control_panels.h"
#include "game/camera/camera_instance.h"
#include "game/camera/input/cursor_locking.h"
#include "game/camera/input/input_manager.h"
#include "game/camera/input/third_person_input.h"

namespace Content::Environment {

void AddControls(Scene& scene) {
    Object& input = scene.Find(CameraInstance::RootName)->AddChild("CameraInput");
    input.Add<InputManager>();
    input.Add<ThirdPersonInput>();
    input.Add<CursorLocking>();
    AddControlPanels(*scene.Find("UI/Canvas/Game"));
}

}  // namespace Content::Environment
