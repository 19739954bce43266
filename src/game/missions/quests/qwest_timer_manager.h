#pragma once

#include "game/core/singleton.h"

namespace Engine::Ui {
class Text;
}

namespace Game {

class Qwest;

/// The countdown of a timed quest, on the head-up screen. At zero the quest fails.
class QwestTimerManager : public Component, public Singleton<QwestTimerManager> {
public:
    static constexpr auto kMissing = "Qwest Timer Manager not found!";
    static constexpr float kHelpOfferTime = 5;  ///< Seconds left below which extra time is offered.

    Ref<Ui::Text> TimerText;

    void StartCountdown(float timerValue, Ref<Qwest> qwest);
    void EndCountdown();
    void AddAdditionalTime(float value) { currentTimerValue += value; }
    /// Adds that share of the time that the countdown began with.
    void AddAdditionalTimeOfProcentMaxTime(float procent);
    void QwestCanceled(Ref<Qwest> qwest);

    bool IsCounting() const { return countdown; }
    float RemainingTime() const { return currentTimerValue; }

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnPhysicsStep() override;
    void UpdateDisplay();

    bool countdown = false;
    float currentTimerValue = 0, maxTimerValue = 0;  ///< Seconds.
    Ref<Qwest> currentQwest;
    float displayedMin = 0, displayedSec = 0;
};

}  // namespace Game
