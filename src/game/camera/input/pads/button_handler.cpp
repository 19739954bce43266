/*
 * Records each press in a list, so that a release goes out just for names this component pressed,
 * and disabling releases what is left.
 */
#include "game/camera/input/pads/button_handler.h"

#include "engine/input/named_input.h"
#include "engine/ui/controls/control.h"

namespace Game {

void ButtonHandler::SetDownState(const std::string& name) {
    NamedInput::Press(name, this);
    held.push_back(name);
}

void ButtonHandler::SetUpState(const std::string& name) {
    // Erases every entry of the name, so two presses end in a single release.
    if (std::erase(held, name) > 0) NamedInput::Release(name);
}

void ButtonHandler::OnPointerDown(Ui::Pointer& pointer) {
    const Ref<Ui::Control> control = Get<Ui::Control>();
    if (!Name.empty() && (!control || control->IsUsable())) SetDownState(Name);
}

void ButtonHandler::OnDisable() {
    for (const std::string& name : std::exchange(held, {})) NamedInput::Release(name);
}

}  // namespace Game
