/*
 * Finds the scene's hero at creation and answers questions about whoever plays the part now.
 * SetDefualtPlayer fills the current and the default references with the same hero; a later switch
 * changes the current ones, and the default ones serve to bring him back. The sight and target
 * queries read the current hero on each call and need one to be set.
 */
#include "game/character/player/player_manager.h"

#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/sensors/water_sensor.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/population/driver_status.h"

namespace Game {

void PlayerInitializer::Initialaize() {
    Get<AnimationController>()->Initialization();
    Get<WeaponController>()->Initialization();
    Get<Player>()->Initialization(true);
    GetInChildren<SurfaceSensor>()->Init();
}

void PlayerManager::OnCreate() {
    ReplaceInstance();
    SetDefualtPlayer();
}

void PlayerManager::SetDefualtPlayer() {
    Player = DefaulPlayer = Scenes::Find<Game::Player>();
    AnimationController = DefaulAnimationController = Player->Get<Game::AnimationController>();
    CurrentStuffHelper = DefaultStuffHelper = Player->GetInChildren<StuffHelper>(Inactive::Include);
    // Kept apart because a switch empties playerRagdollInstance, and ResetPlayer puts this one
    // back.
    defaultRagdollInstance = PlayerRagdoll();
    if (defaultRagdollInstance && DefaultStuffHelper) {
        DefaultRagdollStuffHelper = defaultRagdollInstance->GetInChildren<StuffHelper>(Inactive::Include);
        if (DefaultRagdollStuffHelper)
            DefaultRagdollStuffHelper->DefaultClotheses = DefaultStuffHelper->DefaultClotheses;
    }
    Player->Get<PlayerInitializer>()->Initialaize();
    // SetUpCamera overwrites ActivateModeOnStart, so the scene's own mode is saved for
    // ResetPlayer.
    defaulCameraMode = CameraManager::Instance()->ActivateModeOnStart;
}

// The driver status comes first, while he has one; then the HitEntity of his ragdoll, if there is
// one; and last the hero himself.
Ref<HitEntity> PlayerManager::PlayerAsTarget() const {
    if (Player->InitiatedDriverStatus) return Player->InitiatedDriverStatus;
    const Ref<HitEntity> fallen =
        Player->CurrentRagdoll() ? Player->CurrentRagdoll()->GetInChildren<HitEntity>() : nullptr;
    return fallen ? fallen : Ref<HitEntity>(Player);
}

Ref<Object> PlayerManager::PlayerRagdoll() {
    if (!playerRagdollInstance && Player->Ragdoll) {
        playerRagdollInstance = Player->Ragdoll.Instantiate();
        playerRagdollInstance->SetActive(false);
    }
    return playerRagdollInstance;
}

Ref<WeaponController> PlayerManager::WeaponController() const {
    return Player ? Player->Get<Game::WeaponController>() : nullptr;
}

Ref<WeaponController> PlayerManager::DefaultWeaponController() const {
    return DefaulPlayer ? DefaulPlayer->Get<Game::WeaponController>() : nullptr;
}

bool PlayerManager::WeaponIsRecharging() const {
    const Ref<RangedWeapon> gun = WeaponController()->CurrentRangedWeapon();
    return gun && gun->IsRecharging;
}

bool PlayerManager::IsGettingInOrOut() const { return AnimationController->IsGettingInOrOut(); }

bool PlayerManager::OnPlayerSignline(const Object& target) const {
    return !Physics::Linecast(Player->Position(), target.Position(), PlayerSignlineMask);
}

// The ray is cut at maxDistance: for a target 80 metres off and a limit of 50, the first 50 metres
// are tested, so true does not mean that the target is within that distance.
bool PlayerManager::OnPlayerSignline(const HitEntity& target, float maxDistance) const {
    const Vec3 from = Player->Position() + Player->NPCShootVectorOffset();
    const Vec3 to = target.Position() + target.NPCShootVectorOffset();
    return !Physics::Raycast(from, to - from, std::min(Distance(from, to), maxDistance), PlayerSignlineMask);
}

}  // namespace Game
