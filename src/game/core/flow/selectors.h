/*
 * Small components that store a choice or switch on an object when enabled.
 */
#pragma once

#include "game/core/session/global_contants.h"
#include "game/game.h"

namespace Game {

// The string is compared exactly when `EnableEnvironment` starts, so it must match one of its two
// modes.
class DayNightSelection : public Component {
public:
    /// "day" or "night".
    void DayNighMode(std::string mode) { GlobalContants->mode = std::move(mode); }
};

class SceneSelection : public Component {
public:
    std::string sceneName;

    void SceneName(std::string name) { sceneName = std::move(name); }
};

class EnableGame : public Component {
public:
    Ref<Object> game;

private:
    void OnEnable() override {
        if (game) game->SetActive(true);
    }
};

}  // namespace Game
