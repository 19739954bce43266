#include "game/missions/story/call_controller.h"

#include "game/missions/game_event_manager.h"

namespace Game {

void CallController::OnStart() {
    // From the first frame: the game mode's scene is still loading now.
    firstCallDue = Rings;
}

void CallController::ActiveCallerPanel() {
    if (CallerPanel) CallerPanel->SetActive(true);
}

void CallController::ActiveNextCall() {
    isCallerLevelGet = false;
    CancelCalls(&CallController::ActiveCallerPanel);
    CallAfter(delay, &CallController::ActiveCallerPanel);
}

void CallController::RejectCall() {
    if (CallerPanel) CallerPanel->SetActive(false);
    ActiveNextCall();
}

void CallController::AcceptCall() {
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
    if (isCallerLevelGet && CalledQuestIsOver()) ActiveNextCall();
}

}  // namespace Game
