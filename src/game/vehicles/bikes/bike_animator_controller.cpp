/*
 * Runs the handover of a rider to the bicycle's animator in timed stages, and feeds it the bike's
 * motion each frame. Once he is aboard, OnFrame starts SitDown, which sets isTweaking;
 * OnAfterAnimation then bends his bones for 0.3 seconds and swaps the skeletons. BikeController
 * calls Init and DeInit around each ride.
 */
#include "game/vehicles/bikes/bike_animator_controller.h"

#include "engine/animation/animator.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/vehicles/bikes/bike_controller.h"

namespace Game {

void BikeAnimatorController::Init(BikeController& owner, Ref<Animator> bikeAnimator) {
    animator = bikeAnimator;
    bikeController = owner;
    playerInteractionsManager = PlayerInteractionsManager::Instance();
    tweakingTimer = 0;
    isTweaking = sit = false;
    if (animator) animator->SetEnabled(true);
}

void BikeAnimatorController::DeInit() {
    if (animator) {
        animator->Rebind();
        animator->SetEnabled(false);
    }
    // With no animator, both per-frame hooks return early until the next Init.
    animator = nullptr;
    isTweaking = sit = false;
}

void BikeAnimatorController::OnFrame() {
    if (!animator || !bikeController) return;
    // The sit flag lets the routine start only once per ride.
    if (playerInteractionsManager && playerInteractionsManager->inVehicle && !sit) {
        StartRoutine(SitDown(animator));
        sit = true;
    }
    const BikeController& bike = *bikeController;
    // Maps steering from -1..1 to 0..1, so straight ahead is 0.5.
    animator->SetFloat("Steer", (bike.steerInput + 1) / 2);
    animator->SetInteger("Direction", static_cast<int>(bike.MotorInput));
    // At 90 km/h of a top 180 this gives 2.
    animator->SetFloat("Speed", bike.Speed * maxAnimatorSpid / bike.maxSpeed);
    animator->SetBool("Revers", bike.reversing);
}

Routine BikeAnimatorController::SitDown(Ref<Animator> target) {
    isTweaking = true;
    // Two frames longer than the bending, so that "Enter" comes after the skeleton swap.
    co_await Seconds{tweakingTimeout + 2 * Time::Delta()};
    if (!target) co_return;
    target->SetBool("Enter", true);
    co_await Seconds{TimeToSit};
    if (target) target->SetBool("Sit", true);
}

void BikeAnimatorController::OnAfterAnimation() {
    if (!isTweaking || !animator || !playerInteractionsManager) return;
    PlayerInteractionsManager& interactions = *playerInteractionsManager;
    tweakingTimer += Time::Delta();
    // Without both skeletons the bending is skipped, but the timer still runs on to the swap.
    if (interactions.SkeletonOfCharacter() && interactions.SkeletonInVehicle())
        PlayerInteractionsManager::TweakingSkeleton(*interactions.SkeletonOfCharacter(),
                                                    *interactions.SkeletonInVehicle(), tweakingTimer);
    if (tweakingTimer < tweakingTimeout) return;
    interactions.SwitchSkeletons(true, true);
    tweakingTimer = 0;
    isTweaking = false;
}

}  // namespace Game
