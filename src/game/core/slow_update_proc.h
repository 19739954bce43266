#pragma once

#include <functional>

namespace Game {

/// Runs a callback once per period, for checks too dear for every step. It has no clock of its own: the owner
/// advances it, and the first advance runs the callback.
///
///     SlowUpdateProc lookAround{this, &Guard::LookAround, 0.5f};
class SlowUpdateProc {
public:
    using SlowUpdateDelegate = std::function<void()>;

    SlowUpdateProc(SlowUpdateDelegate callback, float period) : slowUpdate(std::move(callback)), updateTime(period) {}
    template <class Owner>
    SlowUpdateProc(Owner* owner, void (Owner::*method)(), float period)
        : SlowUpdateProc([owner, method] { (owner->*method)(); }, period) {}

    /// A callback that throws is tried again on the next advance.
    void ProceedOnFixedUpdate();

    /// Inside the callback: the seconds since its last run, or one period on the first.
    float DeltaTime() const { return updateTime - updateCurrentTime; }
    /// Leaves the running countdown alone; from inside the callback it applies to the very next wait.
    void SetUpdateTime(float period) { updateTime = period; }

private:
    SlowUpdateDelegate slowUpdate;
    float updateTime;             ///< Seconds between runs.
    float updateCurrentTime = 0;  ///< Seconds to the next run; an overshoot shortens the next wait.
};

}  // namespace Game
