/*
 * Moves the thumb to the finger each frame, lets the base trail it, and sends the axes the
 * finger's motion or, when that is zero, the stick's deflection. A press puts thumb and base under
 * the finger and starts the motion reading. Release, a focus change and disabling share one reset.
 */
#include "game/camera/input/pads/joy_pad.h"

#include "engine/device/screen.h"

namespace Game {

float JoyPad::ClampTwoSided(float value, float range, float limit) {
    if (limit >= 1 || limit < 0 || range <= 0) return 0;
    // With range 100 and limit 0.2, a value of 60 gives (60 - 20) / 0.8 = 50, and 100 or more
    // gives 100.
    return Sign(value) * Clamp(std::abs(value) - range * limit, 0, (1 - limit) * range) / (1 - limit);
}

void JoyPad::ResetJoyPad() {
    ReturnToRest();
    finger.End();
    UpdateVirtualAxes({});
}

void JoyPad::OnDisable() {
    // Zeroes the axes while they still exist, as the base class then drops them.
    ResetJoyPad();
    AxisPair::OnDisable();
}

void JoyPad::OnPointerDown(Ui::Pointer& pointer) {
    ReturnToRest();
    // Taken before JumpTo moves the thumb, so the Absolute style measures from its resting place.
    finger.onDownPosition = Thumb->Position();
    finger.Begin(pointer, PadControlStyle);
    JumpTo(pointer.Position);
}

void JoyPad::OnFrame() {
    if (!finger.IsDragging() || !(UseJoy || UsePad)) return;
    const Vec2 offset = MoveThumbTo(finger.GetInputPosition());
    TrailThumb(offset);

    Vec2 value = UsePad ? finger.Read(PadControlStyle) : Vec2{};
    if (UseJoy && value == Vec2{}) value = StickValue(offset) * JoySensitivity;
    UpdateVirtualAxes(value * Multipler);
}

void JoyPad::TrailThumb(Vec2 offset) {
    const Vec2 room = Vec2(Screen::Size()) / Vec2(Base->Parent()->Scale()) - Range();
    const Vec2 trailing = Vec2(Thumb->LocalPosition()) - ClampLength(offset, Range());
    // The parent is at the right edge, so x is negative on screen and is flipped for the clamp.
    Base->SetLocalPosition({-Clamp(-trailing.x, Range(), room.x), Clamp(trailing.y, Range(), room.y), 0});
}

Vec2 JoyPad::StickValue(Vec2 offset) const {
    return Vec2{ClampTwoSided(offset.x, Range(), JoySensitivityLimit),
                ClampTwoSided(offset.y, Range(), JoySensitivityLimit)} /
           Range();
}

}  // namespace Game
