#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>

#include "content/scenes/start_game.h"
#include "engine/input/input_event.h"
#include "engine/scene/application.h"
#include "support/log_watch.h"
#include "support/test_hardware.h"

namespace Game {
class Player;
}

namespace Testing {

using namespace Engine;
using namespace std::chrono_literals;

/// Time as the player feels it, whatever the game's time scale: `2s`, `150ms`.
using Duration = std::chrono::duration<float>;

struct LaunchOptions {
    std::uint64_t Seed = 1;
    Int2 ScreenSize{1280, 720};
    int MemoryMegabytes = 8192;
    bool Debug = false;
    /// Whether the local advert network has adverts to give. Without, every load fails as on a device that gets none,
    /// so that no advert covers a test that is not about them.
    bool Adverts = false;
    /// Leaves the privacy consent and the rating unanswered, as on a new installation; otherwise the player gave both
    /// before, so that neither prompt comes up in a test that is not about them.
    bool FreshInstall = false;
    /// A folder that an earlier run left its save in, as the same installation started again; otherwise a new one.
    std::filesystem::path DataFolder;
    /// Runs at every launch. A test's own may write a save first, or begin somewhere else.
    std::function<void()> Start = Content::StartGame;
    /// Seconds from one frame to the next, as a slower machine draws them; the game's clock runs with it.
    float FrameSeconds = Time::kNominalFrame;
};

/// Plays the real game without a window, as fast as it can, on a temporary data folder. Its input enters where the
/// window's would; positions are pixels from the bottom left. Any logged error that the test does not take fails it.
class GameDriver {
public:
    /// Launches the game and runs its first frame.
    explicit GameDriver(LaunchOptions options = {});

    /// Skips the splash, the benchmark and the menu: the run begins in the city, with no game mode chosen.
    /// `beforeLoad` may choose one, or write a save.
    static GameDriver InCity(LaunchOptions options = {}, std::function<void()> beforeLoad = {});
    /// At the menu of a device that has been measured, as a player who has had today's gift, once the hero's entrance
    /// has handed the menu over; or, without `afterOpening`, just launched.
    static GameDriver InMenu(bool afterOpening = true);

    /// Whoever is the hero now.
    Game::Player& Hero();
    /// Puts him there, at rest, facing `heading` degrees from north, with the camera behind him.
    void PlaceHero(Vec3 position, float heading = 0);

    void RunFrames(int count = 1);
    void Wait(Duration time);
    /// Whether the condition came true in time; it is tested before every frame.
    bool Eventually(const std::function<bool()>& condition, Duration limit);
    /// The same, but running out of time ends the test as failed.
    /// Until the object at `path` shows, and then while a panel slides in.
    void WaitToShow(std::string_view path, Duration limit = std::chrono::seconds(20));
    void WaitUntil(const std::function<bool()>& condition, Duration limit,
                   std::source_location caller = std::source_location::current());

    // These take effect in the next frame, and run none themselves.
    void KeyDown(Key key);
    void KeyUp(Key key);
    void TouchDown(int finger, Vec2 position);
    void TouchMove(int finger, Vec2 position);
    void TouchUp(int finger, Vec2 position);

    // These run until the game has seen the whole gesture.
    void Press(Key key) { Hold(key, kPressTime); }
    void Hold(Key key, Duration time) { Hold({key}, time); }
    void Hold(std::initializer_list<Key> keys, Duration time);
    void Type(std::string text);
    void MoveMouseTo(Vec2 position);
    /// Moves the mouse evenly by that much, as when looking around with the cursor locked. Like a press of a mouse
    /// button that is not aimed at the interface, it turns down an advert's offer of a break, or a call, first.
    void MoveMouseBy(Vec2 pixels, Duration time = kPressTime);
    void ClickAt(Vec2 position, Key button = Key::MouseLeft);
    void Scroll(float notches);
    void Tap(Vec2 position) { Swipe(position, position, kPressTime); }
    void Swipe(Vec2 from, Vec2 to, Duration time);

    /// Draws the frame into `name`.png in the folder that HARBORLIGHT_SHOTS names; nothing when that is unset.
    void Screenshot(std::string_view name);

    // A control goes by its name or the end of its path: "Pause/Card/Resume". A hidden or covered one ends the test.
    bool Shows(std::string_view path);
    Vec2 PlaceOf(std::string_view path);
    void Click(std::string_view path);
    void Touch(std::string_view path);
    /// With a finger, from the control's middle.
    void Drag(std::string_view path, Vec2 pixels, Duration time);
    /// Clicks a slider at that share of its track.
    void Slide(std::string_view path, float share);

    void Resize(Int2 size);
    void SetFocused(bool focused);
    /// Minimises the window and brings it back that much later.
    void Minimise(std::chrono::seconds away);

    /// False after `Quit`, or once the game has quit by itself.
    bool IsRunning() const { return session->Game.has_value(); }
    /// As closing the window does.
    void Quit();
    /// Quits, lets the wall clock run on for `away`, and launches again on the same data folder.
    void Relaunch(std::chrono::seconds away = {});

    LogWatch& Log() { return session->Log; }
    SimulatedHardware& Hardware() { return session->Hardware; }

private:
    /// As long as a quick finger, so that physics steps see the press too.
    static constexpr Duration kPressTime = 80ms;

    /// On the heap, so that a shortcut can return the driver it has set up.
    struct Session {
        LogWatch Log;
        TestHardware Hardware;
        std::optional<Application> Game;
    };

    void Launch();
    void Post(InputEvent event);
    /// A player who goes to look about or to shoot first turns down the break that the advert timer offers and a call
    /// that rings, should either have come up meanwhile: each holds the cursor, and the mouse would be lost on it.
    void TurnDownInterruptions();
    int FramesIn(Duration time) const;
    Application& RunningGame();

    LaunchOptions options;
    std::unique_ptr<Session> session = std::make_unique<Session>();
    Moment quitAt;
    /// The pointer was moved onto something since the cursor was last locked: a click there is not a shot.
    bool pointerIsAimed = false;
};

}  // namespace Testing
