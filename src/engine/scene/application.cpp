/*
 * Drives one run of the engine: the constructor makes it current, `Tick` takes a frame from
 * loading through physics steps, hooks and animation to drawing, and the destructor tears
 * everything down. `Lifecycle` calls the component hooks, while `RunPhase` calls the systems by
 * rank. Pause and focus changes reach components first, then systems.
 */
#include "engine/scene/application.h"

#include <algorithm>

#include "engine/base/allocator.h"
#include "engine/base/per_run.h"
#include "engine/math/random.h"
#include "engine/scene/data_asset.h"
#include "engine/scene/runtime/clock.h"
#include "engine/scene/runtime/delayed_calls.h"
#include "engine/scene/runtime/lifecycle.h"
#include "engine/scene/runtime/routine_runner.h"
#include "engine/scene/runtime/scene_loader.h"

namespace Engine {
namespace {

Application* running = nullptr;

/// How often the pages of freed memory go back to the system, in real seconds.
constexpr float kGiveBackPeriod = 5;

}  // namespace

void Detail::Install(std::unique_ptr<System> system) { Application::Current().systems.push_back(std::move(system)); }

template <class... Args>
void Application::RunPhase(void (System::*phase)(Args...), Args... args) {
    // A copy, since a phase may bring another system to life.
    std::vector<System*> ranked;
    ranked.reserve(systems.size());
    for (const auto& system : systems) {
        // Going in after its equals keeps creation order within a rank: systems created with ranks
        // 2, 1, 2 run as second, first, third.
        ranked.insert(std::ranges::upper_bound(ranked, system->Rank(), {}, &System::Rank), system.get());
    }
    for (System* system : ranked) Guarded(system, "a phase", [&] { (system->*phase)(args...); });
}

Application::Application(std::uint64_t seed) {
    if (running) throw std::logic_error("An application is running already");
    // Set early, so that `Current`, which `Install` relies on, already answers during the
    // registrations.
    running = this;
    SettleAllocator();
    theClock = {};
    Dice() = Random(seed);
    Detail::RunRegistrations();
}

Application::~Application() {
    ending = true;
    Lifecycle::Current().NotifyQuit();
    SceneLoader::Current().UnloadEverything();
    DataAsset::DisableAll();
    RunPhase(&System::OnApplicationEnd);
    // Statics and systems may each use the other while they end.
    do {
        // Runs before each system goes and once more after the last, so values that a dying system
        // touched are reset too: two systems mean three resets.
        Detail::ResetPerRunValues();
        if (systems.empty()) break;
        const std::unique_ptr<System> newest = std::move(systems.back());
        systems.pop_back();
    } while (true);
    // Cleared last, so that `Current` still answers while the systems are destroyed.
    running = nullptr;
}

Application& Application::Current() {
    if (!running) throw std::logic_error("No application is running");
    return *running;
}

void Application::Tick(float realSeconds) {
    if (isSuspended) return TickSuspended(realSeconds);
    Lifecycle& lifecycle = Lifecycle::Current();
    SceneLoader::Current().Advance();
    theClock.BeginFrame(realSeconds);
    lifecycle.RunStarts();
    RunPhase(&System::BeginFrame);

    RunPhysicsSteps();

    lifecycle.Run(Hook::Frame);
    Detail::RoutineRunner::ResumeAfterFrameHooks();
    DelayedCalls::Current().RunDue();
    // A second pass, for components that joined during the steps, hooks, routines or delayed calls
    // above, so that they start before the animation phase.
    lifecycle.RunStarts();
    RunPhase(&System::Animate);
    lifecycle.Run(Hook::AfterAnimation);

    RunPhase(&System::Settle);
    RunPhase(&System::Draw);
    Detail::RoutineRunner::ResumeAtEndOfFrame();
    // Waits for drawing and the end-of-frame routines, which may still use what is due to go.
    lifecycle.RunDestructions();
    RunPhase(&System::EndFrame);
    GiveBackNowAndThen(realSeconds);
}

// There is no `RunStarts` here, so components that join meanwhile are not started by a suspended
// tick.
void Application::TickSuspended(float realSeconds) {
    SceneLoader::Current().Advance();
    theClock.BeginSuspendedFrame(realSeconds);
    RunPhase(&System::BeginFrame);
    RunPhase(&System::Settle);
    RunPhase(&System::Draw);
    Lifecycle::Current().RunDestructions();
    RunPhase(&System::EndFrame);
    GiveBackNowAndThen(realSeconds);
}

void Application::GiveBackNowAndThen(float realSeconds) {
    sinceGivenBack += realSeconds;
    if (sinceGivenBack < kGiveBackPeriod) return;
    // Starts again from zero without carrying the excess, so a single 12-second frame gives back
    // once, not twice.
    sinceGivenBack = 0;
    GiveBackFreedPages();
}

void Application::RunPhysicsSteps() {
    RunPhase(&System::BeforePhysicsSteps);
    // The clock decides how many steps are due, so a frame may run none or several.
    while (theClock.BeginStep()) {
        Lifecycle::Current().Run(Hook::PhysicsStep);
        RunPhase(&System::Simulate);
        Detail::RoutineRunner::ResumeAfterPhysicsStep();
        theClock.EndStep();
    }
    RunPhase(&System::AfterPhysicsSteps);
}

void Application::SetPaused(bool paused) {
    // The exchange returns the old value, so setting the same state again notifies nobody.
    if (std::exchange(isPaused, paused) == paused) return;
    Lifecycle::Current().NotifyPause(paused);
    RunPhase(&System::OnApplicationPause, paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(isFocused, focused) == focused) return;
    Lifecycle::Current().NotifyFocus(focused);
    RunPhase(&System::OnApplicationFocus, focused);
}

}  // namespace Engine
