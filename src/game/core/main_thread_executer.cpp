/*
 * Passes work between threads through a locked queue that is drained in `OnFrame`, up to
 * `RunsPerFrame` entries at a time.
 */
#include "game/core/main_thread_executer.h"

namespace Game {

void MainThreadExecuter::Run(Runnable runnable) {
    const std::scoped_lock lock(queueLock);
    runnables.push_back(std::move(runnable));
}

void MainThreadExecuter::OnCreate() { RegisterForWholeRun(); }

void MainThreadExecuter::OnFrame() {
    for (int i = 0; i < RunsPerFrame; ++i) {
        // The lock is released before the call, so a runnable may itself call `Run` without a
        // deadlock.
        const Runnable runnable = TakeOldest();
        if (!runnable) return;
        runnable();
    }
}

MainThreadExecuter::Runnable MainThreadExecuter::TakeOldest() {
    const std::scoped_lock lock(queueLock);
    if (runnables.empty()) return {};
    Runnable oldest = std::move(runnables.front());
    runnables.pop_front();
    return oldest;
}

}  // namespace Game
