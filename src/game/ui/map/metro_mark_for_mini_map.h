#pragma once

#include "game/ui/map/mark_for_mini_map.h"

namespace Game {

class Metro;

/// A station on the map: while the hero is down in the metro, a tap on it chooses it and a second tap rides there.
class MetroMarkForMiniMap : public MarkForMiniMap {
public:
    static constexpr float ColliderScaleRate = 2;

    Ref<Metro> MainMetro;

    void Select();
    void SetCurrent();
    void DisableSelected();
    /// Back to its own picture, size and colour.
    void SetNormalSprite(TexturePtr sprite);
    void SetMetroSprite(TexturePtr sprite);
    void SetScale(float scale);
    float Scale() const;
    void SetIconColor(Engine::Color color);
    Engine::Color IconColor() const;
    void DrawIcon() override;
    void MarckOnClick() override;
};

}  // namespace Game
