/*
 * Drives the animator through boarding and leaving vehicles, and gives the hero back to the player
 * once an exit is over. The animator's parameters are set before the trigger in `GetInOutVehicle`,
 * and timed calls later lead the hands to the grips or clear the exit flags. `isGetinOutState`
 * marks a transition under way, and `ExitAnimEnd` does nothing unless it is set.
 */
#include "engine/animation/animation_clip.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/shootin_ik_handler.h"
#include "game/character/player/player.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/session/debug_log.h"
#include "game/vehicles/bikes/motorcycle_specific.h"

namespace Game {

void AnimationController::GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump,
                                          bool jumpInAir) {
    constexpr float kSeatingTime = 3.5f;
    Get<Animator>()->SetEnabled(true);
    MainAnimator->SetInteger("VehicleType", static_cast<int>(vehicleType));
    MainAnimator->SetBool("CharacterLeftFromVehicle", isLeft);
    MainAnimator->SetBool("JumpOut", jump);
    MainAnimator->SetBool("ForceGet", force);

    if (isGettingIn) {
        MainAnimator->SetTrigger("GetIn");
        // The grips are looked up only once he has had time to sit down; a copter skips that step.
        if (vehicleType != VehicleType::Copter) CallAfter(kSeatingTime, &AnimationController::GetPlayerDuplicate);
    } else {
        if (jump && jumpInAir) MainAnimator->SetBool("OnGround", false);
        if (jump) LogDebug("Jump Vehicle");
        GetOut();
    }

    const std::optional<float> delay = ExitDelay();
    if (delay) ExitAnimEndDelay(*delay);
    // Leaving raises the flag that `ExitAnimEnd` checks. With no current clip to measure, the
    // delay is a single frame.
    if (!isGettingIn && MainAnimator->Host().IsActive()) {
        isGetinOutState = true;
        ExitAnimEndDelay(delay.value_or(Time::Delta()));
    }
}

void AnimationController::GetOut() {
    constexpr float kOutTime = 1.5f;
    MainAnimator->SetTrigger("GetOut");
    MainAnimator->SetBool("out", true);
    // The hands let go of the grips at once, not when the animation ends.
    if (const auto hands = Get<ShootinIKHandler>()) hands->isOnBike = false;
    // `out` holds for 1.5 s and `GetOutHeli` for the next 3.5 s, so the last flag drops 5 s after
    // the exit begins.
    CallAfter(kOutTime, &AnimationController::DelayGetoutFalse);
}

std::optional<float> AnimationController::ExitDelay() const {
    constexpr float ExitTimeMultipler = 0.7f;
    // The clip is the one current at the call: 2 s long gives 1.4 s, and none gives an empty
    // result that callers must handle.
    const Clip clip = MainAnimator->CurrentClip();
    return clip ? std::optional(clip->Length * ExitTimeMultipler) : std::nullopt;
}

void AnimationController::SetGetInTrigger(VehicleType vehicleType) {
    MainAnimator->SetTrigger("GetIn");
    MainAnimator->SetInteger("VehicleType", static_cast<int>(vehicleType));
}

void AnimationController::StartInCar(VehicleType vehicleType, bool force, bool driverDead) {
    MainAnimator->SetInteger("VehicleType", static_cast<int>(vehicleType));
    MainAnimator->SetBool("ForceGet", force);
    MainAnimator->SetBool("DeadInCar", driverDead);
    MainAnimator->SetTrigger("StartInCar");
    isGetinOutState = true;
    if (const auto delay = ExitDelay()) ExitAnimEndDelay(*delay);
}

void AnimationController::GetPlayerDuplicate() {
    // He may have left, or been thrown off, before he was seated.
    if (!Host().Parent()) return;
    const Ref<MotorcicleHandsPositionController> grips =
        Host().Parent()->GetInChildren<MotorcicleHandsPositionController>();
    const Ref<ShootinIKHandler> hands = Get<ShootinIKHandler>();
    // Without grips `isOnBike` stays as it was. If only one grip point is set, the other hand
    // keeps its earlier target.
    if (grips && hands) {
        if (grips->leftIkPoint) hands->lefthandIkPoint = grips->leftIkPoint;
        if (grips->rightIkPoint) hands->righthandIkPoint = grips->rightIkPoint;
        hands->isOnBike = true;
    }
    LogDebug("Sitting Finished");
}

void AnimationController::DelayGetoutFalse() {
    constexpr float kHeliOutTime = 3.5f;
    MainAnimator->SetBool("out", false);
    MainAnimator->SetBool("GetOutHeli", true);
    CallAfter(kHeliOutTime, &AnimationController::DelayGetOutHeliFalse);
}

void AnimationController::DelayGetOutHeliFalse() { MainAnimator->SetBool("GetOutHeli", false); }

void AnimationController::ExitAnimStart() {
    // Sets the flag and learns its old value in one go, so a second call during the same
    // transition changes nothing.
    if (std::exchange(isGetinOutState, true)) return;
    if (const auto own = Get<Player>()) own->SetEnabled(false);
}

void AnimationController::ExitAnimEnd() {
    // The flag is cleared at the end, so a repeated call stops here.
    if (!isGetinOutState || !player) return;
    player->SetEnabled(true);
    coll->SetEnabled(true);
    player->Get<WeaponController>()->ShowWeapon();
    if (!player->IsTransformer) Host().SetParent(nullptr);
    player->ResetRotation();
    isGetinOutState = false;
}

}  // namespace Game
