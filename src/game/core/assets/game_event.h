#pragma once

#include "engine/scene/data_asset.h"
#include "game/game.h"

namespace Game {

class GameEventListener;

/// An event that outlives scenes, so that who raises it and who answers it need not know each other.
class GameEvent : public DataAsset {
public:
    /// From the last registered listener to the first.
    void Raise();
    void RegisterListener(GameEventListener& listener);
    void UnregisterListener(GameEventListener& listener);

private:
    std::vector<Ref<GameEventListener>> eventListeners;
};

/// Answers a `GameEvent` while it is enabled.
class GameEventListener : public Component {
public:
    Ref<GameEvent> Event;
    Engine::Event<> Response;

    void OnEventRaised() { Response(); }

private:
    void OnEnable() override { Event->RegisterListener(*this); }
    void OnDisable() override { Event->UnregisterListener(*this); }
};

}  // namespace Game
