#pragma once

#include "game/character/hit_entity.h"

namespace Game {

class DummyDriver;
class Player;

/// What shots and blasts hit in place of whoever sits at a wheel.
class DriverStatus : public HitEntity {
public:
    bool IsPlayer = false;
    bool InArmoredVehicle = false;

    void Init(Object& driver, bool vulnerable);
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override;

private:
    void OnDie(DamageType damageType) override;

    Ref<Player> playerScript;
    Ref<DummyDriver> dummyDriver;
};

}  // namespace Game
