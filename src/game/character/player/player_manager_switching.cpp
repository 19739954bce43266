/*
 * Swaps the hero in play for another and back. Both ways run the same course: DismissPlayer frees
 * the present hero from vehicle, props and ragdoll and hides him, TakeOver points the manager at
 * the newcomer and wires him to the camera, the screen and the missions, and SetUpCamera applies
 * the view. Player still names the one who leaves until TakeOver changes it.
 */
#include "game/camera/camera_manager.h"
#include "game/camera/collision/camera_collision.h"
#include "game/character/abilities/super_kick.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/character/player/player_setuper.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/missions/game_event_manager.h"
#include "game/vehicles/robot/transformer.h"

namespace Game {

// Finds the scene's hero first if that has not been done yet.
Ref<PlayerSetuperHelper> PlayerManager::GetDefaultHelper() {
    if (!DefaulPlayer) SetDefualtPlayer();
    return DefaulPlayer->Get<PlayerSetuperHelper>();
}

void PlayerManager::SwitchPlayer(Template newPlayer) {
    const Object& former = DismissPlayer();
    const PlayerSetuperHelper& helper = TakeOver(newPlayer.Instantiate(former.Position(), former.Rotation()));

    const Ref<CameraManager> rig = CameraManager::Instance();
    SetUpCamera(rig->GetCameraModeByType(helper.CameraModeType), helper.CollisionConfigName);
}

void PlayerManager::ResetPlayer() {
    if (PlayerIsDefault()) return;
    const Object& former = DismissPlayer();
    Object& hero = DefaulPlayer->Host();
    hero.SetPose(former.Position(), LookRotation(former.Forward()));
    hero.SetActive(true);
    // Has to precede TakeOver, whose call to PlayerRagdoll would otherwise make a second ragdoll
    // for him.
    playerRagdollInstance = defaultRagdollInstance;
    TakeOver(hero);
    SetUpCamera(defaulCameraMode, "Default");
}

Object& PlayerManager::DismissPlayer() {
    const Ref<Transformer> robot = Player->Transformer;
    if (robot && robot->currentForm == TransformerForm::Car) robot->ResetToRobotForm();
    if (PlayerInteractionsManager::HeroIsAboard()) PlayerInteractionsManager::Instance()->InstantExitVehicle();
    if (const auto weapons = WeaponManager::Instance()) weapons->ResetShootSFX();
    CharacterPropsController::GetOff();
    Player->ResetRagdoll();
    // Emptied so that PlayerRagdoll makes one for the next hero instead of handing out this one.
    const Ref<Object> ragdoll = std::exchange(playerRagdollInstance, nullptr);
    for (const Ref<Object>& part : {Ref(&Player->Host()), ragdoll}) {
        if (!part) continue;
        part->SetActive(false);
        // The default hero is merely hidden, since ResetPlayer needs him again.
        if (!PlayerIsDefault()) part->Destroy();
    }
    return Player->Host();
}

PlayerSetuperHelper& PlayerManager::TakeOver(Object& hero) {
    Player = hero.Get<Game::Player>();
    AnimationController = hero.Get<Game::AnimationController>();
    CurrentStuffHelper = hero.GetInChildren<StuffHelper>(Inactive::Include);
    // Makes the ragdoll from the hero just set in Player, so it cannot come earlier.
    PlayerRagdoll();

    PlayerSetuperHelper& helper = *hero.Get<PlayerSetuperHelper>();
    PlayerSetuper::SetUpManagers(helper);
    PlayerSetuper::SetUpUI(helper, *GetDefaultHelper());
    // Started after he has received his displays and buttons from SetUpUI.
    hero.Get<PlayerInitializer>()->Initialaize();
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->RefreshQwestArrow();
    if (const auto kick = DefaulPlayer->GetInChildren<SuperKick>(Inactive::Include)) kick->Reset();
    return helper;
}

void PlayerManager::SetUpCamera(Ref<CameraMode> mode, const std::string& collisionConfig) {
    const Ref<CameraManager> rig = CameraManager::Instance();
    rig->ActivateModeOnStart = mode;
    CameraCollision::Instance()->SetCollisionConfig(collisionConfig);
    // Comes last, when the mode and the collision rules are both in place.
    rig->ResetCameraMode();
}

}  // namespace Game
