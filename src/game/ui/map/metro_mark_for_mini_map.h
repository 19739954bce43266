#pragma once

#include "engine/math/color.h"
#include "engine/ui/sprite.h"
#include "game/game.h"

namespace Engine::Ui {
class Image;
}

namespace Game {

class Metro;

/// A station's mark on the metro's map: a tap chooses it, a second tap travels there.
// TODO(ui): derive it from MarkForMiniMap, drawn by the MiniMap's camera, with a MarkButton on its icon's collider.
class MetroMarkForMiniMap : public Component {
public:
    static constexpr float ColliderScaleRate = 2;

    Ref<Metro> MainMetro;
    Ref<Ui::Image> Icon;
    Ui::Sprite IconImage;  ///< Its own sprite.
    float IconScale = 1;
    Engine::Color Color = Colors::White;

    void Select();
    void SetCurrent();
    void DisableSelected();
    void SetNormalSprite(Ui::Sprite sprite);
    void SetMetroSprite(Ui::Sprite sprite);
    void SetScale(float scale);
    float Scale() const;
    void SetIconColor(Engine::Color color);
    Engine::Color IconColor() const;
    void MarckOnClick();
};

}  // namespace Game
