#include "game/core/assets/game_event.h"

#include <algorithm>

namespace Game {

void GameEvent::Raise() {
    // A response may unregister any listener.
    const std::vector<Ref<GameEventListener>> newestFirst(eventListeners.rbegin(), eventListeners.rend());
    for (const Ref<GameEventListener>& listener : newestFirst) {
        if (std::ranges::count(eventListeners, listener)) listener->OnEventRaised();
    }
}

void GameEvent::RegisterListener(GameEventListener& listener) {
    const Ref<GameEventListener> added = listener;
    if (!std::ranges::count(eventListeners, added)) eventListeners.push_back(added);
}

void GameEvent::UnregisterListener(GameEventListener& listener) { std::erase(eventListeners, &listener); }

}  // namespace Game
