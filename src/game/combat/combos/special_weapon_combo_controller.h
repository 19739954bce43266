#pragma once

#include "game/combat/combos/base_buff.h"

namespace Game {

class Player;
class Weapon;

/// From this multiplier on, a combo starts these effects.
struct ComboEffectTrigger {
    int ComboTriggerMultiplier = 0;
    std::vector<Ref<BaseComboEffect>> ComboEffects;
};

/// Starts buffs when a combo reaches their thresholds: the combos of one weapon, or of all kills when it is not
/// weapon-dependent. It also shows the combo meter.
class SpecialWeaponComboController : public Component {
public:
    bool DebugLog = false;
    bool WeaponDependent = true;
    Ref<Weapon> LinkedWeapon;  ///< The weapon on its own object, when it is not set.
    std::vector<ComboEffectTrigger> comboEffectTriggers;

    bool ComboAllowed() const { return comboAllowed; }
    void OnCombo(const ComboInfo& info);
    void StopAllEffects();
    /// Blocks its combos for that many seconds.
    void DisallowCombo(float seconds);
    void AutoAllowCombo();
    void OnPlayerDie() { StopAllEffects(); }
    void OnPlayerEnterVehicle(bool) { StopAllEffects(); }

private:
    void OnStart() override;
    void OnFrame() override { AutoAllowCombo(); }
    void OnDestroy() override;
    std::string MeterName(const ComboInfo& info) const;
    bool IsHerosWeapon(const ComboInfo& info) const;

    bool comboAllowed = true;
    float stopCDTime = 0;  ///< 0 while nothing blocks it.
    Ref<Player> player;
};

/// Takes itself, with the combo controllers of a weapon on it, to the combo manager, so that they and their buffs keep
/// running while the weapon is put away.
class CombosPlaceholder : public Component {
    void OnStart() override;
};

}  // namespace Game
