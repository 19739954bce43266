#pragma once

#include <deque>
#include <mutex>

#include "game/core/singleton.h"

namespace Game {

/// Runs on the main thread, a few per frame and oldest first, what other threads hand it. Lives for the whole run.
class MainThreadExecuter : public Component, public Singleton<MainThreadExecuter> {
public:
    using Runnable = std::function<void()>;

    int RunsPerFrame = 5;

    /// Safe on any thread. Following a `Ref` is not, so hand the other thread the executer's address.
    void Run(Runnable runnable);

private:
    void OnCreate() override;
    void OnFrame() override;
    /// Empty when nothing waits.
    Runnable TakeOldest();

    std::mutex queueLock;
    std::deque<Runnable> runnables;
};

}  // namespace Game
