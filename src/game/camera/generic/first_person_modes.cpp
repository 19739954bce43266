/*
 * Steers the eye directly from look input. Both modes keep heading and elevation in rot, derive
 * them from the eye's current direction through TurnedView, and write the direction back in
 * PostUpdate. The first-person mode also pins the eye to the target and follows its heading while
 * activateTimeout is positive.
 */
#include "game/camera/generic/first_person_modes.h"

#include "engine/input/named_input.h"
#include "game/camera/camera_math.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/cursor_locking.h"

namespace Game {

void FPSCameraMode::OnActivate() {
    AlignWithTarget();
    activateTimeout = 1;
}

void FPSCameraMode::SetCameraTarget(Ref<Object> target) {
    ShowTarget(true);
    Target = target;
    // The rig hands over the first target before `Init`.
    if (Target && config) AlignWithTarget();
}

void FPSCameraMode::Reset() {
    constexpr float kBriefHold = 0.1f;
    activateTimeout = kBriefHold;
}

void FPSCameraMode::PostUpdate() {
    if (disableInput || !InputManager) return;
    if (activateTimeout < 0) ShowTarget(!config->GetBool("HideTarget"));
    UpdateFOV();
    if (const auto look = Read<Vec2>(InputType::Rotate)) RotateCamera(*look);
    Eye().SetPose(GetEyePos(), LookRotation(Math::ToCartesian(rot)));
    activateTimeout -= Time::Delta();
    // Runs last, so that during the hold the target's heading replaces what the look input did
    // above.
    if (activateTimeout > 0) AlignWithTarget();
}

void FPSCameraMode::AlignWithTarget() {
    cameraTarget = Target->Position();
    Eye().SetPose(GetEyePos(), LookRotation(Target->Forward()));
    // Zero look input just reads the new direction back into rot, so the eye must be posed first.
    RotateCamera({});
}

void FPSCameraMode::RotateCamera(Vec2 look) {
    rot = TurnedView(look);
    rot.y = LimitedElevation(rot.y);
}

void DebugCameraMode::PostUpdate() {
    constexpr float kFullSpeed = 10;
    constexpr std::pair<Key, Vec3> kFlightKeys[] = {
        {Key::W, kForward}, {Key::S, kBack}, {Key::A, kLeft}, {Key::D, kRight}};

    UpdateFOV();
    if (CursorLocking::IsLocked())
        RotateCamera({NamedInput::Axis(ControlNames::MouseXName), NamedInput::Axis(ControlNames::MouseYName)});
    Vec3 course;
    for (const auto& [key, direction] : kFlightKeys) {
        if (Keys::IsHeld(key)) course += direction;
    }
    // At a MoveSpeed of 0.5 this is 0.5 * 10 = 5 metres a second; normalizing keeps diagonal
    // flight from being faster.
    Eye().MoveLocal(Normalized(course) * config->GetFloat("MoveSpeed") * kFullSpeed * Time::Delta());
    Eye().SetForward(Math::ToCartesian(rot));
}

}  // namespace Game
