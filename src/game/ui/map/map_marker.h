#pragma once

#include "engine/ui/sprite.h"
#include "game/game.h"

namespace Engine::Ui {
class Image;
}

namespace Game {

class MapCanvasController;

/// Shows its object on the radar: an upright image among the radar's markers, where the object stands from the
/// player, while it is active and within reach.
class MapMarker : public Component {
public:
    Ui::Sprite markerSprite;
    float markerSize = 6.5f;  ///< Canvas units across.
    bool isActive = true;     ///< False keeps it off the radar.
    Ref<Ui::Image> markerImage;

private:
    void OnStart() override;
    void OnAfterAnimation() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Show(bool shown);

    Ref<MapCanvasController> radar;
};

}  // namespace Game
