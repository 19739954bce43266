#pragma once

#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "game/game.h"

namespace Engine {
class LineRenderer;
}
namespace Engine::Ui {
class Graphic;
}

namespace Game {

/// Gives the interface graphic on its object a material of its own, from the shader named after the effect, and
/// keeps the shader's values up to date every frame.
class UISpriteColorBase : public Component {
public:
    std::optional<Shader> m_Shader;
    Ref<Ui::Graphic> uispriteRenderer;

protected:
    /// As in "UISpriteColorBase.UIColorShine".
    explicit UISpriteColorBase(std::string_view typeName) : typeName(typeName) {}

    virtual void Initialize() {}
    virtual void UpdateShader() = 0;

    MaterialPtr material;  ///< The graphic's, made here.

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override;

    std::string_view typeName;
};

/// A bright band across the graphic.
class UIColorShine : public UISpriteColorBase {
public:
    std::string m_LocationPropertyName = "_ShineLocation";
    std::string m_ShineWidthPropertyName = "_ShineWidth";
    std::string m_EmissionPropertyName = "_EmissionGain";
    float shinePositon = 0;  ///< From 0 at the left edge to 1 at the right.
    float shineWidth = 0.01f;
    float shineEmission = 0.3f;

    UIColorShine() : UISpriteColorBase("UISpriteColorBase.UIColorShine") {}

private:
    void Initialize() override;
    void UpdateShader() override;

    std::string locationId, widthId, emissionId;
};

/// Sweeps the shine on its object along a curve, in real time.
class ShineAnimation : public Component {
public:
    Curve animCurve;
    float speed = 1;
    float t = 0;

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<UIColorShine> shine;
};

/// Scrolls the texture of the line on its object, so that the line seems to flow.
class MaterialOffSet : public Component {
public:
    float scrollSpeed = 0.5f;
    float Distance = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<LineRenderer> line;
};

}  // namespace Game
