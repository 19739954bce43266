#pragma once

#include "game/combat/weapons/ranged_weapon.h"

namespace Game {

/// Fires on the player's stamina, and never reloads.
class EnergyAmmoRangedWeapon : public RangedWeapon {
public:
    float EnergyPerShot = 1;

    void DeInit() override {}
    int AmmoInCartridgeCount() const override;
    int AmmoCount() const override { return AmmoInCartridgeCount(); }
    std::string AmmoCountText() const override { return std::to_string(AmmoCount()); }
    RangedAttackState GetRangedAttackState() override {
        return StateWithoutReloading().value_or(RangedAttackState::Idle);
    }
    void ChangeAmmo(int amount) override;
};

/// Spins its barrel up before it fires.
class MinigunRangedWeapon : public RangedWeapon {
public:
    Ref<Object> RotatedObject;    ///< The barrel.
    Ref<Object> RotationAxisY;    ///< It spins about this one's up axis; without one, about its own x axis.
    float RotateToShooting = 10;  ///< Degrees a physics step from which it fires.
    float CrankingCounter = 1;    ///< How many of those it gains or loses a second.

    void DeInit() override;
    RangedAttackState GetRangedAttackState() override;

private:
    void OnPhysicsStep() override;

    float currentRotateSpeed = 0;
};

}  // namespace Game
