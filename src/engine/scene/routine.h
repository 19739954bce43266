#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

#include "engine/base/ref.h"

namespace Engine {

namespace Detail {

class RoutineRunner;

enum class Wait { Nothing, Seconds, RealSeconds, Frame, PhysicsStep, EndOfFrame, Condition };

// These act on the routine that is running now.
void WaitFor(Wait wait, float seconds = 0);
void WaitUntil(std::function<bool()> condition);
void EnterNested(std::coroutine_handle<> frame);

template <Wait kind>
struct SimpleWait : std::suspend_always {
    void await_suspend(std::coroutine_handle<>) const { WaitFor(kind); }
};

template <Wait kind>
struct TimedWait : std::suspend_always {
    explicit TimedWait(float seconds) : seconds(seconds) {}
    void await_suspend(std::coroutine_handle<>) const { WaitFor(kind, seconds); }
    float seconds;
};

/// Where a nested routine leaves its result or failure for the one that waits for it.
template <class T>
struct Outcome {
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> Value;
    std::exception_ptr Failure;
};

template <class T>
struct PromiseBase {
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        if (!outcome) throw;
        outcome->Failure = std::current_exception();
    }
    Outcome<T>* outcome = nullptr;
};

template <class T>
struct Promise : PromiseBase<T> {
    void return_value(T value) { this->outcome->Value = std::move(value); }
};

template <>
struct Promise<void> : PromiseBase<void> {
    void return_void() {}
};

}  // namespace Detail

// What a routine can `co_await`, besides another routine and a `RoutineHandle`.
using Seconds = Detail::TimedWait<Detail::Wait::Seconds>;
using RealSeconds = Detail::TimedWait<Detail::Wait::RealSeconds>;
using NextFrame = Detail::SimpleWait<Detail::Wait::Frame>;
/// Resumes after the next step's simulation.
using NextPhysicsStep = Detail::SimpleWait<Detail::Wait::PhysicsStep>;
/// Resumes after drawing.
using EndOfFrame = Detail::SimpleWait<Detail::Wait::EndOfFrame>;

/// Tests once a frame: `co_await Until([&] { return request->IsDone(); })`. Capture by reference: the routine's
/// variables outlive the wait, and GCC 12 destroys by-value captures in a co_await twice.
class Until {
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(std::coroutine_handle<>) { Detail::WaitUntil(std::move(condition)); }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// A coroutine that does nothing until a component starts it or another routine awaits it.
/// It takes its parameters by value and is never a capturing lambda.
template <class T>
class [[nodiscard]] RoutineOf {
public:
    struct promise_type : Detail::Promise<T> {
        RoutineOf get_return_object() { return RoutineOf(Frame::from_promise(*this)); }
    };

    RoutineOf(RoutineOf&& other) noexcept : frame(other.Release()) {}
    RoutineOf& operator=(RoutineOf&&) = delete;
    ~RoutineOf() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(std::coroutine_handle<>) {
        frame.promise().outcome = &outcome;
        Detail::EnterNested(Release());
    }
    T await_resume() {
        if (outcome.Failure) std::rethrow_exception(outcome.Failure);
        if constexpr (!std::is_void_v<T>) return std::move(*outcome.Value);
    }

private:
    friend class Component;
    using Frame = std::coroutine_handle<promise_type>;

    explicit RoutineOf(Frame frame) : frame(frame) {}
    Frame Release() { return std::exchange(frame, {}); }

    Frame frame;
    Detail::Outcome<T> outcome;
};

using Routine = RoutineOf<void>;

/// A started routine. Awaiting it waits for its end.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(Ref<Detail::RoutineRunner> runner) : runner(runner) {}

    bool IsRunning() const;
    /// Harmless when it has ended. From inside the routine, it goes on up to its next wait.
    void Stop() const;

    bool await_ready() const { return !IsRunning(); }
    void await_suspend(std::coroutine_handle<>) const;
    void await_resume() const {}

private:
    Ref<Detail::RoutineRunner> runner;
};

}  // namespace Engine
