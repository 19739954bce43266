/*
 * Swaps the look pad for the aim pad and holds the InputButtons down while a finger is on the
 * area, then undoes both on release, a focus change or disabling. References left empty are looked
 * up on creation, and one that stays empty logs an error and disables the component.
 */
#include "game/camera/input/pads/look_controls_switcher.h"

namespace Game {

void LookControlsSwitcher::OnCreate() {
    if (!TouchPad && Host().Parent()) TouchPad = Host().Parent()->GetInChildren<Game::TouchPad>();
    if (!JoyPad) JoyPad = Get<Game::JoyPad>();
    if (!ButtonHandler) ButtonHandler = Get<Game::ButtonHandler>();
    Require(bool(TouchPad), "TouchPad");
    Require(bool(JoyPad), "JoyPad");
    Require(bool(ButtonHandler), "ButtonHandler");
}

void LookControlsSwitcher::Require(bool isThere, std::string_view what) {
    if (isThere) return;
    Log::Error("Can't find {}", what);
    SetEnabled(false);
}

void LookControlsSwitcher::OnPointerDown(Ui::Pointer& pointer) {
    // Goes first because both pads use the same axis names by default.
    TouchPad->SetEnabled(false);
    JoyPad->SetEnabled(true);
    JoyPad->OnPointerDown(pointer);
    for (const std::string& name : InputButtons) ButtonHandler->SetDownState(name);
}

void LookControlsSwitcher::ResertLookControlsSwitcher() {
    // Require disables the component when a reference is missing, so this can run without one.
    if (!TouchPad || !JoyPad || !ButtonHandler) return;
    JoyPad->SetEnabled(false);
    TouchPad->SetEnabled(true);
    for (const std::string& name : InputButtons) ButtonHandler->SetUpState(name);
}

}  // namespace Game
