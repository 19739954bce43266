#pragma once

#include "game/character/hit_entity.h"
#include "game/core/singleton.h"

namespace Engine::Ui {
class Slider;
class Text;
}  // namespace Engine::Ui

namespace Game {

class Player;
class WeaponController;

/// One count of kills: the overall one, or the one with a single weapon.
struct ComboInfo {
    WeaponNameList WeaponNameInList = WeaponNameList::None;
    int ComboMultiplier = 0;
    Ref<HitEntity> LastVictim;
};

using ComboDelegate = Event<const ComboInfo&>;

/// Counts the hero's kills that follow each other quickly, and shows the count with the time that is left for the
/// next one. Controllers listen to its two counts and start their buffs.
class ComboManager : public Component, public Singleton<ComboManager, Lookup::Search> {
public:
    bool DebugLog = false;
    float MaxTimeBetweenKills = 3;  ///< Seconds, unless the window follows the crowd.
    /// The window is longer the fewer people walk the streets. The fifth letter is a Cyrillic one.
    bool AutoСalculateMaxTime = true;
    float AutoCalculateMult = 1;  ///< Of the automatic window.
    Ref<Object> ComboPanel;
    Ref<Ui::Text> ComboMeterText;
    Ref<Ui::Slider> ComboMeterSlider;        ///< The share of the window that is left.
    float ComboMeterUpdateCooldown = 0.01f;  ///< Seconds between two refreshes of the meter.

    ComboDelegate OverallComboEvent, WeaponComboEvent;

    void ComboCount(HitEntity& victim);
    void UpdateComboMeter(int multiplier, std::string_view weaponName, bool hide);
    void ResetAllCombos();
    void ResetWeaponCombo();
    void ResetOverallCombo();
    /// Seconds until the combo ends.
    float TimeLeft() const;
    /// Seconds since the last kill that counted.
    float KillingDellay() const { return Time::Now() - previousKillTime; }
    float MaxTime() const { return maxTimeBetweenKills; }
    const ComboInfo& WeaponComboInfo() const { return weaponComboInfo; }
    const ComboInfo& OverallComboInfo() const { return overallComboInfo; }
    void OnPlayerDie() { ResetAllCombos(); }

private:
    static constexpr float kNoMeter = 0;

    void OnStart() override;
    void OnFrame() override;
    void CalculateMaxTime();
    bool HasMeter() const { return ComboPanel && ComboMeterText && ComboMeterSlider; }
    void ShowMeter(bool shown) const;
    WeaponNameList WeaponOfKill(const HitEntity& victim) const;
    bool PlayerInVehicle() const;

    Ref<Player> player;
    Ref<WeaponController> weaponController;
    WeaponNameList previousWeapon = WeaponNameList::None;
    float maxTimeBetweenKills = 3;
    float previousKillTime = kNoMeter;
    float previousComboMeterUpdateTime = std::numeric_limits<float>::lowest();
    int overallComboMultiplier = 0;
    ComboInfo weaponComboInfo, overallComboInfo;
};

}  // namespace Game
