#include "game/camera/camera_manager.h"
#include "game/camera/input/controls.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/rope.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/sensors/water_sensor.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/session/debug_log.h"
#include "game/core/session/global_contants.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/robot/transformer.h"

namespace Game {
namespace {

/// The world stands still while he makes up his mind.
void ShowReviveOffer(bool shown) {
    PlayerDieManager::Instance()->Links.revivePanel->SetActive(shown);
    Time::SetScale(shown ? 0 : 1);
}

Ref<RagdollWakeUper> WakerOf(const Human& human) {
    return human.CurrentRagdoll() ? human.CurrentRagdoll()->GetInChildren<RagdollWakeUper>() : nullptr;
}

}  // namespace

void Player::OnDie(DamageType) {
    if (Dead) return;
    LogDebug("Died 1");
    ShowReviveOffer(true);
}

void Player::Revive() {
    // The grant stands him up, and only once the advert has paid; the world stays frozen meanwhile.
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    if (!adverts) return;
    GlobalContants->IsRevived = true;
    adverts->ShowRewarded();
}

void Player::GoDie() {
    ShowReviveOffer(false);
    OnDieAction(false);
}

void Player::OnDieAction(bool notDie) {
    if (notDie) return;
    // Being dead already, he counts as nobody's kill.
    Dead = true;
    if (PlayerInteractionsManager::HeroIsAboard()) {
        PlayerInteractionsManager::Instance()->DieInCar();
    } else {
        // The death below finds him dead already, so it tells nobody: his death is the death manager's news.
        Human::OnDie(DamageType::Energy);
        PlayerDieManager::Instance()->OnPlayerDie();
    }
    if (Transformer) Transformer->DeInit();
}

void Player::OnDieSpecific() {
    if (!CurrentRagdoll()) {
        ReplaceOnRagdoll(false, IsSwiming);
    } else if (const auto waker = WakerOf(*this)) {
        waker->DeInitRagdoll(true, false, false);
    }
}

void Player::ResetRagdoll() {
    if (const auto waker = WakerOf(*this)) waker->DeInitRagdoll(Dead, false, true);
}

void Player::Resurrect() {
    Human::Resurrect();
    // Revived where he lies, he must not be stood up a second time by the ragdoll.
    ResetRagdoll();
    ClearCurrentRagdoll();
    StopWalkingToVehicle();
    if (const auto vehicles = PlayerInteractionsManager::Instance()) {
        vehicles->MovePlayerToVehicle = false;
        vehicles->GetOutFromVehicle(false);
    }
    StopAllRoutines();
    RestoreBody();
    SetEnabled(true);
    Health.Setup();
    stats.stamina.Setup();
    CheckReloadOnWakeUp();
    RestoreCamera();
    if (const Ref<MiniMap> map = MiniMap::InstanceIfAny()) map->ResetTarget();
    if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny()) traffic->ResetTransformersSpawnTime();
    ResetMoveState();
    Controls::SetControlsSubPanel(ControlsType::Character, 0);
    if (Transformer) {
        // Revived where he fell, he has not been put away, and may still be folded.
        Transformer->DeInit();
        Transformer->Init(TransformerForm::Robot);
        // A robot that died folded has been left standing still.
        MainRigidbody()->SetKinematic(false);
        animController->ExitAnimEnd();
    }
}

void Player::RestoreBody() {
    Host().SetActive(true);
    Host().SetParent(nullptr);
    SetOnFoot(true);
    MainRigidbody()->SetVelocity(kZero);

    AnimationController& body = *animController;
    body.MainAnimator->SetEnabled(true);
    body.MainAnimator->Rebind();
    body.SetEnabled(true);
    if (body.rope) body.rope->Disable();
    body.Reset();
    body.ClimbEnd();
    body.ExitAnimEnd();
    weaponController->ShowWeapon();
    body.SurfaceSensor->Reset();
    body.ResetCollisionNormal();
}

void Player::RestoreCamera() {
    const Ref<CameraManager> rig = CameraManager::Instance();
    rig->SetCameraTarget(Host());
    rig->ResetCameraMode();
    if (!isDinoActive && !isDragonActive && !isHorseActive) rig->ActivateModeOnStart->SetCameraConfigMode("Default");
    rig->GetCurrentCameraMode()->Reset();
}

void Player::LostCurrentWeapon() { LogDebug("Need implement this function in weapon controlle"); }

}  // namespace Game
