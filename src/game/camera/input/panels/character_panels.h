#pragma once

#include "engine/ui/interface.h"
#include "game/camera/input/pads/joy_pad.h"
#include "game/camera/input/pads/joystick.h"
#include "game/camera/input/pads/touch_pad.h"
#include "game/camera/input/panels/control_panel.h"

namespace Game {

/// Gives a kind of panel a move stick, a look pad and an aim pad. The aim pad waits for its `LookControlsSwitcher`.
template <class Panel>
class WithMoveAndLook : public Panel {
public:
    Ref<JoyPad> AimJoystick;
    Ref<TouchPad> RotatePad;
    Ref<Joystick> MoveJoystick;

    void OnOpen() override {
        EnablePads(true);
        Panel::OnOpen();
    }
    void OnClose() override {
        EnablePads(false);
        Panel::OnClose();
    }

    /// A thumb on the stick keeps him moving when he takes off or lands, and a drag keeps turning the view.
    void TakeFingersFrom(const ControlPanel& previous) override {
        const auto* other = dynamic_cast<const WithMoveAndLook*>(&previous);
        if (!other) return;
        Ui::HandOverPointers(other->MoveJoystick->Host(), MoveJoystick->Host());
        Ui::HandOverPointers(other->RotatePad->Host(), RotatePad->Host());
    }

private:
    void EnablePads(bool enabled) {
        AimJoystick->SetEnabled(false);
        RotatePad->SetEnabled(enabled);
        MoveJoystick->SetEnabled(enabled);
    }
};

class CharacterControlPanel : public WithMoveAndLook<ControlPanel> {};
class CharacterFlyControlPanel : public WithMoveAndLook<ControlPanel> {};
class SubCharacterPanel : public WithMoveAndLook<SubPanel> {};

}  // namespace Game
