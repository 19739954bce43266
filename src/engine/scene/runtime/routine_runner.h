#pragma once

#include <coroutine>
#include <vector>

#include "engine/scene/component.h"

namespace Engine::Detail {

/// Drives one started routine. Nested routines lie on its own stack, so their depth costs no call stack.
class RoutineRunner : public Tracked {
public:
    /// Runs `frame` up to its first wait.
    static RoutineHandle Start(Component& owner, std::coroutine_handle<> frame);

    // Each resumes, in order of starting, the routines whose wait is over.
    static void ResumeAfterFrameHooks();
    static void ResumeAfterPhysicsStep();
    static void ResumeAtEndOfFrame();

    RoutineRunner(Component& owner, std::coroutine_handle<> frame) : owner(owner), frames{frame} {}
    ~RoutineRunner() override { DestroyFrames(); }

    bool IsRunning() const { return !stopped; }
    void Stop();

private:
    friend void WaitFor(Wait wait, float seconds);
    friend void WaitUntil(std::function<bool()> condition);
    friend void EnterNested(std::coroutine_handle<> frame);

    static void ResumeWhere(bool (*isDue)(RoutineRunner&));
    bool IsDueThisFrame();
    void Resume();
    void DestroyFrames();

    Ref<Component> owner;
    std::vector<std::coroutine_handle<>> frames;
    Wait wait = Wait::Nothing;
    double wakeTime = 0;
    std::int64_t waitFrame = 0;
    std::int64_t waitStep = 0;
    std::function<bool()> condition;
    bool executing = false;
    bool stopped = false;
};

}  // namespace Engine::Detail
