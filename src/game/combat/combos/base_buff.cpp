/*
 * Counts the stacks and runs the clock of a buff, leaving what it does to AddStackEffect() and
 * ClearStacksEffects() in subclasses. Each start sets a new end, and the physics step stops the
 * buff once that end is reached.
 */
#include "game/combat/combos/base_buff.h"

#include "game/combat/effects/base_fx.h"

namespace Game {

void BaseBuff::OnStart() {
    if (!VFX) return;
    VFX->EffectDuration = EffectDuration;
    VFX->StackableDuration = StackableDuration;
}

void BaseBuff::StartEffect() {
    if (currStacks < MaxStacks) {
        ++currStacks;
        AddStackEffect();
    }
    effectIsActive = true;
    const float now = Time::Now();
    if (timeToStop == kNotRunning) timeToStop = now;
    // With a duration of 5, starts at 10 and 12 seconds end at 20 if durations stack, and at 17 if
    // not.
    timeToStop = (StackableDuration ? timeToStop : now) + EffectDuration;
    if (DebugLog) Log::Info("{} started with {} stacks until {}", Host().Name(), currStacks, timeToStop);
    if (VFX) VFX->StartEffect();
}

void BaseBuff::OnPhysicsStep() {
    if (!effectIsActive || EffectDuration == 0 || timeToStop == kNotRunning) return;
    if (Time::Now() >= timeToStop) StopEffect();
}

void BaseBuff::StopEffect() {
    // The count is already 0 when the subclass clears, and a buff that is not running can be
    // stopped too, so overrides must remember for themselves whether they hold anything.
    currStacks = 0;
    ClearStacksEffects();
    effectIsActive = false;
    timeToStop = kNotRunning;
    if (DebugLog) Log::Info("{} stopped", Host().Name());
    if (VFX) VFX->StopEffect();
}

void BaseComboEffect::StartEffect(const ComboInfo& info) {
    if (!MultAsStackCount) return StartEffect();
    // The count can jump, so AddStackEffect() must work from Stacks() instead of adding one step.
    // Stacks() also caps it: 7 with a limit of 5 counts as 5.
    currStacks = info.ComboMultiplier;
    const bool full = currStacks >= MaxStacks;
    StartEffect();
    // A full buff adds no stack, yet its count has just been set anew.
    if (full) AddStackEffect();
}

}  // namespace Game
