/*
 * Poses a motorcycle rider's arms and trunk after animation from the roll of the handlebar.
 * Binding looks his bones up by name, and each pass turns the roll into a share from -1 to 1 that
 * blends between stored poses. A bone that is null is skipped, so the component can keep running
 * with nobody bound.
 */
#include "game/vehicles/bikes/motorcycle_specific.h"

#include "engine/animation/humanoid.h"

namespace Game {
namespace {

Ref<Object> BoneBelow(const Object& metarig, HumanBone bone) {
    return metarig.FindDeep("rig:" + std::string(NameOf(bone)));
}

void TurnBetween(const Ref<Object>& bone, Vec3 zero, Vec3 turned, float share) {
    if (bone && turned != kZero) bone->SetLocalRotation(Slerp(Euler(zero), Euler(turned), share));
}

}  // namespace

void BoneHandler::Follow(float steer) const {
    if (!bone) return;
    const BoneState& side = steer < 0 ? TurnLeftState : TurnRightState;
    // The sign picks the side and the size sets the blend: -0.5 is halfway from the middle pose to
    // the left one, and 0 is the middle pose exactly.
    bone->SetLocalRotation(Slerp(MiddleState.QRotation(), side.QRotation(), std::abs(steer)));
}

void MotorcicleHandsPositionController::BindRider(const Object& metarig) {
    LeftArm.Upperarm.bone = BoneBelow(metarig, HumanBone::LeftArm);
    LeftArm.Forearm.bone = BoneBelow(metarig, HumanBone::LeftForeArm);
    RightArm.Upperarm.bone = BoneBelow(metarig, HumanBone::RightArm);
    RightArm.Forearm.bone = BoneBelow(metarig, HumanBone::RightForeArm);
    spine.spineTransform = BoneBelow(metarig, HumanBone::Spine);
    spine.chestTransform = BoneBelow(metarig, HumanBone::Spine2);
}

void MotorcicleHandsPositionController::Unbind() {
    for (Arm* arm : {&LeftArm, &RightArm}) arm->Upperarm.bone = arm->Forearm.bone = nullptr;
    spine.spineTransform = spine.chestTransform = nullptr;
}

float MotorcicleHandsPositionController::SteeringShare() const {
    // Equal angles would divide by zero, so they count as straight ahead.
    if (!SteeringWheel || MaxSteeringAngle == ZeroSteeringAngle) return 0;
    // Brings the angle into a signed range: a roll of 350 becomes -10, which with the default
    // angles is a share of -0.25.
    const float roll = DeltaAngle(0, SteeringWheel->LocalEulerAngles().z);
    return Clamp((roll - ZeroSteeringAngle) / (MaxSteeringAngle - ZeroSteeringAngle), -1.0f, 1.0f);
}

void MotorcicleHandsPositionController::OnAfterAnimation() {
    const float steer = SteeringShare();
    for (const Arm* arm : {&LeftArm, &RightArm}) {
        arm->Upperarm.Follow(steer);
        arm->Forearm.Follow(steer);
    }
    // The trunk has one turned pose for both sides, hence the share without its sign.
    TurnBetween(spine.spineTransform, spine.zeroSpinePosition, spine.maxSpinePosition, std::abs(steer));
    TurnBetween(spine.chestTransform, spine.zeroChestPosition, spine.maxChestPosition, std::abs(steer));
}

}  // namespace Game
