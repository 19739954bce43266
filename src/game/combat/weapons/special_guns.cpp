/*
 * Changes how two guns decide that they can fire. One counts its shots from the player's stamina;
 * the other answers Idle until repeated state queries have spun its barrel past a threshold.
 */
#include "game/combat/weapons/special_guns.h"

#include "game/character/player/player.h"

namespace Game {

int EnergyAmmoRangedWeapon::AmmoInCartridgeCount() const {
    return player ? static_cast<int>(player->stats.stamina.Current / EnergyPerShot) : ammoInCartridgeCount;
}

void EnergyAmmoRangedWeapon::ChangeAmmo(int amount) {
    if (player && amount < 0) {
        player->stats.stamina.Change(-EnergyPerShot);
    } else {
        ammoInCartridgeCount += amount;
    }
    Raise(AmmoChangedEvent);
}

void MinigunRangedWeapon::DeInit() {
    RangedWeapon::DeInit();
    currentRotateSpeed = 0;
}

RangedAttackState MinigunRangedWeapon::GetRangedAttackState() {
    if (currentRotateSpeed > RotateToShooting) return RangedWeapon::GetRangedAttackState();
    // At a gain of 1 a second, a threshold of 10 takes about ten seconds of querying every frame.
    currentRotateSpeed += Time::Delta() * CrankingCounter;
    // Renewed while spinning up, which holds off the slowdown in OnPhysicsStep.
    LastGetStateTime = lastAttackTime = Time::Now();
    return RangedAttackState::Idle;
}

void MinigunRangedWeapon::OnPhysicsStep() {
    constexpr float kCoastTime = 1;  ///< Seconds.
    if (currentRotateSpeed <= 0) return;
    const Vec3 axis = RotationAxisY ? RotationAxisY->Up() : RotatedObject->Right();
    RotatedObject->RotateAround(RotatedObject->Position(), axis, currentRotateSpeed);
    // With an AttackDelay of 0.1 the barrel slows from 1.1 seconds after the last attack.
    if (Time::Now() - lastAttackTime > AttackDelay + kCoastTime) currentRotateSpeed -= Time::Delta() * CrankingCounter;
}

}  // namespace Game
