/*
 * Runs coroutines in slices on behalf of their owners. Resume makes a runner current and advances
 * its innermost frame until a wait is recorded or no frame is left; the waiting functions write to
 * that current runner, so they must be called from inside a routine. The resuming passes pick the
 * runners whose wait is over, and stopped ones are removed at the end of the frame.
 */
#include "engine/scene/runtime/routine_runner.h"

#include "engine/base/per_run.h"
#include "engine/scene/runtime/clock.h"

namespace Engine {
namespace Detail {
namespace {

PerRun<std::vector<std::unique_ptr<RoutineRunner>>> runners;
RoutineRunner* current = nullptr;

}  // namespace

void WaitFor(Wait wait, float seconds) {
    current->wait = wait;
    current->wakeTime = (wait == Wait::RealSeconds ? theClock.RealTime : theClock.Now()) + seconds;
    current->waitFrame = theClock.Frames;
    current->waitStep = theClock.Steps;
}

void WaitUntil(std::function<bool()> condition) {
    WaitFor(Wait::Condition);
    current->condition = std::move(condition);
}

void EnterNested(std::coroutine_handle<> frame) { current->frames.push_back(frame); }

RoutineHandle RoutineRunner::Start(Component& owner, std::coroutine_handle<> frame) {
    RoutineRunner& runner = *runners->emplace_back(std::make_unique<RoutineRunner>(owner, frame));
    // The owner must know of the routine before it runs: its first slice may already stop it.
    owner.Adopt(RoutineHandle(runner));
    runner.Resume();
    return RoutineHandle(runner);
}

void RoutineRunner::ResumeAfterFrameHooks() {
    ResumeWhere([](RoutineRunner& runner) { return runner.IsDueThisFrame(); });
}

void RoutineRunner::ResumeAfterPhysicsStep() {
    ResumeWhere(
        [](RoutineRunner& runner) { return runner.wait == Wait::PhysicsStep && runner.waitStep < theClock.Steps; });
}

void RoutineRunner::ResumeAtEndOfFrame() {
    ResumeWhere([](RoutineRunner& runner) { return runner.wait == Wait::EndOfFrame; });
    std::erase_if(*runners, [](const auto& runner) { return runner->stopped; });
}

void RoutineRunner::ResumeWhere(bool (*isDue)(RoutineRunner&)) {
    // The count is fixed, so routines started in this pass are not visited. New runners are
    // appended and each lies in its own allocation, so index and reference stay valid.
    for (std::size_t i = 0, count = runners->size(); i < count; ++i) {
        RoutineRunner& runner = *(*runners)[i];
        if (!runner.stopped && isDue(runner)) runner.Resume();
    }
}

bool RoutineRunner::IsDueThisFrame() {
    // A wait begun in frame 10 is due in frame 11 at the earliest, even one for 0 seconds.
    if (waitFrame == theClock.Frames) return false;
    switch (wait) {
        case Wait::Frame: return true;
        case Wait::Seconds: return theClock.HasReached(wakeTime);
        case Wait::RealSeconds: return theClock.RealTime >= wakeTime;
        case Wait::Condition: try { return condition();
            } catch (const std::exception& failure) {
                ReportFailure(owner.Get(), "a routine", failure);
                Stop();
            }
            return false;
        default: return false;
    }
}

void RoutineRunner::Resume() {
    RoutineRunner* const outer = std::exchange(current, this);
    executing = true;
    wait = Wait::Nothing;
    Guarded(owner, "a routine", [this] {
        // A frame that is not done may have recorded a wait or put a nested frame on top. A
        // finished one is popped, and the frame below goes on in the same slice.
        while (wait == Wait::Nothing && !frames.empty()) {
            const std::coroutine_handle<> frame = frames.back();
            frame.resume();
            if (!frame.done()) continue;
            frames.pop_back();
            frame.destroy();
        }
    });
    executing = false;
    current = outer;
    if (stopped || wait == Wait::Nothing) Stop();
}

void RoutineRunner::Stop() {
    stopped = true;
    // A running frame must not be destroyed, so a routine stopped during its own slice goes on to
    // its next wait, and Resume then calls Stop again to free it.
    if (!executing) DestroyFrames();
}

void RoutineRunner::DestroyFrames() {
    // Innermost first, as a nested frame may refer to data of the frame that awaits it.
    while (!frames.empty()) {
        const std::coroutine_handle<> frame = frames.back();
        frames.pop_back();
        frame.destroy();
    }
}

}  // namespace Detail

bool RoutineHandle::IsRunning() const { return runner && runner->IsRunning(); }

void RoutineHandle::Stop() const {
    if (runner) runner->Stop();
}

// The wait is checked once a frame through a copy of the handle, and it also counts as over when
// the runner is gone.
void RoutineHandle::await_suspend(std::coroutine_handle<>) const {
    Detail::WaitUntil([handle = *this] { return !handle.IsRunning(); });
}

}  // namespace Engine
