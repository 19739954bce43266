#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/system.h"
#include "engine/scene/time.h"

namespace Engine {

/// One run of the game. There is one at a time; whoever owns it (the main loop, a test) ticks it.
/// It begins with an empty current scene. Ending it runs the quit hooks, destroys everything and resets all
/// `PerRun` statics, so another can follow in the same process.
class Application {
public:
    explicit Application(std::uint64_t seed = 0);
    Application(const Application&) = delete;
    ~Application();

    /// Throws when none is running.
    static Application& Current();

    /// Runs one frame that lasted `realSeconds`.
    void Tick(float realSeconds = Time::kNominalFrame);

    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsFocused() const { return isFocused; }
    /// While something covers the game, such as a full-screen advert, there are no frame or step hooks, routines,
    /// delayed calls or animation, and scaled time stands still whatever the time scale. Input, interface, sound,
    /// drawing, storage and scene loading go on. It takes effect from the next frame.
    void SetSuspended(bool suspended) { isSuspended = suspended; }
    bool IsSuspended() const { return isSuspended; }

    /// Asks the owner to end the run after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// True from the quit hooks on.
    bool IsEnding() const { return ending; }

private:
    friend void Detail::Install(std::unique_ptr<System> system);

    void RunPhysicsSteps();
    void TickSuspended(float realSeconds);
    void GiveBackNowAndThen(float realSeconds);
    template <class... Args>
    void RunPhase(void (System::*phase)(Args...), Args... args);

    std::vector<std::unique_ptr<System>> systems;  ///< In order of creation.
    float sinceGivenBack = 0;                      ///< Real seconds since freed memory was last given back.
    bool isPaused = false;
    bool isFocused = true;
    bool isSuspended = false;
    bool quitRequested = false;
    bool ending = false;
};

}  // namespace Engine
