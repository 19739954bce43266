/*
 * Counts a timer down by the engine's time step and runs the callback when it reaches zero.
 */
#include "game/core/slow_update_proc.h"

#include "engine/scene/time.h"

namespace Game {

void SlowUpdateProc::ProceedOnFixedUpdate() {
    if (updateCurrentTime <= 0) {
        slowUpdate();
        // Added rather than assigned: with a period of 0.5 and the countdown at -0.02, the next
        // wait starts from 0.48.
        updateCurrentTime += updateTime;
    }
    updateCurrentTime -= Engine::Time::Delta();
}

}  // namespace Game
