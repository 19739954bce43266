/*
 * Turns device readings into entries of an input array for two top-down control schemes that share
 * one set of helpers. Each update takes the common readings first, then turning or dragging by
 * whatever the device offers, and movement and waypoints last. Where several sources feed one
 * entry, the result of SetUnlessZero decides whether the next source is asked at all. The time for
 * which the drag button has been held carries over from one update to the next.
 */
#include "game/camera/top_down/top_down_inputs.h"

#include "engine/input/input.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/input_wrapper.h"

namespace Game {

using namespace ControlNames;
using namespace InputWrapper;

void TopDownInput::ReadCommon(InputArray& inputs) const {
    using enum MousePanRotDirection;
    constexpr float kZoomPerKey = 0.1f;
    if (GetButton("RotatePan")) {
        const bool isSideways = MouseRotateDirection == Horizontal_R || MouseRotateDirection == Horizontal_L;
        const float motion = isSideways ? MouseMotion().x : MouseMotion().y;
        // The sign of the enumerator gives the sense and its size only the axis: with Vertical_D,
        // which is -2, a vertical motion of 3 gives -3, not -6.
        SetInput(inputs, InputType::Rotate, Vec2{Sign(static_cast<int>(MouseRotateDirection)) * motion, 0});
    }
    if (!SetUnlessZero(inputs, InputType::Zoom, GetAxis(ScrollWheelName))) {
        // The keys are asked only when the wheel gave nothing. With ZoomIn at 1 and ZoomOut at 0
        // the entry gets 0.1.
        SetUnlessZero(inputs, InputType::Zoom, (GetAxis("ZoomIn") - GetAxis("ZoomOut")) * kZoomPerKey);
    }
    SetInput(inputs, InputType::Reset, Keys::IsHeld(Key::R));
    SetInput(inputs, InputType::Jump, GetButton(JumpName));
}

void TopDownInput::ReadStickOrKeyTurn(InputArray& inputs) {
    if (SetUnlessZero(inputs, InputType::Rotate, LookStick())) return;
    // Held together, the two buttons cancel out to zero and turn nothing.
    SetUnlessZero(inputs, InputType::Rotate, Vec2(GetButton("RotateLeft") - GetButton("RotateRight"), 0));
}

void TopDownInput::PickWaypoint(InputArray& inputs) {
    if (const auto point = FindWaypointPosition(Mouse::Position())) SetInput(inputs, InputType::WaypointPos, *point);
}

void RPGInput::UpdateInput(InputArray& inputs) {
    ReadCommon(inputs);
    if (IsMobile()) {
        ReadTwoFingers(inputs);
    } else {
        ReadStickOrKeyTurn(inputs);
    }
    if (MoveOption == MoveMethod::Stick) {
        ReadMove(inputs);
    } else if (GetButton("Waypoint")) {
        PickWaypoint(inputs);
    }
}

void RTSInput::UpdateInput(InputArray& inputs) {
    ReadCommon(inputs);
    if (!IsMobile()) {
        ReadMouseDrag(inputs);
        ReadStickOrKeyTurn(inputs);
    } else if (!SetUnlessZero(inputs, InputType::Pan, GetPan("Pan"))) {
        ReadTwoFingers(inputs);
    }
    ReadMove(inputs);
    // Taken on release, whereas the RPG scheme picks a point for as long as the button is held.
    if (GetButtonUp("Waypoint")) PickWaypoint(inputs);
}

void RTSInput::ReadMouseDrag(InputArray& inputs) {
    constexpr float kShortestDrag = 0.01f;
    const Vec2 mouse = SampleMousePosition();
    // A step without the button starts the count again. With steps of 0.004 seconds the drag
    // begins on the third, at 0.012.
    panTimeout = GetButton("Pan") ? panTimeout + Time::Delta() : 0;
    if (panTimeout > kShortestDrag) SetInput(inputs, InputType::Pan, mouse);
}

}  // namespace Game
