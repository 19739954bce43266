/*
 * Drives the moving parts of the preview room: the dummy's pose, the spin of the stands and the
 * left hand's grip. The pose changes when the preview manager asks for it, while the spin runs
 * each frame from the swipe axis and the grip is applied in the inverse kinematics step. The
 * rotator must have started before a reset can restore any rotation, since OnStart records them.
 */
#include "game/economy/preview/preview_parts.h"

#include "engine/animation/animator.h"
#include "game/camera/input/control_names.h"
#include "game/camera/input/controls.h"

namespace Game {
namespace {

constexpr float kSwipeDegrees = 300;  ///< A frame, for a swipe over the whole screen.
constexpr float kEaseStep = 0.01f;    ///< A frame: the spin is back to idle after a hundred.

}  // namespace

void PrevewAnimationController::OnCreate() {
    if (!animator) animator = Get<Animator>();
    animationStateHash = static_cast<int>(std::hash<std::string_view>{}(AnimationStateName));
    // Starts from the animator's actual value, so the equality check in SetPreviewAnimation
    // compares with what is playing.
    if (animator) currenAnimType = static_cast<PreviewAnimType>(animator->GetInteger(AnimationStateName));
}

void PrevewAnimationController::SetPreviewAnimation(PreviewAnimType animaType) {
    if (animaType == currenAnimType) return;
    currenAnimType = animaType;
    if (animator) animator->SetInteger(AnimationStateName, static_cast<int>(animaType));
}

void PreviewRotator::OnStart() {
    defaultRotations.clear();
    // An empty entry still gets a rotation, which keeps both lists matched by index for
    // ResetRotators.
    for (const Ref<Object>& rotatable : RotatableTransforms)
        defaultRotations.push_back(rotatable ? rotatable->LocalRotation() : Quat());
    startRotationSpeed = rotationSpeed;
}

void PreviewRotator::OnFrame() {
    drug = -Controls::GetAxis(ControlNames::HorizontalName);
    if (drug != 0) {
        x = 0;
        // The swipe sets the speed directly and becomes the start of the easing. An axis value of
        // 0.1 gives -30 degrees a frame; halfway back to an idle 0.1 it is -14.95.
        startRotationSpeed = rotationSpeed = drug * kSwipeDegrees;
    } else if (rotationSpeed != normalRotationSpeed) {
        x += kEaseStep;
        rotationSpeed = Lerp(startRotationSpeed, normalRotationSpeed, x);
    }
    for (const Ref<Object>& rotatable : RotatableTransforms) {
        // Multiplying on the right turns the object about its own up axis, even when it stands
        // tilted.
        if (rotatable) rotatable->SetLocalRotation(rotatable->LocalRotation() * AngleAxis(rotationSpeed, kUp));
    }
}

void PreviewRotator::ResetRotators() {
    rotationSpeed = normalRotationSpeed;
    // The shorter length guards against a reset before OnStart, when no rotations are recorded,
    // and against a list that has grown since.
    for (std::size_t i = 0; i < std::min(RotatableTransforms.size(), defaultRotations.size()); ++i) {
        if (RotatableTransforms[i]) RotatableTransforms[i]->SetLocalRotation(defaultRotations[i]);
    }
}

void PreviewIKHandler::OnStart() { anim = Get<Animator>(); }

void PreviewIKHandler::OnInverseKinematics() {
    if (!DoIKAnimation || !anim || !leftIKHandTarget) return;
    IkTarget& left = anim->Ik()[IkGoal::LeftHand];
    left.Follow(*leftIKHandTarget, ikWeightHand, ikWeightHand);
    // The elbow hint is optional; the hand has its target by now.
    if (!leftIKHandHint) return;
    left.Hint = leftIKHandHint->Position();
    left.HintWeight = ikWeightElbow;
}

}  // namespace Game
