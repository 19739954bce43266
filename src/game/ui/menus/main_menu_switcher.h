#pragma once

#include "game/game.h"

namespace Engine {
class Light;
}

namespace Game {

/// Opens the menu by day or by night, as the player chose or else at random. It needs a light-map manager on its
/// object.
class MainMenuSwitcher : public Component {
public:
    static constexpr int kNight = 0;
    static constexpr int kDay = 1;

    Ref<Light> Sun;
    Ref<Object> Clouds;
    Ref<Object> Stars;

    /// Any other set of light maps changes nothing.
    void Show(int lightMapSet);

private:
    void OnStart() override;
};

}  // namespace Game
