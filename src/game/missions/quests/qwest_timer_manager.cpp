/*
 * Counts down the time of one quest at a time, in physics steps, and reports that quest as failed
 * when the time runs out. StartCountdown sets the clock, OnPhysicsStep lowers it and refreshes the
 * text, and EndCountdown clears both. A new start replaces the count under way.
 */
#include "game/missions/quests/qwest_timer_manager.h"

#include "engine/ui/text.h"
#include "game/missions/game_event_manager.h"
#include "game/services/offers/helpfull_ads_manager.h"
#include "game/ui/screen/in_game_log_manager.h"

namespace Game {

void QwestTimerManager::StartCountdown(float timerValue, Ref<Qwest> qwest) {
    currentTimerValue = maxTimerValue = timerValue;
    countdown = true;
    currentQwest = qwest;
    // The first display of a new count always writes its text.
    displayedMin = displayedSec = -1;
    UpdateDisplay();
    if (TimerText) TimerText->Host().SetActive(true);
}

void QwestTimerManager::EndCountdown() {
    countdown = false;
    if (TimerText) {
        TimerText->Value.clear();
        TimerText->Host().SetActive(false);
    }
    currentQwest = nullptr;
    currentTimerValue = displayedMin = displayedSec = 0;
}

void QwestTimerManager::AddAdditionalTimeOfProcentMaxTime(float procent) {
    // The argument is a fraction of the starting time, not of what is left: 0.25 on a 120-second
    // quest adds 30 seconds.
    const float added = maxTimerValue * procent;
    currentTimerValue += added;
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny())
        log->RegisterNewMessage(MessageType::AddQuestTime, std::to_string(static_cast<int>(added)));
}

void QwestTimerManager::QwestCanceled(Ref<Qwest> qwest) {
    // Giving up some other quest must leave the timed one's clock running.
    if (countdown && qwest == currentQwest) EndCountdown();
}

void QwestTimerManager::OnPhysicsStep() {
    if (!countdown) return;
    if (currentTimerValue > 0) {
        // Failure comes one step after the clock runs out: 0.01 left and a step of 0.02 give
        // -0.01, shown as 00:00, and the next step goes past this branch.
        currentTimerValue -= Time::Delta();
        const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::InstanceIfAny();
        if (currentTimerValue < kHelpOfferTime && helps) helps->OfferAssistance(HelpfullAdsType::Time);
        UpdateDisplay();
        return;
    }
    const Ref<Qwest> failed = currentQwest;
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->QwestFailed(failed);
    EndCountdown();
}

void QwestTimerManager::UpdateDisplay() {
    // The last step overshoots zero, which would read as minus one second.
    const float remaining = std::max(currentTimerValue, 0.0f);
    const float minutes = std::floor(remaining / 60), seconds = std::floor(std::fmod(remaining, 60.0f));
    // The text is written again only when a shown figure changes: 125.7 and 125.2 seconds both
    // read 02:05.
    if (minutes == displayedMin && seconds == displayedSec) return;
    displayedMin = minutes, displayedSec = seconds;
    if (TimerText) TimerText->Value = fmt::format("{:02}:{:02}", static_cast<int>(minutes), static_cast<int>(seconds));
}

}  // namespace Game
