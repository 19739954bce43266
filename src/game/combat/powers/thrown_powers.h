#pragma once

#include "game/combat/powers/power_weapon.h"

namespace Game {

/// Ends at the first ground, prop, vehicle or character that its trigger touches, and hurts that if it can.
class ThrownPower : public PowerWeapon {
protected:
    explicit ThrownPower(DamageType type) : type(type) {}

private:
    void OnTriggerEnter(Collider& other) override;

    DamageType type;
    bool isSpent = false;
};

class BallonThrowController : public ThrownPower {
public:
    BallonThrowController() : ThrownPower(DamageType::Ballon) {}
};

class NetThrowController : public ThrownPower {
public:
    NetThrowController() : ThrownPower(DamageType::Net) {}
};

class BubbleThrowController : public ThrownPower {
public:
    BubbleThrowController() : ThrownPower(DamageType::Bubble) {}
};

}  // namespace Game
