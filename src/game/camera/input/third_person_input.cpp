/*
 * Fills the input array on each update from named axes and buttons: the look goes in raw, movement
 * passes through `padFilter`, and the buttons follow from one table.
 */
#include "game/camera/input/third_person_input.h"

#include "game/camera/input/control_names.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/cursor_locking.h"

namespace Game {
namespace {

using namespace ControlNames;

// `UpdateInput` walks this table, so a button without a row here is not read by it.
constexpr std::pair<InputType, const char*> kButtons[] = {
    {InputType::Reset, ResetName},
    {InputType::Aim, AimName},
    {InputType::Fire, FireName},
    {InputType::Crouch, CrouchName},
    {InputType::Walk, WalkName},
    {InputType::Jump, JumpName},
    {InputType::Sprint, SprintName},
    {InputType::MeleeArm, JabName},
    {InputType::MeleeFoot, CrossName},
    {InputType::ShootRope, ShootRopeName},
    {InputType::Fly, FlyName},
    {InputType::Action, ActionName},
    {InputType::Laser, LaserName},
    {InputType::Flame, FlameName},
    {InputType::Webthrow, WebthrowName},
    {InputType::Ballonthrow, BallonthrowName},
    {InputType::Bubblethrow, BubblethrowName},
};

Vec2 Axes(const char* horizontal, const char* vertical) {
    return {Controls::GetAxis(horizontal), Controls::GetAxis(vertical)};
}

// The mouse counts only while the cursor is locked and the pad's squared length is below
// `kEpsilon`; the two are never added together.
Vec2 Look() {
    const Vec2 pad = Axes(HorizontalRName, VerticalRName);
    return SqrLength(pad) < kEpsilon && CursorLocking::IsLocked() ? Axes(MouseXName, MouseYName) : pad;
}

}  // namespace

void ThirdPersonInput::UpdateInput(InputArray& inputs) {
    SetInput(inputs, InputType::Rotate, Look());
    // The sample goes in before the value is read, so that the filter already has this update's
    // movement.
    padFilter.AddSample(Axes(HorizontalName, VerticalName));
    SetInput(inputs, InputType::Move, padFilter.GetValue());
    for (const auto& [type, name] : kButtons) SetInput(inputs, type, Controls::GetButton(name));
}

}  // namespace Game
