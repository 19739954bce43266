#pragma once

#include "game/camera/input/mobile/axis_controls.h"
#include "game/camera/input/mobile/button.h"
#include "game/camera/input/mobile/gestures.h"
#include "game/core/singleton.h"

namespace Game::Mobile {

/// The touch controls of the generic cameras: the controls on its object, asked by name. A name that none of the
/// right kind carries reads as false or zero. The game's own controls are the panels.
class MobileControls : public Component, public Singleton<MobileControls> {
public:
    enum class Layout { Empty, FPS, Orbit, RPG, RTS, ThirdPerson };

    /// Made below the camera's root when there is none.
    static Ref<MobileControls> Instance();
    static std::string ResourceName(Layout layout);

    bool GetButton(std::string_view name) const;
    bool GetButtonDown(std::string_view name) const { return IsInState(name, Button::ButtonState::Begin); }
    bool GetButtonUp(std::string_view name) const { return IsInState(name, Button::ButtonState::End); }
    float GetAxis(std::string_view name) const;
    /// These two read 0 while the last `GetPan` found a pan.
    float GetZoom(std::string_view name) const;
    float GetRotation(std::string_view name) const;
    Vec2 GetPan(std::string_view name);

    std::vector<Ref<BaseControl>> GetControls() const;
    Ref<BaseControl> TryGetControl(std::string_view name) const;

    /// A layout that is missing or empty changes nothing.
    void LoadLayout(Layout layout);
    Json Serialize() const;
    /// Replaces all controls. A faulty layout throws and leaves them as they are.
    void Deserialize(const Json& layout);

    /// Replaces the controls of that side with a stick or a camera panel; another type only removes them.
    Ref<BaseControl> CreateMasterControl(std::string axis0, std::string axis1, ControlType type, ControlSide side);
    void RemoveMasterControl(ControlSide side);
    Button& CreateButton(std::string name) { return Create<Button>(std::move(name)); }
    Zoom& CreateZoom(std::string name) { return Create<Zoom>(std::move(name)); }
    Rotate& CreateRotation(std::string name) { return Create<Rotate>(std::move(name)); }
    Pan& CreatePan(std::string name) { return Create<Pan>(std::move(name)); }
    static void RemoveControl(BaseControl& control);

    static void DuplicateBasicValues(BaseControl& target, const BaseControl& source);
    static void DuplicateButtonValues(Button& target, const Button& source);

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnImmediateInterface() override;
    bool IsInState(std::string_view name, Button::ButtonState state) const;

    template <class Control>
    Control& Create(std::string name = {}) {
        Control& control = Host().Add<Control>();
        control.Init(touchProcessor);
        control.InputKey0 = std::move(name);
        return control;
    }

    TouchProcessor touchProcessor{2};
    bool isPanning = false;
};

}  // namespace Game::Mobile
