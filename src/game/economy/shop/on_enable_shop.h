#pragma once

#include "game/game.h"

namespace Game {

/// On the shop's screen: the head-up display gives way to it.
class OnEnableShop : public Component {
public:
    Ref<Object> HUDCanvas;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Game
