#pragma once

#include "game/game.h"

namespace Engine {
class Light;
}

namespace Game {

/// Gives its renderer a sorting order.
class SetSortOrder : public Component {
public:
    int layerID = 8;

private:
    void OnStart() override;
};

/// Takes the characters out of a light and puts them back.
class ChangeCullingMask : public Component {
public:
    Ref<Light> directionalLight;

    void RemoveCharacterLayer();
    void AddCharacterLayer();
};

}  // namespace Game
