#pragma once

#include "game/combat/weapons/weapon_set.h"

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game {

class GameItemWeapon;
class RangedWeapon;

enum class AttackMethod { None = -1, Attack, AttackByDirection, AttackEntity };

struct AttackTargetParameters {
    Game::AttackMethod AttackMethod = AttackMethod::None;
    Ref<HitEntity> Victim;
    Vec3 Direction;
};

/// A fighter's weapons. An attack has two halves: `Attack` only notes the target, and the animation calls
/// `AttackWithWeapon` or `MeleeWeaponAttack` when its moment comes.
class WeaponController : public Component {
public:
    Ref<Engine::AudioSource> AudioSource;
    Ref<HitEntity> Owner;
    Ref<Ui::Text> AmmoText;
    Ref<Ui::Image> WeaponImage;
    std::vector<Ref<Weapon>> Weapons;  ///< For fighters who carry a plain list instead of slots.
    Game::WeaponSet WeaponSet;

    void Initialization();
    /// Before leaving the city, so that the loaded bullets are saved too.
    void Deinitialization();

    Ref<Weapon> CurrentWeapon() const { return currentWeapon; }
    /// Empty when he holds another kind.
    Ref<RangedWeapon> CurrentRangedWeapon() const;
    bool CheckIsThisWeaponControllerWeapon(const Weapon& weapon) const { return currentWeapon == &weapon; }

    void Attack();
    void Attack(Ref<HitEntity> victim);
    void Attack(Vec3 direction);
    /// Repeats the last request until there is another.
    void AttackWithWeapon();
    void MeleeWeaponAttack(int attackState);

    // Aiming asks nothing of a weapon: the animator does it all.
    void Aim() {}
    void Hold() {}

    void HideWeapon() { SetWeaponShown(false); }
    void ShowWeapon() { SetWeaponShown(true); }
    /// Finishes a reload that ended with the weapon's routines.
    void CheckReloadOnWakeUp();
    void UpdatePlayerStats();
    void UpdateAmmoText();
    void UpdateAmmoText(const RangedWeapon& weapon);

    // weapon_controller_slots.cpp
    /// Returns the ID of the item that was there, 0 for none, or -1 when it is refused. A temporary weapon has endless
    /// ammunition and is not saved.
    int EquipWeapon(const GameItemWeapon& item, int slotIndex, bool temporary);
    void UnEquipWeapon(int slotIndex);
    /// An empty slot gives the fists.
    void ChooseSlot(int slotIndex);
    void ActivateFists();
    bool WeaponSlotIsEmpty(int slotIndex) const { return WeaponSet.SlotIsEmpty(slotIndex); }
    static WeaponSlotTypes GetTargetSlot(const Weapon& weapon);
    void LockWeponSet() { WeaponSet.Locked = true; }
    void UnlockWeponSet() { WeaponSet.Locked = false; }

    // weapon_controller_list.cpp
    void SwitchWeapon(bool right);
    void InitWeapon(int index);
    // These two make it current without binding it.
    void GetWeapon(int index);
    void GetWeapon(std::string_view name);
    /// The first listed one of that kind that can attack.
    bool ActivateWeaponByType(WeaponArchetype archetype);
    void AddWeaponInList(Weapon& weapon);
    void RemoveWeaponFromList(Weapon& weapon);

private:
    void TakeUp(Ref<Weapon> weapon);
    void InitWeapon();
    void DeInitWeapon(Ref<Weapon> weapon);
    void SetWeaponShown(bool shown);
    void OnExitInMenu();
    void PerformAttackEvent(Weapon& weapon);
    void AmmoChanged(Weapon& weapon);
    void RechargeStarted(Weapon& weapon);
    void InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos, Vec3 hitVector,
                            float defenceReduction);

    bool CanChange(int slotIndex) const { return !WeaponSet.Locked && WeaponSet.HasSlot(slotIndex); }
    /// Returns the item ID that the loadout had for it.
    int Restock(int slotIndex, Template prefab, int itemId);

    Ref<Weapon> currentWeapon;
    int currentSlotIndex = 0;
    int currentWeaponIndex = 0;
    AttackTargetParameters attackTargetParameters;
    Ref<Player> player;  ///< Empty on anyone else.
    float meleeWeaponDamageMultipler = 1;
};

}  // namespace Game
