#pragma once

#include "engine/audio/audio_source.h"
#include "game/character/attack_state.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Game {

class BaseNPC;
class SmartHumanoidWeaponController;

/// A pooled set of weapons for one NPC. Its two placeholders go into his hands while he holds it.
class WeaponForSmartHumanoidNPC : public Component {
public:
    Ref<Object> RightHandWeaponPlaceholder, LeftHandWeaponPlaceholder;

    void Init(BaseNPC& npc, SmartHumanoidWeaponController& controller);
    void DeInit();

private:
    void FirstUse();

    std::vector<Ref<Weapon>> weaponsInCase;
    std::vector<int> weaponsStartAmmo;  ///< Each gun's reserve when the set was first used.
    Ref<SmartHumanoidWeaponController> currentWeaponController;
    bool isSetUp = false;
};

/// A smart NPC's hands: which weapon he holds, what it allows him to do now, and the shot or blow when his animation
/// comes to it.
class SmartHumanoidWeaponController : public Component {
public:
    bool DebugLog = false;
    Ref<AudioSource> WeaponAudio;
    std::vector<Ref<Weapon>> Weapons;

    void Init(BaseNPC& npc);
    void DeInit();
    AttackState UpdateAttackState(bool attack);
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void ChangeWeapon(Ref<Weapon> weapon);
    bool CheckCurrentWeaponAmmoExist() const;
    void Attack(Ref<HitEntity> target);
    void AttackWithWeapon();
    void MeleeWeaponAttack(int meleeAttackState);
    void HideWeapon();
    void ShowWeapon();
    void CheckReloadOnWakeUp();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    /// `Ranged` with nothing in hand.
    WeaponArchetype CurrentArchetype() const;
    Ref<HitEntity> Owner() const { return controllerOwner; }

private:
    void OnEnable() override { CheckReloadOnWakeUp(); }
    void InitWeapon(Ref<Weapon> weapon);
    void DeInitWeapon();
    void PerformAttackEvent(Weapon& weapon);
    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction);
    void RechargeStartedEvent(Weapon& weapon);

    Ref<HitEntity> controllerOwner;
    Template usingWeapons;
    Ref<WeaponForSmartHumanoidNPC> currentInitedWeapons;
    Ref<Weapon> currentWeapon;
    AttackTargetParameters attackTargetParameters;
    AttackState attackState;
};

}  // namespace Game
