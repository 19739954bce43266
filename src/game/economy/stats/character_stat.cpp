/*
 * Keeps a bounded stat that regenerates in fixed steps and pushes its value to an optional
 * display. Direct changes redraw at once, while regeneration redraws about once a second to spare
 * the display.
 */
#include "game/economy/stats/character_stat.h"

namespace Game {

void CharacterStatDisplay::OnCreate() {
    if (DoSlowUpdate) CallRepeating(SlowUpdateRate, SlowUpdateRate, &CharacterStatDisplay::UpdateDisplayValue);
}

void CharacterStatDisplay::Setup(float newMax, float newCurrent) {
    SetMax(newMax);
    SetCurrent(newCurrent);
}

void CharacterStatDisplay::SetCurrent(float value) {
    current = Clamp(value, 0, max);
    UpdateDisplayValue();
}

void CharacterStat::Setup(float current, float max) {
    if (max > 0) Max = max;
    // The stat takes its current value first, but the display takes the maximum first. Setup(150,
    // 100) stores 100 for both.
    Current = std::min(Max, current);
    if (StatDisplay) StatDisplay->Setup(Max, Current);
}

void CharacterStat::Change(float amount) {
    // The value is updated before OnChanged, which receives the requested amount even if clamping
    // cut it short.
    SetAmount(amount);
    if (StatDisplay) StatDisplay->OnChanged(amount);
}

void CharacterStat::SetAmount(float amount) {
    Current = Clamp(Current + amount, 0, Max);
    SlowUpdate();
}

void CharacterStat::DoFixedUpdate() {
    if (RegenModifier() == 0) return;
    if (Current >= Max) {
        Current = Max;
        return;
    }
    Current += RegenModifier();
    // Once a second on average: an overshoot shortens the next wait.
    if (untilRedraw <= 0) {
        SlowUpdate();
        // Adding the period instead of assigning it carries the overshoot over: -0.01 becomes
        // 0.99.
        untilRedraw += SlowUpdatePeriod;
    } else if (Current >= Max) {
        SlowUpdate();  // The last step, or the bar would stop just short of full.
    }
    untilRedraw -= Time::kPhysicsStep;
}

void CharacterStat::SlowUpdate() {
    if (StatDisplay) StatDisplay->SetCurrent(Current);
}

}  // namespace Game
