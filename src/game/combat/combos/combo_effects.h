#pragma once

#include "game/character/defence.h"
#include "game/combat/combos/base_buff.h"

namespace Game {

class AnimationController;
class Player;
class Weapon;

/// Heals a share of his health at once, more for a longer combo.
class HPRegenCombo : public BaseComboEffect {
public:
    float PerKillHPRegen = 0.05f;       ///< Share of his health for every kill of the combo.
    float MaxAdditionalHPRegen = 0.5f;  ///< The most that one kill heals.

    void StartEffect(const ComboInfo& info) override;
    void StopEffect(const ComboInfo&) override {}
    void StopEffect() override {}

private:
    void OnStart() override;

    Ref<Player> player;
};

/// Adds a share of the last victim's experience.
class ExperienceBurstCombo : public BaseComboEffect {
public:
    float PerKillExpMult = 0.05f;       ///< Share of the victim's experience for every kill of the combo.
    float MaxAdditionalExpMult = 1.0f;  ///< The most that one kill adds.

    void StartEffect(const ComboInfo& info) override;
    void StopEffect(const ComboInfo&) override {}
    void StopEffect() override {}
};

/// The linked weapon hits harder with every stack.
class DamageBurstCombo : public BaseComboEffect {
public:
    float DamagePercentPerStack = 10;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    Ref<Weapon> linkedWeapon;
    float originalDamage = 0;
    bool holdsDamage = false;
};

/// Each stack adds these values to his defence against their kinds of damage.
class DefenceBurstCombo : public BaseComboEffect {
public:
    Defence DefencePerStack;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    Defence originalDefence;
    Ref<Player> player;
    bool holdsDefence = false;
};

/// He runs, jumps and climbs faster with every stack.
class SpeedBurstCombo : public BaseComboEffect {
public:
    float SpeedPercentPerStack = 10;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    Ref<AnimationController> animationController;
    Vec2 originalSpeedMults{1, 1};
    float originalAirSpeed = 0;
    float originalClimbeSpeed = 0;
    bool holdsSpeed = false;
};

/// Neither impacts nor blasts knock him over while it lasts.
class ImuneToFallCombo : public BaseComboEffect {
public:
    bool CollisionInvul = true;
    bool ExplosionInvul = true;

private:
    void OnStart() override;
    void AddStackEffect() override;
    void ClearStacksEffects() override;

    Ref<Player> player;
    bool holdsCollision = false, holdsExplosion = false;
};

/// Only a look: it marks the end of a combo, usually as a finisher.
class EnrageCombo : public BaseComboEffect {};

}  // namespace Game
