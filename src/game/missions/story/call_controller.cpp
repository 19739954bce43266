#include "game/missions/story/call_controller.h"

#include "engine/animation/animator.h"
#include "game/character/player/player_die_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/services/offers/show_pick_up_ad.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

/// Seconds after which a call that found the hero down tries again.
constexpr float kRingAgainAfter = 3;
/// Seconds between looks at whether a busy hero is free for a call.
constexpr float kFreeCheck = 1;

/// The revive offer or the death screen shows: nobody takes a call then. Nor while a street offer counts down, whose
/// card would stand over the call's.
bool CannotAnswer() {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    if (screen && screen->pickUpPanel && screen->pickUpPanel->Host().IsActiveSelf()) return true;
    const Ref<PlayerDieManager> deaths = PlayerDieManager::InstanceIfAny();
    if (!deaths) return false;
    const Ref<Object> offer = deaths->Links.revivePanel;
    const Ref<Animator> death = deaths->Links.DeadPanel;
    return (offer && offer->IsActiveSelf()) || (death && death->Host().IsActiveSelf());
}

}  // namespace

void CallController::OnStart() {
    // From the first frame: the game mode's scene is still loading now.
    firstCallDue = Rings;
}

bool CallController::Busy() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub) return false;
    if (!hub->ActiveQwests.empty()) return true;
    // A new player is shown the story first: the quests' saved results are empty until its first quest is done.
    return QwestProfile::QwestStatus().empty();
}

void CallController::WaitTillFree() {
    CancelCalls(&CallController::ActiveCallerPanel);
    CancelCalls(&CallController::CheckFree);
    CallAfter(kFreeCheck, &CallController::CheckFree);
}

void CallController::CheckFree() {
    if (Busy()) return WaitTillFree();
    ActiveNextCall();
}

void CallController::ActiveCallerPanel() {
    if (!CallerPanel) return;
    if (Busy()) return WaitTillFree();
    if (CannotAnswer()) return WaitForTheHero();
    CallerPanel->SetActive(true);
    CancelCalls(&CallController::MissCall);
    CallAfter(ringsFor, &CallController::MissCall);
}

void CallController::MissCall() {
    if (CallerPanel && CallerPanel->IsActiveSelf()) RejectCall();
}

void CallController::WaitForTheHero() {
    CancelCalls(&CallController::ActiveCallerPanel);
    CallAfter(kRingAgainAfter, &CallController::ActiveCallerPanel);
}

void CallController::ActiveNextCall() {
    isCallerLevelGet = false;
    CancelCalls(&CallController::CheckFree);
    CancelCalls(&CallController::ActiveCallerPanel);
    CallAfter(delay, &CallController::ActiveCallerPanel);
}

void CallController::RejectCall() {
    CancelCalls(&CallController::MissCall);
    if (CallerPanel) CallerPanel->SetActive(false);
    ActiveNextCall();
}

void CallController::AcceptCall() {
    CancelCalls(&CallController::MissCall);
    if (CallerPanel) CallerPanel->SetActive(false);
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub) return;
    const std::size_t waiting = hub->availableQwests.size();
    hub->RecieveCall();
    isCallerLevelGet = hub->availableQwests.size() > waiting;
}

bool CallController::CalledQuestIsOver() const {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub) return true;
    const auto isCalled = [&](const Ref<Qwest>& qwest) {
        return qwest && qwest->isCallerLevel && qwest->index == hub->index;
    };
    return std::ranges::none_of(hub->availableQwests, isCalled) && std::ranges::none_of(hub->ActiveQwests, isCalled);
}

void CallController::OnFrame() {
    if (std::exchange(firstCallDue, false)) ActiveNextCall();
    // A call that rang just before he went down, or walked into an offer, rings again once he is free.
    if (CallerPanel && CallerPanel->IsActiveSelf() && CannotAnswer()) {
        CallerPanel->SetActive(false);
        WaitForTheHero();
    }
    // He walked into a quest while the phone rang: the caller tries again once it is over.
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (CallerPanel && CallerPanel->IsActiveSelf() && hub && !hub->ActiveQwests.empty()) {
        CancelCalls(&CallController::MissCall);
        CallerPanel->SetActive(false);
        WaitTillFree();
    }
    if (isCallerLevelGet && CalledQuestIsOver()) ActiveNextCall();
}

}  // namespace Game
