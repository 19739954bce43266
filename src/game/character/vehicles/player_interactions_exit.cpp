/*
 * Takes the hero out of his vehicle and gives him back the camera, controls, buttons and map.
 * GetOutFromVehicle chooses the way by water, kind and speed, InstantExitVehicle drops him on the
 * spot, and DieInCar uses one of the two before it makes a body of him. Both exits note the
 * driving camera mode before resetting it, because KeepInSight compares the two, and both end in
 * MarkOnFoot. LastDrivableVehicle stays set afterwards, and DieInCar relies on that.
 */
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/audio/radio_manager.h"
#include "game/core/session/debug_log.h"
#include "game/missions/game_event_manager.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/helicopter/drivable_helicopter.h"
#include "game/vehicles/vehicle_controller.h"

namespace Game {
namespace {

using enum VehicleType;

// Seconds.
constexpr float JumpOutFromCarAnimationLenght = 1.05f;
constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;

/// The first view on foot shows him, not the body that he has just left.
void KeepInSight(CameraManager& rig, const Ref<CameraMode>& driving, const DrivableVehicle& vehicle,
                 const Object& hero) {
    constexpr float kChest = 1;  ///< Metres above his feet.
    // The switch started the mode on the vehicle, which was still its target then; and a vehicle that is driven
    // with the on-foot view (a mech) leaves no switch at all.
    const Ref<CameraMode> mode = rig.GetCurrentCameraMode();
    mode->Init();
    if (mode == driving) mode->Reset();
    // Whichever way the driving view looked, it may look at him across the body.
    mode->TurnBehindTarget();
    // A glide from the driving view could look at him through the body.
    if (vehicle.Hides(rig.SorelCamera->Position(), hero.Position() + kUp * kChest)) rig.SkipTransition();
}

}  // namespace

// Does nothing when he is not aboard or is still gliding to the enter point.
void PlayerInteractionsManager::GetOutFromVehicle(bool isRaggdol) {
    if (!IsPossibleGetOut()) return;
    // A tank or mech has hidden his model; for other kinds this changes nothing.
    Player()->rootModel->SetActive(true);
    if (LastDrivableVehicle->DeepInWater) {
        Player()->GetInOutVehicle(false, false, *LastDrivableVehicle, true);
        Player()->ResetRotation();
    } else {
        LeaveByKind(isRaggdol);
    }
    const Ref<CameraManager> rig = CameraManager::Instance();
    // Has to be read before the reset, or there would be nothing to compare the new mode with.
    const Ref<CameraMode> driving = rig->GetCurrentCameraMode();
    rig->ResetCameraMode();
    // Thrown off, he lies as a ragdoll already, and the view is the one for a body on the ground.
    const bool thrown = isRaggdol && Player()->CurrentRagdoll() && rig->CameraTarget == Player()->GetRagdollHips();
    rig->GetCurrentCameraMode()->SetCameraConfigMode(thrown ? "Ragdoll" : "Default");
    // After a crash the camera keeps the target it has, which for a thrown rider is his ragdoll's
    // hips.
    if (!isRaggdol) {
        rig->SetCameraTarget(Player()->Host());
        KeepInSight(*rig, driving, *LastDrivableVehicle, Player()->Host());
    }
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    LastDrivableVehicle->GetOut();
    // The get-in button is offered again only for a vehicle that can still be entered, and only
    // after the wait.
    if (IsAbleToInteractWithVehicle()) SwitchInOutVehicleButtons(true, false, true);
    MarkOnFoot();
}

// A car has its own rules. A helicopter is recognised by its class, and only one in the air is
// jumped from; on the ground he leaves it by the common way at the end.
void PlayerInteractionsManager::LeaveByKind(bool isRaggdol) {
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (Kind() == Car) return LeaveCar();
    const auto* helicopter = dynamic_cast<const DrivableHelicopter*>(&vehicle);
    if (helicopter && !helicopter->IsGrounded()) {
        return Player()->JumpOutFromVehicle({.animationTimeLength = JumpOutFromHelicopterAnimationLenght,
                                             .jumpInAir = true,
                                             .revertYRotateOnFinish = true},
                                            vehicle);
    }
    // He takes his bones back from the bicycle's animator before he gets off.
    if (Kind() == Bicycle) SwitchSkeletons(false, true);
    if (Kind() == Motorbike) {
        LogDebug("Motor Bike Out");
        Player()->ResetRotation();
        vehicle.StopVehicle();
    }
    // Only a motorbike crash sets the last argument; a bicycle passes false even when `isRaggdol`
    // is set.
    Player()->GetInOutVehicle(false, false, vehicle, Kind() == Motorbike && isRaggdol);
}

void PlayerInteractionsManager::LeaveCar() {
    constexpr float kTooFastToStop = 100;  ///< Kilometres an hour.
    DrivableVehicle& car = *LastDrivableVehicle;
    // At 120 with an exit animation he jumps and ends as a ragdoll. At 99, or at 120 without the
    // animation, the car is stopped and he gets out.
    if (car.Speed() >= kTooFastToStop && car.HasExitAnimation()) {
        return Player()->JumpOutFromVehicle(
            {.animationTimeLength = JumpOutFromCarAnimationLenght, .isReplaceOnRagdoll = true}, car);
    }
    // Asked before the car is stopped, so the answer concerns the car as it was driven. No
    // controller counts as a crash.
    const bool crash = !car.controller || !car.controller->EnabledToExit();
    if (car.controller) car.controller->StopVehicle(true);
    Player()->GetInOutVehicle(false, false, car, crash);
    Player()->ResetRotation();
}

// Unlike GetOutFromVehicle it has no check of its own, so it works in the middle of a glide too.
void PlayerInteractionsManager::InstantExitVehicle() {
    Game::Player& hero = *Player();
    // The vehicle he is parented to wins over the remembered one. This has to come before he is
    // detached below.
    if (const auto around = hero.Host().GetInParents<DrivableVehicle>()) LastDrivableVehicle = around;
    DrivableVehicle& vehicle = *LastDrivableVehicle;
    if (vehicle.controller) vehicle.controller->StopVehicle(true);
    hero.Host().SetParent(nullptr);
    SwitchSkeletons(false, true);
    hero.rootModel->SetActive(true);
    hero.GetInOutVehicle(false, false, vehicle, false);
    hero.ResetRotation();
    const Ref<CameraManager> rig = CameraManager::Instance();
    const Ref<CameraMode> driving = rig->GetCurrentCameraMode();
    rig->ResetCameraMode();
    rig->SetCameraTarget(hero.Host());
    KeepInSight(*rig, driving, vehicle, hero.Host());
    Controls::SetControlsByType(ControlsType::Character);
    vehicle.GetOut();
    MarkOnFoot();
}

// Puts only buttons and the on-foot state right; he is not moved and the camera is left alone.
void PlayerInteractionsManager::ResetGetInOutButtons() {
    SwitchInOutVehicleButtons(true, false, true);
    MarkOnFoot();
}

// Every way out ends here. With `inVehicle` cleared, SlowUpdate looks for nearby vehicles again,
// and `outFromCar` makes the next button change wait.
void PlayerInteractionsManager::MarkOnFoot() {
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (radio) radio->DisableRadio();
    Player()->ReleaseDriverStatus();
    outFromCar = true;
    inVehicle = sitInVehicle = MovePlayerToVehicle = false;
    if (const Ref<MiniMap> map = MiniMap::InstanceIfAny()) map->ResetTarget();
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->RefreshQwestArrow();
}

void PlayerInteractionsManager::DieInCar() {
    if (!inVehicle) return;
    Game::Player& hero = *Player();
    PlayerDieManager::Instance()->dieInCar = true;
    PlayerDieManager::Instance()->OnPlayerDie();
    // GetOutFromVehicle refuses during a glide, so a hero killed while still getting in would
    // otherwise stay aboard.
    MovePlayerToVehicle = false;
    hero.IsTransformer ? InstantExitVehicle() : GetOutFromVehicle(false);
    // Only now, since leaving resets the camera.
    CameraManager::Instance()->SetMode(Modes::Type::Dead);
    // These leave no ragdoll. Kind() still works here because leaving keeps LastDrivableVehicle.
    if (hero.IsTransformer || Kind() == Tank || Kind() == Mech) return;
    if (Kind() == Car) {
        // Without an exit animation the length is 0 instead of 1.05 seconds.
        const float length = LastDrivableVehicle->HasExitAnimation() ? JumpOutFromCarAnimationLenght : 0;
        return hero.JumpOutFromVehicle({.canWakeUp = false, .animationTimeLength = length, .isReplaceOnRagdoll = true},
                                       *LastDrivableVehicle);
    }
    // From the other kinds he falls at once, detached first so that he no longer hangs on the
    // vehicle.
    hero.Host().SetParent(nullptr);
    hero.ReplaceOnRagdoll(false, false);
}

}  // namespace Game
