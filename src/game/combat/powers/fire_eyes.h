#pragma once

#include "game/combat/powers/laser_tracer.h"
#include "game/combat/weapons/ranged_weapon.h"

namespace Game {

/// A gun that fires from both eyes.
class FireEyes : public RangedWeapon {
public:
    Ref<Object> SecondMuzzle;
};

class FireEyesTracer : public LaserTracer {
private:
    void ShootLaser() override {
        LaserTracer::ShootLaser();
        LineFromMuzzle(*Get<FireEyes>()->SecondMuzzle, 1);
    }
};

}  // namespace Game
