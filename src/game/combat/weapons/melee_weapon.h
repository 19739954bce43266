#pragma once

#include "game/character/attack_state.h"
#include "game/combat/weapons/weapon.h"

namespace Game {

class MeleeWeapon;

/// The part of a weapon or limb that hurts. While on, it hits each victim once.
class MeleeDamageTrigger : public Component {
public:
    float Damage = 0;  ///< The weapon's.

    void Init(MeleeWeapon& weapon);
    /// Switching it on begins a new swing.
    void SetAttackStatus(bool on);

private:
    void OnTriggerEnter(Collider& other) override;
    bool CanHit(HitEntity& victim) const;

    Ref<Collider> DamageTrigger;
    Ref<HitEntity> owner;
    Ref<MeleeWeapon> parentWeapon;
    std::vector<Ref<HitEntity>> hitedObjectsList;
};

/// Hurts through triggers that are on only during the striking part of an animation.
class MeleeWeapon : public Weapon {
public:
    struct MeleeAnim {
        MeleeAttackState AnimationState = MeleeAttackState::None;
        Ref<MeleeDamageTrigger> DamageTrigger;
        float AnimationLength = 0;  ///< Seconds.
    };

    MeleeWeapon() { Archetype = WeaponArchetype::Melee; }

    MeleeWeaponType MeleeType = MeleeWeaponType::Hand;
    std::vector<MeleeAnim> MeleeAnimations;

    void Init() override;
    void DeInit() override { DamageTriggerActivator(false); }
    void Attack(Ref<HitEntity>) override {}
    void Attack(Ref<HitEntity>, Vec3) override {}
    void Attack(Ref<HitEntity>, Ref<HitEntity>) override {}

    /// The blow to play next, at random.
    MeleeAttackState GetMeleeAttackState() const;
    /// That blow's animation has begun.
    void MeleeAttack(int attackState);
    void SetDamage(float damage);
    /// The speed only ever rises.
    void UpdateStats(const Player& wielder);
    /// Shows or hides the triggers' objects, and leaves the triggers off.
    void DamageTriggerActivator(bool active);

private:
    void OnStart() override;
    /// The routine that would have ended the swing dies with the object.
    void OnDisable() override { SwitchTriggersOff(); }
    void SetUpOnce();
    void UpdateDelay(float speed);
    void SwitchTriggersOff();
    Routine SwitchAfter(float seconds, Ref<MeleeDamageTrigger> trigger, bool on);

    bool isSetUp = false;
    float meleeWeaponPlayerAttackSpeed = 1;
    // Seconds at a speed of 1.
    float baseDelay = 0;
    std::vector<float> animationsLength;
};

}  // namespace Game
