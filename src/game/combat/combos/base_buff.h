#pragma once

#include "game/combat/combos/combo_manager.h"

namespace Game {

class BaseFX;

/// An effect that lasts a while and may be stacked: each start adds a stack, up to the limit, and restarts or
/// extends its time.
class BaseBuff : public Component {
public:
    bool DebugLog = false;
    int MaxStacks = 1;
    float EffectDuration = 5;        ///< Seconds; 0 is until it is stopped.
    bool StackableDuration = false;  ///< A new start adds its time to what is left.
    Ref<BaseFX> VFX;                 ///< Optional; it shows while the buff lasts.

    bool IsActive() const { return effectIsActive; }
    int Stacks() const { return std::min(currStacks, MaxStacks); }
    virtual void StartEffect();
    virtual void StopEffect();

protected:
    static constexpr float kNotRunning = 0;

    void OnStart() override;
    void OnPhysicsStep() override;
    virtual void AddStackEffect() {}
    virtual void ClearStacksEffects() {}

    bool effectIsActive = false;
    float timeToStop = kNotRunning;
    int currStacks = 0;
};

/// A buff that kill combos start.
class BaseComboEffect : public BaseBuff {
public:
    bool MultAsStackCount = false;  ///< The combo's multiplier is its stack count.
    bool IsFinisher = false;        ///< Stops its controller's other effects and blocks its combos while it lasts.

    using BaseBuff::StartEffect;
    using BaseBuff::StopEffect;
    virtual void StartEffect(const ComboInfo& info);
    virtual void StopEffect(const ComboInfo&) { StopEffect(); }
};

}  // namespace Game
