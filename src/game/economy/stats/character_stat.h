#pragma once

#include "game/game.h"

namespace Game {

/// Shows one stat on the screen.
class CharacterStatDisplay : public Component {
public:
    bool DoSlowUpdate = false;
    float SlowUpdateRate = 0.5f;  ///< Seconds between redraws, with `DoSlowUpdate`.

    void Setup(float newMax, float newCurrent);
    void SetCurrent(float value);
    void SetMax(float value) { max = value > 0 ? value : max; }
    virtual void OnChanged(float amount) = 0;

protected:
    void OnCreate() override;
    virtual void UpdateDisplayValue() = 0;

    float current = 0;
    float max = 100;
};

/// A bounded value that grows back, such as health or stamina. Its owner advances it.
class CharacterStat {
public:
    std::string Name;
    float Max = 100;
    float Current = 0;
    float RegenPerSecond = 0;
    Ref<CharacterStatDisplay> StatDisplay;

    /// Fills it.
    void Setup() { Setup(Max, Max); }
    /// A `max` of 0 keeps the present one.
    void Setup(float current, float max);
    /// Adds, and flashes the display.
    void Change(float amount);
    /// Adds, without the flash.
    void SetAmount(float amount);
    void DoFixedUpdate();

private:
    static constexpr float SlowUpdatePeriod = 1;

    float RegenModifier() const { return RegenPerSecond * Time::kPhysicsStep; }
    void SlowUpdate();

    float untilRedraw = 0;
};

}  // namespace Game
