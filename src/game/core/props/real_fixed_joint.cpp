/*
 * Solves a two-bone arm each time animation has posed it. The upper arm is first aimed at the
 * target, then swung aside by the shoulder angle of a triangle whose sides are the two bones and
 * the reach, and the forearm is aimed from the elbow that results. The solved pose is blended with
 * the animated one by `Transition`. Bone lengths are measured once, at start, so later changes of
 * scale are not followed.
 */
#include "game/core/props/real_fixed_joint.h"

namespace Game {
namespace {

/// Metres of reach given up so that the elbow never snaps straight.
constexpr float kElbowSlack = 0.1f;

}  // namespace

void RealFixedJoint::OnStart() {
    armIK = Object::Create("JointStart");
    armRotation = armIK->AddChild("JointEnd");
    upperArmLength = Distance(Position(), Forearm->Position());
    forearmLength = Distance(Forearm->Position(), Hand->Position());
    armLength = upperArmLength + forearmLength;
}

void RealFixedJoint::OnAfterAnimation() {
    // Read before anything turns, since the blends below start from the animated pose.
    const Quat upperArmPose = Rotation();
    const Quat forearmPose = Forearm->Rotation();
    const Quat rootPose = RooTransform->Rotation();
    RooTransform->SetEulerAngles(OfsetRotation);

    AimAtTarget(Host(), *Forearm);
    if (const float angle = ShoulderAngle(); !std::isnan(angle)) {
        Bend(angle);
        Transition = Clamp01(Transition);
        Host().SetRotation(Slerp(upperArmPose, Rotation(), Transition));
        Forearm->SetRotation(Slerp(forearmPose, Forearm->Rotation(), Transition));
        Forearm->SetEulerAngles(Forearm->EulerAngles() + ForearmOfsetRotation);
        Host().SetEulerAngles(Host().EulerAngles() + HandOfsetRotation);
    }
    RooTransform->SetRotation(rootPose);
}

void RealFixedJoint::AimAtTarget(Object& bone, const Object& tip) {
    // The helper must face the tip before its child takes the bone's rotation; the second `LookAt`
    // then turns both by just the angle from tip to target.
    armIK->SetPosition(bone.Position());
    armIK->LookAt(tip.Position());
    armRotation->SetPose(bone.Position(), bone.Rotation());
    armIK->LookAt(Target->Position());
    bone.SetRotation(armRotation->Rotation());
}

float RealFixedJoint::ShoulderAngle() const {
    // Law of cosines: with both bones 0.3 long and a reach of 0.3, the cosine is 0.09 / 0.6 / 0.3
    // = 0.5, so the shoulder opens by 60 degrees.
    const float reach = std::min(Distance(Position(), Target->Position()), armLength - kElbowSlack);
    const float cosine =
        (Square(reach) + Square(upperArmLength) - Square(forearmLength)) / (2 * reach) / upperArmLength;
    return std::acos(cosine) * kRadToDeg;
}

void RealFixedJoint::Bend(float shoulderAngle) {
    Host().RotateLocal(AngleAxis(-shoulderAngle, kForward));
    AimAtTarget(*Forearm, *Hand);
    Host().Rotate(AngleAxis(elbowAngle, Normalized(Target->Position() - Position())));
}

}  // namespace Game
