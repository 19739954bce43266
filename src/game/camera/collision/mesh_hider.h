#pragma once

#include "game/game.h"

namespace Engine {
class MeshRenderer;
}

namespace Game {

/// Hides a model that the camera is inside, and later shows again only what it hid.
class MeshHider {
public:
    /// With its children. An empty reference hides nothing.
    void HideOnly(Ref<Object> model);
    void ShowAll() { HideOnly({}); }

private:
    Ref<Object> hiddenModel;
    std::vector<Ref<MeshRenderer>> hiddenMeshes;
};

}  // namespace Game
