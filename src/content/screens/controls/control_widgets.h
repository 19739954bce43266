#pragma once

#include "content/art/widgets/widget.h"
#include "game/camera/input/pads/control_button_manager.h"
#include "game/camera/input/pads/wheel.h"
#include "game/camera/input/panels/character_panels.h"

namespace Content {

/// A round button in the cluster at the bottom right, or at the bottom left.
struct ActionStyle {
    const char* Name;  ///< Of its object, and of the named button or axis that it works.
    Ui::Icon Icon;
    Vec2 Centre;  ///< Canvas units inwards from the corner.
    float Size = 96;
    Color Tint = Theme::Text;
    Vec2 Corner = Anchor::BottomRight;
};

/// Builds one layout of sticks, pads and buttons, each showing the key that does the same. What is added later lies on
/// top.
class ControlLayout {
public:
    ControlLayout(Widget panel, ControlsType kind) : panel(panel), kind(kind) {}

    /// Covers the screen, so it comes first.
    TouchPad& LookPad() const;
    /// Wherever a finger lands in the bottom left of the screen.
    Joystick& MoveStick(std::string keys = "W A S D") const;
    /// In place of a stick or of two turn buttons.
    Wheel& SteeringWheel() const;
    /// The large button that aims and fires while it turns the view.
    JoyPad& AttackPad(Ui::Icon icon) const;

    /// Holds its named button while it is pressed.
    Widget HeldButton(const ActionStyle& style) const;
    /// Its key clicks it.
    Widget ClickedButton(const ActionStyle& style) const;
    /// Sets the axis to `value` while it is pressed.
    Widget AxisButton(const ActionStyle& style, ControlButtonManager& axis, float value) const;
    /// The same in the shape of a pedal.
    Widget Pedal(std::string name, float fromRight, Vec2 size, ControlButtonManager& axis, float value) const;

    /// All three pads of a panel that has them.
    template <class Panel>
    void AddPads(WithMoveAndLook<Panel>& owner, Ui::Icon attack) const {
        owner.RotatePad = LookPad();
        owner.MoveJoystick = MoveStick();
        owner.AimJoystick = AttackPad(attack);
    }

private:
    Widget Disc(const ActionStyle& style, float value = 0) const;
    /// The key's cap, and a glow while key or finger is down. `value` is 0 for a button, else the way it leans its
    /// axis.
    void Decorate(Widget button, const std::string& name, float value, float radius) const;

    Widget panel;
    ControlsType kind;
};

void SetAxisWhilePressed(Widget button, ControlButtonManager& axis, float value);
/// Tells how to look around, until the player has done so.
void AddLookGuide(TouchPad& pad);
/// A ring round a button that fills as its weapon reloads.
Ui::Image& AddReloadRing(Widget button);

}  // namespace Content
