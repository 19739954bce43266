/*
 * Turns a driver's inputs into animator parameters and carries the resulting root motion over to
 * the physics body. Move takes the inputs, OnRootMotion answers with velocity and rotation, and a
 * ground probe runs beside them. StandUp and Down bracket a drive: the second leaves a delayed
 * switch-off that the first has to cancel.
 */
#include "game/vehicles/mechs/mech_animation_controller.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_gun_controller.h"

namespace Game {
namespace {

// The ray starts 0.1 above the position and runs 0.5 down, so ground as far as 0.4 below it
// counts.
constexpr float kProbeLift = 0.1f, kProbeReach = 0.5f;  ///< Metres.
constexpr float kStill = 0.1f;                          ///< Stick below which it stands to shoot.

}  // namespace

void MechAnimationController::OnCreate() {
    animator = Get<Animator>();
    if (!animator) animator = GetInChildren<Animator>(Inactive::Include);
    drivableMech = Get<DrivableMech>();
}

void MechAnimationController::ProbeGround() {
    std::vector<RaycastHit> hits =
        Physics::RaycastAll(Position() + kUp * kProbeLift, kDown, kProbeReach, groundLayerMask);
    std::ranges::sort(hits, rayHitComparer);
    if (std::ranges::any_of(hits, [](const RaycastHit& hit) { return !hit.Collider->IsTrigger(); })) OnGround = true;
}

void MechAnimationController::Move(const MechInputs& inputs) {
    animator->SetFloat(ForwardHash, inputs.move.y);
    animator->SetFloat(TurnHash, inputs.move.x);
    if (isSpider) return;

    makeShoot = false;
    const bool turnsBack = inputs.move.y <= turnBackInputValue;
    // The flag is a latch: a held button gives one trigger, and pressing left while right is still
    // held adds none until all are released. A stick of -0.95 counts as turning back, as the limit
    // is -0.9.
    if (buttonsAvailableForUse && (inputs.right90 || inputs.left90 || turnsBack)) {
        animator->SetTrigger(inputs.right90 ? Right90Hash : inputs.left90 ? Left90Hash : Turn180Hash);
        buttonsAvailableForUse = false;
    }
    // One turn for each press.
    if (!inputs.right90 && !inputs.left90 && !turnsBack) buttonsAvailableForUse = true;
    if (MayShoot(inputs)) makeShoot = true;
    animator->SetBool(makeShootHash, makeShoot);
}

bool MechAnimationController::MayShoot(const MechInputs& inputs) const {
    // Pulling back does not bar the shot: with fire held, (0, -0.5) passes, while (0, 0.5) and
    // (0.5, 0) do not.
    if (std::abs(inputs.move.x) >= kStill || inputs.move.y >= kStill || !inputs.fire) return false;
    const Ref<MechGunController> guns = drivableMech ? drivableMech->GunController() : nullptr;
    const Ref<CameraManager> rig = CameraManager::InstanceIfAny();
    return guns && rig && guns->DirectionPermittedForShooting(rig->SorelCamera->Host().Forward());
}

void MechAnimationController::StandUp() {
    ResetMechPosition();
    // Someone may board within the 2.8 seconds after Down; the pending call would then switch the
    // animator off in mid-drive.
    CancelCalls(&MechAnimationController::DisableAnimator);
    animator->SetEnabled(true);
    animator->SetTrigger(UpHash);
}

void MechAnimationController::Down() {
    animator->SetTrigger(DownHash);
    CallAfter(kSitDownSeconds, &MechAnimationController::DisableAnimator);
}

void MechAnimationController::ResetMechPosition() {
    // Flattening the forward direction keeps the heading and drops pitch and roll.
    Host().SetRotation(LookRotation(ProjectOnPlane(Host().Forward(), kUp)));
}

void MechAnimationController::DisableAnimator() { animator->SetEnabled(false); }

void MechAnimationController::OnRootMotion() {
    // The walk sets the pace on the ground; falling and being pushed up are the body's own.
    Rigidbody& body = *drivableMech->MainRigidbody();
    const Vec3 walk = animator->Velocity();
    body.SetVelocity({walk.x, body.Velocity().y, walk.z});
    Host().SetRotation(animator->RootRotation());
}

}  // namespace Game
