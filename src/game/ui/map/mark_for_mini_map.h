#pragma once

#include "engine/math/color.h"
#include "engine/render/material.h"
#include "game/game.h"

namespace Engine {
class SpriteRenderer;
}

namespace Game {

class MiniMap;

/// Puts its object on the map: an icon that lies on the map's picture above it, and, when the object is beyond the
/// corner map's reach, an arrow on the corner map's rim that points its way.
class MarkForMiniMap : public Component {
public:
    static constexpr Layer MMLayer = Layer::MiniMap;
    static constexpr float MarkVisibleOffset = 13;     ///< Metres inside the corner map's edge where arrows sit.
    static constexpr float ScaleCounterReduction = 8;  ///< Full screen, icons grow by the map's size over this.

    TexturePtr IconImage;
    TexturePtr ArrowImage;  ///< None: no rim arrow.
    bool RotateArrow = true;
    bool FullMapArrow = true;  ///< False: the arrow shows only up to `NotFullMapVisibleRange`.
    float NotFullMapVisibleRange = 0;
    Engine::Color Color = Colors::White;
    float IconScale = 20;   ///< Metres across.
    float ArrowScale = 90;  ///< Metres across.
    float SortLayer = 0;    ///< Metres above the picture: higher icons cover lower ones.
    bool Highlight = false;

    void ShowIcon() { SetDrawing(true); }
    void HideIcon() { SetDrawing(false); }
    bool IsDrawing() const { return drawing; }
    void RotateIcon(Vec3 euler);
    void SetIconImage(TexturePtr picture);
    /// Makes the icon once.
    virtual void DrawIcon();
    virtual void MarckOnClick() {}

    Ref<Object> IconObject() const { return icon; }
    Ref<Object> ArrowObject() const { return arrow; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnAfterAnimation() override;

    Ref<SpriteRenderer> iconRenderer;
    float iconScale = 0;  ///< Before the full map's growth; `IconScale` unless changed.

private:
    void SetDrawing(bool draw);
    Routine CheckRim();
    void DrawArrow(bool shown, Vec3 at);
    void AddHighlight(Object& under, Ref<SpriteRenderer> shape);
    Vec3 Spot() const;

    Ref<Object> icon, arrow;
    Ref<SpriteRenderer> arrowRenderer;
    bool drawing = false;
    float iconY = 0;
    Ref<Object> parent;
    float visibleRange = 0;
    Ref<MiniMap> map;
    RoutineHandle rimCheck;
};

/// Lets a tap on the full map reach the mark whose icon carries it.
class MarkButton : public Component {
public:
    Ref<MarkForMiniMap> mark;

    void Init(MarkForMiniMap& owner) { mark = owner; }
    void OnMarkClick() {
        if (mark) mark->MarckOnClick();
    }
};

/// Pulses a ring under an icon, in the icon's colour.
class CircleHighlight : public Component {
public:
    Ref<SpriteRenderer> m_Renderer;
    Ref<SpriteRenderer> m_ControlSpriteRender;  ///< Whose colour it copies.
    float m_Speed = 1;                          ///< Pulses a second.

private:
    void OnFrame() override;
};

}  // namespace Game
