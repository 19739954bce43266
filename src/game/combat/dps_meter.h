#pragma once

#include "game/character/hit_entity.h"

namespace Game {

/// A training dummy. From its first hit on it logs the damage of each period, and takes none.
class DPSMeter : public HitEntity {
public:
    float time = 10;  ///< Seconds in a period.

    void OnHit(DamageType, Ref<HitEntity>, float damage, Vec3 = kZero, Vec3 = kZero, float = 0) override {
        curDmg += damage;
        TimerStarted = true;
    }

private:
    void OnPhysicsStep() override {
        if (!TimerStarted) return;
        timer += Time::kPhysicsStep;
        if (timer < time) return;
        Log::Info("Total damage: {0} DPS: {1}", curDmg, curDmg / time);
        curDmg = timer = 0;
    }

    float curDmg = 0;
    float timer = 0;
    bool TimerStarted = false;
};

}  // namespace Game
