/*
 * Turns sticks, mouse, keys and touch gestures into input slots. Small shared helpers read pairs
 * of axes and feed the filters, and the UpdateInput of each preset decides which source wins a
 * slot. A later write replaces an earlier one, and a value skipped for being zero leaves the slot
 * as it was. CustomInput polls nothing in its update and is filled by calls instead.
 */
#include "game/camera/generic/generic_inputs.h"

#include "game/camera/input/control_names.h"
#include "game/camera/input/cursor_locking.h"
#include "game/camera/input/input_manager.h"
#include "game/camera/input/input_wrapper.h"

namespace Game {

using namespace ControlNames;
using namespace InputWrapper;

Vec2 GenericInput::Axes(std::string_view horizontal, std::string_view vertical) {
    return {GetAxis(horizontal), GetAxis(vertical)};
}

Vec2 GenericInput::LookStick() { return Axes(HorizontalRName, VerticalRName); }

Vec2 GenericInput::MouseMotion() { return Axes(MouseXName, MouseYName); }

bool GenericInput::IsMobile() const { return Get<InputManager>()->MobileInput; }

Vec2 GenericInput::SampleMousePosition() {
    // The sample goes in even when the raw position is returned, so the filter has a recent
    // history if filtering is switched on.
    mouseFilter.AddSample(Mouse::Position());
    return Get<InputManager>()->FilterInput && !IsMobile() ? mouseFilter.GetValue() : Mouse::Position();
}

bool GenericInput::ReadTwoFingers(InputArray& inputs) {
    SetUnlessZero(inputs, InputType::Zoom, GetZoom("Zoom"));
    // Only the twist counts for the result, so a pinch alone still lets the caller use the look
    // stick.
    return SetUnlessZero(inputs, InputType::Rotate, Vec2{GetRotation("Rotate"), 0});
}

void GenericInput::ReadMove(InputArray& inputs) {
    // The filter spreads a change over several frames: a stick pushed from rest to 1 gives about
    // 0.40 in the first frame and 0.65 in the second.
    padFilter.AddSample(Axes(HorizontalName, VerticalName));
    SetInput(inputs, InputType::Move, padFilter.GetValue());
}

void OrbitInput::UpdateInput(InputArray& inputs) {
    const Vec2 mouse = SampleMousePosition();
    if (!IsMobile()) return ReadDesktop(inputs, mouse);
    // A pan takes the whole frame, so a zoom or twist read with it is dropped.
    if (SetUnlessZero(inputs, InputType::Pan, GetPan("Pan"))) return;
    if (!ReadTwoFingers(inputs)) SetUnlessZero(inputs, InputType::Rotate, LookStick());
}

void OrbitInput::ReadDesktop(InputArray& inputs, Vec2 mouse) {
    // The slot gets the mouse's position, not its motion, and gets it even while the mouse rests;
    // OrbitCameraMode takes the difference and ends the drag when the slot is empty.
    if (GetButton("Pan")) SetInput(inputs, InputType::Pan, mouse);
    SetUnlessZero(inputs, InputType::Zoom, GetAxis(ScrollWheelName));
    SetUnlessZero(inputs, InputType::Rotate, LookStick());
    if (Keys::IsHeld(Key::MouseRight)) SetInput(inputs, InputType::Rotate, MouseMotion());
    // The double click is tested first because the call also advances its clock, which a held R
    // would otherwise stop.
    SetInput(inputs, InputType::Reset, DetectDoubleClick() || Keys::IsHeld(Key::R));
    ReadMove(inputs);
}

bool OrbitInput::DetectDoubleClick() {
    doubleClickTimeout += Time::Delta();
    // The exchange runs only on a click, so each click restarts the clock: a second one after 0.2
    // seconds counts, one after 0.3 does not but can begin a new pair.
    return Keys::WentDown(Key::MouseMiddle) && std::exchange(doubleClickTimeout, 0) < InputManager::DoubleClickTimeout;
}

void FPSInput::UpdateInput(InputArray& inputs) {
    const auto isPulled = [](const char* trigger) { return GetAxis(trigger) > 0.5f || GetButton(trigger); };
    const Vec2 stick = LookStick();
    // The stick comes before the mouse, whose motion counts only while the cursor is locked;
    // otherwise a zero is written.
    SetInput(inputs, InputType::Rotate, stick == Vec2{} && CursorLocking::IsLocked() ? MouseMotion() : stick);
    ReadMove(inputs);
    SetInput(inputs, InputType::Aim, AlwaysAim || isPulled(AimName));
    SetInput(inputs, InputType::Fire, isPulled(FireName));
    SetInput(inputs, InputType::Crouch, Keys::IsHeld(Key::C) || GetButton(CrouchName));
    SetInput(inputs, InputType::Walk, GetButton(WalkName));
    SetInput(inputs, InputType::Jump, GetButton(JumpName));
    SetInput(inputs, InputType::Sprint, GetButton(SprintName));
}

void CustomInput::OnWaypoint() {
    if (const auto point = FindWaypointPosition(Mouse::Position())) Write(InputType::WaypointPos, *point);
}

// The type of the value must be the one that readers ask GetInput for, since std::get throws on
// another.
void CustomInput::Write(InputType type, InputValue value) {
    Input& slot = InputManager::Instance()->GetInputArray().at(static_cast<int>(type));
    slot.Value = value;
    slot.Valid = true;
}

}  // namespace Game
