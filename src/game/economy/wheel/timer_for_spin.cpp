/*
 * Holds back the wheel's spin button until a set interval has passed since the stored stamp.
 * Enabling the component reads the interval and the stamp, and each frame then compares them with
 * the clock. When the time is up the button is released and the component switches itself off,
 * which ends the work per frame. TakeFreeTurn writes a new stamp, and the countdown runs only
 * while a wheel with a timed turn exists.
 */
#include "game/economy/wheel/timer_for_spin.h"

#include <charconv>

#include "engine/storage/storage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/economy/wheel/fortune_wheel.h"

namespace Game {
namespace {

/// Ticks since 1601 as plain digits; anything else is not a stamp.
std::optional<Moment> ParseStamp(std::string_view text) {
    std::int64_t ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // A number with a tail is refused too: for 12x the parse succeeds but stops before the x, so
    // the end check fails. Empty text gives an error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return Calendar::FromFileTime(ticks);
}

void StoreStamp(Moment stamp) {
    Storage::SetText(TimerForSpin::TIMER_KEY, std::to_string(Calendar::ToFileTime(stamp)));
    Storage::Flush();
}

}  // namespace

bool TimerForSpin::WheelHasTimedTurn() {
    const Ref<FortuneWheel> wheel = FortuneWheel::InstanceIfAny();
    return wheel && wheel->timedTurn;
}

void TimerForSpin::OnEnable() {
    if (WheelHasTimedTurn()) ResetTime();
}

void TimerForSpin::ResetTime() {
    using namespace std::chrono;
    *nextFreeTurn = duration_cast<FileTicks>(hours(static_cast<int>(time.x)) + minutes(static_cast<int>(time.y)) +
                                             seconds(static_cast<int>(time.z)));
    if (!Storage::Has(TIMER_KEY)) {
        timeStamp = Calendar::Now();
        StoreStamp(timeStamp);
        return;
    }
    // A stamp that cannot be read is as old as can be: the free turn is due.
    const std::string saved = Storage::GetText(TIMER_KEY);
    const std::optional<Moment> stamp = ParseStamp(saved);
    if (!stamp) {
        Storage::ReportDamage(TIMER_KEY, fmt::format("The saved value {} is not a time ({}); the free turn is due",
                                                     TIMER_KEY, Storage::Quote(saved)));
    }
    // Tick zero lies centuries back, so the elapsed time exceeds any usual interval and the next
    // frame releases the button.
    timeStamp = stamp.value_or(Calendar::FromFileTime(0));
}

void TimerForSpin::OnFrame() {
    if (!WheelHasTimedTurn()) return;
    try {
        UpdateCountdown();
    } catch (const std::exception& error) {
        ActivateFreeSpin();
        Log::Info("{}", error.what());
    }
}

void TimerForSpin::UpdateCountdown() {
    using namespace std::chrono;
    remainingTime = NextFreeTurn() - (Calendar::Now() - timeStamp);
    // Past the due time the difference is negative, which the caption must not show. With 29
    // minutes and 5.9 seconds left it reads 0:29:05, as the casts drop fractions.
    const auto left = std::max(remainingTime, FileTicks::zero());
    const auto hoursLeft = duration_cast<hours>(left) % 24;
    const auto minutesLeft = duration_cast<minutes>(left) % 60;
    const auto secondsLeft = duration_cast<seconds>(left) % 60;
    if (timerText) {
        timerText->Value = fmt::format(kNextFreeSpin, hoursLeft.count(), minutesLeft.count(), secondsLeft.count());
    }
    const Ref<FortuneWheel> wheel = FortuneWheel::Instance();
    if (remainingTime > FileTicks::zero()) {
        if (wheel && wheel->spinButton) wheel->spinButton->Interactable = false;
    } else {
        ActivateFreeSpin();
    }
}

void TimerForSpin::ActivateFreeSpin() {
    // Only the member changes, not the stored stamp, so a free turn that is due but not taken is
    // still due after a restart.
    timeStamp = Calendar::Now();
    if (const Ref<FortuneWheel> wheel = FortuneWheel::InstanceIfAny(); wheel && wheel->spinButton)
        wheel->spinButton->Interactable = true;
    if (timerText) timerText->Value = FortuneWheel::kSpinAndWin;
    SetEnabled(false);
}

void TimerForSpin::TakeFreeTurn() {
    timeStamp = Calendar::Now();
    StoreStamp(timeStamp);
}

void TimerForSpin::OnApplicationPause(bool paused) {
    // The stamp is stored when it changes; a pause only makes sure that it has reached the disk.
    if (paused && WheelHasTimedTurn()) Storage::Flush();
}

}  // namespace Game
