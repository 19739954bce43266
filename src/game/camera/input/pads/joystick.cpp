/*
 * Turns the finger's position into axis values: the offset from the base is clamped on each axis,
 * divided by the range and passed through the response curve. Release, the end of a drag and a
 * focus change bring back the rest position and zero the axes.
 */
#include "game/camera/input/pads/joystick.h"

#include "game/core/session/game_manager.h"

namespace Game {

void Joystick::OnEnable() {
    AxisPair::OnEnable();
    ReturnToRest();
}

void Joystick::OnDisable() {
    ReturnToRest();
    AxisPair::OnDisable();
}

void Joystick::ResetJoyStick() {
    ReturnToRest();
    UpdateVirtualAxes({});
}

void Joystick::OnPointerDown(Ui::Pointer& pointer) {
    // A thumb handed over from another stick goes on from where it landed there.
    if (pointer.IsDragging && !StaticPosition) return JumpTo(pointer.PressPosition);
    if (StaticPosition) {
        // A fixed stick can be deflected by the touch itself, so it reads it at once.
        OnDrag(pointer);
    } else {
        JumpTo(pointer.Position);
    }
}

void Joystick::OnDrag(Ui::Pointer& pointer) {
    // The curve sees the size alone and the sign is put back after, so both directions respond
    // alike.
    const auto respond = [this](float share) { return Sign(share) * InputModefaer.Evaluate(std::abs(share)); };
    const Vec2 raw = CalcInput(pointer.Position);
    const Vec2 share = raw / Range();
    const Vec2 value{respond(share.x), respond(share.y)};
    UpdateVirtualAxes(value);

    if (!DebugLog || !GameManager::ShowDebugs()) return;
    Log::Info("({:.3f}, {:.3f}) -> ({:.3f}, {:.3f}) -> ({:.3f}, {:.3f})", raw.x, raw.y, share.x, share.y, value.x,
              value.y);
}

Vec2 Joystick::CalcInput(Vec2 pixel) {
    const Vec2 offset = MoveThumbTo(pixel);
    // Limits just the picture, as the offset is already taken. With range 100, an offset of (120,
    // 90) shows the thumb at (80, 60) but returns (100, 90).
    Thumb->SetLocalPosition(Base->LocalPosition() + Vec3{ClampLength(offset, Range()), 0});
    return glm::clamp(offset, -Range(), Range());
}

}  // namespace Game
