/*
 * Activates one object of a list at a time and shows its name.
 */
#include "game/camera/debug/camera_switch.h"

#include "engine/ui/text.h"

namespace Game {

void CameraSwitch::NextCamera() {
    if (objects.empty()) return;
    // Needs a list that is not empty. With three objects, 2 is followed by 0.
    currentActiveObject = (currentActiveObject + 1) % objects.size();
    for (std::size_t i = 0; i < objects.size(); ++i) objects[i]->SetActive(i == currentActiveObject);
    ShowName();
}

void CameraSwitch::ShowName() { text->Value = objects.at(currentActiveObject)->Name(); }

}  // namespace Game
