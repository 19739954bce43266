/*
 * Runs the game on simulated hardware, turning every wait and gesture into a number of ticks of
 * fixed length. Input is only posted here, so a gesture runs frames afterwards to let the game see
 * it. When the game asks to quit, it is destroyed but the session stays: later frames and input
 * then do nothing, and a relaunch builds a new game on the same hardware and log. The
 * pointerIsAimed flag tells a click on the interface from a shot into the world.
 */
#include "support/game_driver.h"

#include "engine/online/adverts_local.h"
#include "engine/online/services.h"
#include "engine/storage/storage.h"
#include "game/services/promo/store_presence.h"

namespace Testing {
namespace {

/// Apart from the numbers that tests give their own fingers.
constexpr int kGestureFinger = -1;

}  // namespace

GameDriver::GameDriver(LaunchOptions launchOptions) : options(std::move(launchOptions)) {
    // The hardware is filled in before the launch, so that the game starts up on these values. An
    // empty data folder leaves the one that the hardware already has.
    Hardware().ScreenSize = options.ScreenSize;
    Hardware().MemoryMegabytes = options.MemoryMegabytes;
    Hardware().IsDebug = options.Debug;
    if (!options.DataFolder.empty()) Hardware().DataFolder = options.DataFolder;
    Launch();
}

void GameDriver::Launch() {
    session->Game.emplace(options.Seed);
    Adverts::Local().SetFilling(options.Adverts);
    // Nor does a loading overlay: without adverts the remote switch is off.
    if (!options.Adverts) Online::Services::Defaults().Switches.insert_or_assign("adShow", false);
    // A save that already holds an answer is left alone, so a relaunch keeps what the player
    // chose. This comes before the start callback, which may bring up the prompts.
    if (!options.FreshInstall && !Storage::Has(Game::PrivacyPolicy::kAcceptedKey)) {
        Storage::SetText(Game::PrivacyPolicy::kAcceptedKey, Game::PrivacyPolicy::kAccepted);
        Storage::SetInt(Game::RateUs::kRatedKey, 1);
    }
    options.Start();
    RunFrames();
}

Application& GameDriver::RunningGame() {
    // Frames and posted input pass quietly over a game that has quit; whatever needs the game
    // itself, such as a change of focus, ends here with an exception.
    if (!IsRunning()) throw std::logic_error("The game has quit");
    return *session->Game;
}

// Rounds to whole frames, but never to none: with frames of 0.2 s, a press of 80 ms is 0.4 of a
// frame and still lasts one.
int GameDriver::FramesIn(Duration time) const { return std::max(1, RoundToInt(time.count() / options.FrameSeconds)); }

void GameDriver::RunFrames(int count) {
    for (int i = 0; i < count && IsRunning(); ++i) {
        RunningGame().Tick(options.FrameSeconds);
        // A locked cursor points at nothing, so the next mouse press counts as a shot until the
        // pointer is moved onto something again.
        if (Mouse::IsLocked()) pointerIsAimed = false;
        if (RunningGame().IsQuitRequested()) Quit();
    }
}

void GameDriver::Wait(Duration time) { RunFrames(FramesIn(time)); }

bool GameDriver::Eventually(const std::function<bool()>& condition, Duration limit) {
    // The condition is tested once more after the last frame: a limit of four frames gives up to
    // five tests, and one that already holds runs no frame.
    for (int left = FramesIn(limit); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

void GameDriver::WaitUntil(const std::function<bool()>& condition, Duration limit, std::source_location caller) {
    if (Eventually(condition, limit)) return;
    throw std::runtime_error(
        fmt::format("{}:{}: waited {} s in vain", caller.file_name(), caller.line(), limit.count()));
}

void GameDriver::KeyDown(Key key) {
    // An aimed press skips this, which also keeps the click that turns an interruption down from
    // coming back here without end.
    if (IsMouseButton(key) && !pointerIsAimed) TurnDownInterruptions();
    Post(KeyEvent{key, true});
}
void GameDriver::KeyUp(Key key) { Post(KeyEvent{key, false}); }
void GameDriver::TouchDown(int finger, Vec2 position) { Post(TouchEvent{finger, TouchPhase::Began, position}); }
void GameDriver::TouchMove(int finger, Vec2 position) { Post(TouchEvent{finger, TouchPhase::Moved, position}); }
void GameDriver::TouchUp(int finger, Vec2 position) { Post(TouchEvent{finger, TouchPhase::Ended, position}); }

/// A key may make the game quit before it is let go.
void GameDriver::Post(InputEvent event) {
    if (IsRunning()) PostInput(std::move(event));
}

void GameDriver::Hold(std::initializer_list<Key> keys, Duration time) {
    for (const Key key : keys) KeyDown(key);
    Wait(time);
    for (const Key key : keys) KeyUp(key);
    // One more frame, so that the game sees the keys let go before the next step of the test.
    RunFrames();
}

void GameDriver::Type(std::string text) {
    Post(TextEvent{std::move(text)});
    RunFrames();
}

void GameDriver::MoveMouseTo(Vec2 position) {
    // While the cursor is locked the event carries no movement, so that placing the pointer does
    // not turn the view.
    Post(MouseMoveEvent{position, Mouse::IsLocked() ? Vec2{} : position - Mouse::Position()});
    pointerIsAimed = true;
    RunFrames();
}

void GameDriver::MoveMouseBy(Vec2 pixels, Duration time) {
    const int frames = FramesIn(time);
    // Even shares for each frame: 100 pixels over four frames go as 25 a frame.
    const Vec2 step = pixels / static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        // They may come up halfway through a turn.
        TurnDownInterruptions();
        Post(MouseMoveEvent{Mouse::Position() + step, step});
        pointerIsAimed = false;
        RunFrames();
    }
}

void GameDriver::TurnDownInterruptions() {
    // Turning down a call is as good as letting it ring out: the caller tries again later.
    static constexpr std::string_view kButtons[] = {"AdsCaller/Offer/Card/Close", "CallerPanel/Reject"};
    for (const std::string_view button : kButtons) {
        // While the cursor is locked neither can be up; that saves looking for them in every frame of a long play.
        if (!IsRunning() || Mouse::IsLocked() || !Shows(button)) continue;
        // The button must be in reach, as for a player: a card that cannot be closed is a fault to see.
        ClickAt(PlaceOf(button));
        if (Shows(button)) throw std::runtime_error(fmt::format("\"{}\" stayed up after a click on it", button));
    }
}

void GameDriver::ClickAt(Vec2 position, Key button) {
    MoveMouseTo(position);
    Press(button);
}

void GameDriver::Scroll(float notches) {
    Post(WheelEvent{notches});
    RunFrames();
}

void GameDriver::Swipe(Vec2 from, Vec2 to, Duration time) {
    TouchDown(kGestureFinger, from);
    RunFrames();
    const int frames = FramesIn(time);
    for (int i = 1; i <= frames; ++i) {
        // Starts at one, since the finger is already down at the start: four frames reach 0.25,
        // 0.5, 0.75 and 1, the last exactly on the end point.
        TouchMove(kGestureFinger, Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        RunFrames();
    }
    TouchUp(kGestureFinger, to);
    RunFrames();
}

void GameDriver::Resize(Int2 size) {
    Hardware().ScreenSize = size;
    RunFrames();
}

void GameDriver::SetFocused(bool focused) {
    RunningGame().SetFocused(focused);
    RunFrames();
}

void GameDriver::Minimise(std::chrono::seconds away) {
    RunningGame().SetFocused(false);
    RunningGame().SetPaused(true);
    // Moves the clock on while the game is paused, so that it finds the time gone by when it
    // resumes.
    Hardware().RunStart += away;
    RunningGame().SetPaused(false);
    SetFocused(true);
}

void GameDriver::Quit() {
    if (!IsRunning()) return;
    // Kept for a relaunch, which counts its time away from here. A second quit returns above and
    // leaves the first moment standing.
    quitAt = Calendar::Now();
    session->Game.reset();
}

void GameDriver::Relaunch(std::chrono::seconds away) {
    Quit();
    Hardware().RunStart = quitAt + away;
    Launch();
}

}  // namespace Testing
