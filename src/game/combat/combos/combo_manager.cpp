/*
 * Counts the player's kills as long as each follows the last within a time window, both overall
 * and for a single weapon. EntityManager's kill event leads to ComboCount(), which updates the two
 * counts and sends them to the listeners. OnFrame() watches the window, resets the counts when it
 * has run out and moves the slider. An empty previousWeapon means that no run is open, and both
 * resets rely on it.
 */
#include "game/combat/combos/combo_manager.h"

#include <boost/describe/enum_to_string.hpp>

#include "engine/ui/controls/slider.h"
#include "engine/ui/text.h"
#include "game/character/entity_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/quality/quality_manager.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

/// A crowd of this many walkers gives a window of a second; fewer give longer ones.
constexpr int kWalkerSeconds = 90;
// Seconds; with no more than this left, the meter counts as run out.
constexpr float kMeterEmpty = 0.001f;

}  // namespace

void ComboManager::OnStart() {
    if (DebugLog) Log::Info("Combo manager started");
    EntityManager::Instance()->PlayerKillEvent.Add(this, &ComboManager::ComboCount);
    // The event's number is not needed; a death ends both combos.
    if (const Ref<PlayerDieManager> deaths = PlayerDieManager::InstanceIfAny())
        deaths->PlayerDiedEvent.Add(this, [this](float) { OnPlayerDie(); });
    if (const Ref<PlayerManager> players = PlayerManager::InstanceIfAny()) {
        player = players->Player;
        weaponController = players->WeaponController();
    }
    CalculateMaxTime();
    if (HasMeter()) {
        ShowMeter(false);
    } else {
        Log::Warning("Some components of ComboManager was NOT be seted. It's may cause some problems.");
    }
}

void ComboManager::CalculateMaxTime() {
    // The division drops the remainder: 40 walkers give 2 seconds, not 2.25, before the multiplier
    // is applied. The result replaces the configured window.
    if (AutoСalculateMaxTime) {
        // Whole seconds, as the crowd's size divides them.
        MaxTimeBetweenKills =
            AutoCalculateMult * static_cast<float>(kWalkerSeconds / QualityManager::CountPedestrians());
    }
    // Counting and the slider use this copy, so a change to the public field after the start has
    // no effect on them.
    maxTimeBetweenKills = MaxTimeBetweenKills;
}

void ComboManager::ComboCount(HitEntity& victim) {
    // A destroyed vehicle neither counts nor renews the window.
    if (dynamic_cast<VehicleStatus*>(&victim)) return;
    const float now = Time::Now();
    // With no run open, the first kill counts however long ago the last one was.
    if (now - previousKillTime <= maxTimeBetweenKills || previousWeapon == WeaponNameList::None) {
        const WeaponNameList weapon = WeaponOfKill(victim);
        overallComboMultiplier = ++overallComboInfo.ComboMultiplier;
        overallComboInfo.WeaponNameInList = weapon;
        overallComboInfo.LastVictim = victim;
        // Another weapon starts this count again while the overall one goes on: two kills with one
        // weapon and a third with another give 1, 2, 1 here and 1, 2, 3 overall.
        weaponComboInfo.ComboMultiplier = weapon == previousWeapon ? weaponComboInfo.ComboMultiplier + 1 : 1;
        weaponComboInfo.WeaponNameInList = weapon;
        weaponComboInfo.LastVictim = victim;
        previousWeapon = weapon;
    } else {
        previousWeapon = WeaponNameList::None;
    }
    // Set before the events, so that listeners who ask for TimeLeft() already get the full window.
    previousKillTime = now;
    OverallComboEvent(overallComboInfo);
    // Kills made from a vehicle still change the weapon count, but its listeners are not told.
    if (!PlayerInVehicle()) WeaponComboEvent(weaponComboInfo);
    if (!DebugLog) return;
    const std::string name = victim.Host().Name();
    Log::Info("{} killed. X{} overallCOMBO by {}", name, overallComboInfo.ComboMultiplier,
              boost::describe::enum_to_string(overallComboInfo.WeaponNameInList, "?"));
    Log::Info("{} killed. X{} weaponCOMBO by {}", name, weaponComboInfo.ComboMultiplier,
              boost::describe::enum_to_string(weaponComboInfo.WeaponNameInList, "?"));
}

