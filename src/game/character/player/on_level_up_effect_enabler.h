#pragma once

#include "game/game.h"

namespace Game {

/// Shows an effect whenever the player gains a level.
class OnLevelUpEffectEnabler : public Component {
public:
    Ref<Object> Effect;

private:
    void OnCreate() override;
    void OnLevelUp();
};

}  // namespace Game
