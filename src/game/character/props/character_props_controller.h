#pragma once

#include "game/core/singleton.h"
#include "game/game.h"

namespace Game {

/// The board or small bicycle that the hero rides.
// TODO(character): finding, mounting and leaving the props.
class CharacterPropsController : public Component, public Singleton<CharacterPropsController, Lookup::Registered> {
public:
    static bool IsSkating() { return Instance() && Instance()->isSkating; }

    bool isSkating = false;
    float speed = 10;  ///< Metres a second while he sprints on it.

private:
    void OnCreate() override { ReplaceInstance(); }
};

}  // namespace Game
