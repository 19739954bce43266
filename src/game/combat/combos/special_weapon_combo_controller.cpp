/*
 * Turns combo events into buffs. OnStart subscribes OnCombo to one of the combo manager's two
 * events. OnCombo drops combos that are blocked or not the hero's, updates the meter and starts
 * the effects whose threshold is reached. A finisher stops the running effects and blocks further
 * combos through DisallowCombo, until AutoAllowCombo, run at each frame, finds the time over. The
 * block lives in comboAllowed and stopCDTime, which the event and frame paths share.
 */
#include "game/combat/combos/special_weapon_combo_controller.h"

#include <boost/describe/enum_to_string.hpp>

#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Game {
namespace {

// A controller blocked in OnStart for want of a weapon keeps this value in stopCDTime, so
// AutoAllowCombo does not lift that block.
constexpr float kNoBlock = 0;

std::string NameOf(WeaponNameList weapon) { return boost::describe::enum_to_string(weapon, ""); }

}  // namespace

void SpecialWeaponComboController::OnStart() {
    if (const Ref<ComboManager> manager = ComboManager::InstanceIfAny()) {
        ComboDelegate& combos = WeaponDependent ? manager->WeaponComboEvent : manager->OverallComboEvent;
        combos.Add(this, &SpecialWeaponComboController::OnCombo);
    }
    if (WeaponDependent && !LinkedWeapon) LinkedWeapon = Get<Weapon>();
    if (WeaponDependent && !LinkedWeapon) {
        comboAllowed = false;
        if (DebugLog) Log::Error("Не выставленно комбо-оружие! Комбо заблокированно!");
    }
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::InstanceIfAny())
        deaths->PlayerDiedEvent.Add(this, [this](float) { OnPlayerDie(); });
    // Every controller listens: each must stop its own effects when he gets in or out.
    if (const Ref<PlayerManager> players = PlayerManager::InstanceIfAny()) player = players->Player;
    if (player) player->PlayerGetInOutVehicleEvent.Add(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
}

void SpecialWeaponComboController::OnDestroy() {
    if (player) player->PlayerGetInOutVehicleEvent.Remove(this, &SpecialWeaponComboController::OnPlayerEnterVehicle);
}

void SpecialWeaponComboController::OnCombo(const ComboInfo& info) {
    if (!comboAllowed) return;
    if (WeaponDependent && !IsHerosWeapon(info)) return;
    // The meter follows each accepted combo, also one that is still below every threshold.
    if (const Ref<ComboManager> manager = ComboManager::InstanceIfAny())
        manager->UpdateComboMeter(info.ComboMultiplier, MeterName(info), false);
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        // Thresholds are minimums, not exact matches: with triggers at 3 and 5, a multiplier of 4
        // starts the first again, and 5 starts both.
        if (trigger.ComboTriggerMultiplier > info.ComboMultiplier) continue;
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
            if (!effect) continue;
            if (effect->IsFinisher) {
                // Stopping must come before StartEffect below, or the finisher would stop itself.
                StopAllEffects();
                DisallowCombo(effect->EffectDuration);
            }
            effect->StartEffect(info);
        }
    }
}

bool SpecialWeaponComboController::IsHerosWeapon(const ComboInfo& info) const {
    if (!LinkedWeapon || info.WeaponNameInList != LinkedWeapon->WeaponNameInList) return false;
    // Others carry guns of the same kind; their copies must not share in his combos.
    const Ref<HitEntity> owner = LinkedWeapon->WeaponOwner();
    // A weapon without an owner counts as his.
    return !owner || owner == player;
}

std::string SpecialWeaponComboController::MeterName(const ComboInfo& info) const {
    // LinkedWeapon needs no check here, because OnCombo has already passed IsHerosWeapon, which
    // refuses an empty one.
    if (WeaponDependent)
        return LinkedWeapon->Name.empty() ? NameOf(LinkedWeapon->WeaponNameInList) : LinkedWeapon->Name;
    // Kills with the weapon in his hands go by its own name; those of powers by theirs.
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<WeaponController> weapons = players ? players->WeaponController() : nullptr;
    const Ref<Weapon> held = weapons ? weapons->CurrentWeapon() : nullptr;
    if (held && held->WeaponNameInList == info.WeaponNameInList && !held->Name.empty()) return held->Name;
    return NameOf(info.WeaponNameInList);
}

void SpecialWeaponComboController::StopAllEffects() {
    for (const ComboEffectTrigger& trigger : comboEffectTriggers) {
        for (const Ref<BaseComboEffect>& effect : trigger.ComboEffects) {
            if (effect) effect->StopEffect();
        }
    }
}

void SpecialWeaponComboController::DisallowCombo(float seconds) {
    // A second call replaces the end time and does not add to it: 8 seconds asked for at 100 end
    // at 108, whatever was set before.
    stopCDTime = Time::Now() + seconds;
    comboAllowed = false;
}

void SpecialWeaponComboController::AutoAllowCombo() {
    if (stopCDTime == kNoBlock || Time::Now() < stopCDTime) return;
    // Clearing the time makes the reset below run once for each block, not at every later frame.
    stopCDTime = kNoBlock;
    comboAllowed = true;
    if (const Ref<ComboManager> manager = ComboManager::InstanceIfAny()) {
        manager->ResetWeaponCombo();
        manager->UpdateComboMeter(0, "", true);
    }
}

void CombosPlaceholder::OnStart() {
    if (const Ref<ComboManager> manager = ComboManager::InstanceIfAny()) Host().SetParent(manager->Host());
}

}  // namespace Game