WeaponNameList ComboManager::WeaponOfKill(const HitEntity& victim) const {
    // An ability comes first, since the weapon in his hands is not what killed then. Otherwise the
    // kill goes to whatever he holds at this moment, and to None if he holds nothing.
    if (victim.KilledByAbillity != WeaponNameList::None) return victim.KilledByAbillity;
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    return weapon ? weapon->WeaponNameInList : WeaponNameList::None;
}

bool ComboManager::PlayerInVehicle() const {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::InstanceIfAny();
    // Without a manager he counts as being on foot.
    return interactions && interactions->inVehicle;
}

void ComboManager::OnFrame() {
    // This also clears previousWeapon, so the next kill opens a new combo.
    if (Time::Now() - previousKillTime > maxTimeBetweenKills) ResetAllCombos();
    const float left = TimeLeft();
    // Setting kNoMeter below keeps this from running again until another kill sets the time.
    if (left <= kMeterEmpty && previousKillTime != kNoMeter) {
        UpdateComboMeter(0, "", true);
        previousKillTime = kNoMeter;
    }
    // The slider shows a share from 0 to 1: half a second left of a two-second window gives 0.25.
    if (ComboMeterSlider && ComboMeterSlider->Host().IsActive()) ComboMeterSlider->SetValue(left / maxTimeBetweenKills);
}

// Never negative: after a kill at 10 with a window of 3, it is 1 at 12 and 0 from 13 on.
float ComboManager::TimeLeft() const { return std::max(previousKillTime + maxTimeBetweenKills - Time::Now(), 0.0f); }

void ComboManager::UpdateComboMeter(int multiplier, std::string_view weaponName, bool hide) {
    if (!HasMeter()) return;
    // Hiding comes before the cooldown check, so it cannot be held back by a recent refresh.
    if (hide) {
        ShowMeter(false);
        ComboMeterText->Value.clear();
        return;
    }
    // A refresh that comes too early is dropped and not made up for later; the text waits for the
    // next call.
    if (Time::Now() - previousComboMeterUpdateTime < ComboMeterUpdateCooldown) return;
    previousComboMeterUpdateTime = Time::Now();
    ShowMeter(true);
    ComboMeterText->Value = fmt::format("X{} COMBO with {}", multiplier, weaponName);
}

// Uses all three parts unchecked, so callers must ask HasMeter() first.
void ComboManager::ShowMeter(bool shown) const {
    ComboPanel->SetActive(shown);
    ComboMeterText->Host().SetActive(shown);
    ComboMeterSlider->Host().SetActive(shown);
}

void ComboManager::ResetAllCombos() {
    UpdateComboMeter(0, "", true);
    ResetWeaponCombo();
    ResetOverallCombo();
}

// The overall count goes on, while the next kill with a weapon starts at 1 even if it is the same
// weapon. LastVictim is kept.
void ComboManager::ResetWeaponCombo() {
    previousWeapon = WeaponNameList::None;
    weaponComboInfo.WeaponNameInList = WeaponNameList::None;
    weaponComboInfo.ComboMultiplier = 0;
}

void ComboManager::ResetOverallCombo() {
    // The weapon count uses this too, so resetting only the overall combo also makes the next kill
    // with a weapon start that count at 1.
    previousWeapon = WeaponNameList::None;
    overallComboInfo.WeaponNameInList = WeaponNameList::None;
    overallComboInfo.ComboMultiplier = 0;
    overallComboMultiplier = 0;
}

}  // namespace Game
