/*
 * Switches objects off after a delay, counted either in real seconds by a routine or in scaled
 * time frame by frame.
 */
#include "game/core/behaviours/timed_switches.h"

namespace Game {

void ObjectGetFalseWithTime::OnEnable() {
    if (disabledTime > 0) StartRoutine(SwitchOffLater());
}

Routine ObjectGetFalseWithTime::SwitchOffLater() {
    co_await RealSeconds{disabledTime};
    Host().SetActive(false);
}

void TurnOffIn10sec::OnFrame() {
    timer -= Time::Delta();
    if (timer <= 0) Host().SetActive(false);
}

}  // namespace Game
