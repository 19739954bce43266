#pragma once

#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/ui/sprite.h"
#include "game/game.h"

namespace Engine::Ui {
class Group;
class Image;
class Rectangle;
class Text;
}  // namespace Engine::Ui

namespace Game {

/// How one on-screen mark looks: its icon, and a group whose alpha hides it without switching it off.
class UIMarkViewBase : public Component {
public:
    Ref<Ui::Rectangle> m_Rect;  ///< Its own, unless set.
    Ref<Ui::Image> m_Image;
    Ref<Ui::Group> m_CanvasGroup;

    Ui::Rectangle& Rect();
    void Hide(bool hide);
    bool IsHidden() const;
    Engine::Color IconColor() const;
    void SetIconColor(Engine::Color color);
    void SetIconSprite(Ui::Sprite sprite);
};

/// The quest's mark: it tells the metres to its target and its icon throbs between two colours.
class UIMarkView : public UIMarkViewBase {
public:
    Ref<Ui::Text> m_DistanceLabel;
    Engine::Color m_ColorA = Colors::White, m_ColorB = Colors::White;
    Curve m_Curve = Curve::Linear({{0, 0}});  ///< From seconds since the start to the share of `m_ColorB`.

    /// Whole metres, such as "57 M"; the text changes only when the number does.
    void UpdateDistance(float distance);

private:
    void OnAfterAnimation() override;

    int lastDistance = -1;
};

}  // namespace Game
