#pragma once

#include <chrono>

#include "engine/device/calendar.h"
#include "game/game.h"

namespace Engine::Ui {
class Text;
}

namespace Game {

/// Counts down to the wheel's next free turn. The countdown runs from the moment the last free turn was taken, which
/// is stored as ticks of the wall clock, so neither a restart nor the player's locale changes it.
class TimerForSpin : public Component {
public:
    static constexpr auto TIMER_KEY = "TIMER_KEY";
    static constexpr auto kNextFreeSpin = "Next Free Spin: {}:{:02}:{:02}";

    Ref<Ui::Text> timerText;  ///< The spin button's caption.
    Vec3 time{0, 30, 0};      ///< Hours, minutes and seconds between free turns.

    /// Until `ResetTime` first sets it, a minute.
    static FileTicks NextFreeTurn() { return nextFreeTurn->value_or(std::chrono::minutes(1)); }
    FileTicks RemainingTime() const { return remainingTime; }
    Moment TimeStamp() const { return timeStamp; }

    /// Reloads the interval and the stored stamp. On first use the stamp is now, and stored.
    void ResetTime();
    void ActivateFreeSpin();
    /// The player takes the free turn: the next one is an interval away, whenever the game is closed.
    void TakeFreeTurn();

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    static bool WheelHasTimedTurn();
    void UpdateCountdown();

    static inline PerRun<std::optional<FileTicks>> nextFreeTurn;
    FileTicks remainingTime{};
    Moment timeStamp{};
};

}  // namespace Game
