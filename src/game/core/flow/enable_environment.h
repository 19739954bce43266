#pragma once

#include <memory>

#include "game/game.h"

namespace Engine {
class Material;
}

namespace Game {

/// Starts the city as the menu chose: adds the game mode's scene and picks the sky, which it then keeps turning.
class EnableEnvironment : public Component {
public:
    Ref<Object> environment;
    std::shared_ptr<Material> daySky;
    std::shared_ptr<Material> NightSky;
    float speed = 0;  ///< Degrees a second.

private:
    void OnEnable() override;
    void OnFrame() override;
};

}  // namespace Game
