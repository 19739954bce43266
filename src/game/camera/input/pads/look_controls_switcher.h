#pragma once

#include "game/camera/input/pads/button_handler.h"
#include "game/camera/input/pads/joy_pad.h"
#include "game/camera/input/pads/touch_pad.h"

namespace Game {

/// The attack area: while a finger is on it the hero aims and fires, and the aim pad stands in for the look pad.
class LookControlsSwitcher : public Component, public Ui::PressHandler {
public:
    Ref<Game::TouchPad> TouchPad;            ///< When empty, the first below this object's parent.
    Ref<Game::JoyPad> JoyPad;                ///< When empty, this object's.
    Ref<Game::ButtonHandler> ButtonHandler;  ///< When empty, this object's.
    std::vector<std::string> InputButtons{ControlNames::AimName, ControlNames::FireName};

    void ResertLookControlsSwitcher();

    void OnPointerDown(Ui::Pointer& pointer) override;
    void OnPointerUp(Ui::Pointer& pointer) override { ResertLookControlsSwitcher(); }

private:
    void OnCreate() override;
    void OnEnable() override { JoyPad->ReturnToRest(); }
    void OnDisable() override { ResertLookControlsSwitcher(); }
    void OnApplicationFocus(bool focused) override { ResertLookControlsSwitcher(); }
    void Require(bool isThere, std::string_view what);
};

}  // namespace Game
