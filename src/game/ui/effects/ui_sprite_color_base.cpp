/*
 * Runs shader effects on interface graphics and scrolls a line's texture. Enabling an effect finds
 * its shader, builds a material and hands it to the graphic; each frame then writes the effect's
 * values into that material. ShineAnimation moves the shine by writing its position, which the
 * effect passes on in its own frame call.
 */
#include "game/ui/effects/ui_sprite_color_base.h"

#include "engine/render/effects/line_renderer.h"
#include "engine/ui/graphic.h"

namespace Game {
namespace {

constexpr std::string_view kTypePrefix = "UISpriteColorBase.";

}  // namespace

void UISpriteColorBase::OnEnable() {
    uispriteRenderer = Get<Ui::Graphic>();
    if (!uispriteRenderer) {
        Log::Warning("'{}' without UISpriteRenderer, disabled.", typeName);
        SetEnabled(false);
        return;
    }
    std::string_view name = typeName;
    // "UISpriteColorBase.UIColorShine" thus asks for the shader "UISprite/UIColorShine"; a name
    // without the prefix is used whole.
    if (name.starts_with(kTypePrefix)) name.remove_prefix(kTypePrefix.size());
    m_Shader = FindShader(fmt::format("UISprite/{}", name));
    if (!m_Shader) {
        Log::Warning("Failed to load '{}', {} disabled.", "Shader", name);
        SetEnabled(false);
        return;
    }
    if (!DrawsInterface(*m_Shader)) {
        Log::Warning("Shader '{}' not supported, {} disabled.", "Shader", name);
        SetEnabled(false);
        return;
    }

    // What the graphic looked like goes over into its new material.
    const MaterialPtr& before = uispriteRenderer->Material;
    material = std::make_shared<Material>(*m_Shader, Blend::Alpha);
    material->SetColor(before ? before->GetColor() : Colors::White);
    material->SetTexture(before ? before->GetTexture() : nullptr);
    material->Offset = before ? before->Offset : Vec2{};
    material->Tiling = before ? before->Tiling : Vec2{1, 1};
    uispriteRenderer->Material = material;
    Initialize();
}

void UISpriteColorBase::OnFrame() {
    // Once other code has given the graphic another material, the effect stops updating; the same
    // test on disabling keeps it from clearing a material that is not its own.
    if (uispriteRenderer && material && uispriteRenderer->Material == material) UpdateShader();
}

void UISpriteColorBase::OnDisable() {
    if (uispriteRenderer && material && uispriteRenderer->Material == material) uispriteRenderer->Material = nullptr;
    material = nullptr;
}

void UIColorShine::Initialize() {
    // The names are copied when the effect is enabled, so a later change to them counts only from
    // the next enabling.
    locationId = m_LocationPropertyName;
    widthId = m_ShineWidthPropertyName;
    emissionId = m_EmissionPropertyName;
}

void UIColorShine::UpdateShader() {
    material->SetFloat(locationId, shinePositon);
    material->SetFloat(widthId, shineWidth);
    material->SetFloat(emissionId, shineEmission);
}

void ShineAnimation::OnEnable() {
    t = 0;
    shine = Get<UIColorShine>();
}

void ShineAnimation::OnFrame() {
    // `t` grows without wrapping, so whether the sweep repeats is up to how the curve evaluates
    // times past its end.
    t += speed * Time::RealDelta();
    if (shine) shine->shinePositon = animCurve.Evaluate(t);
}

void MaterialOffSet::OnStart() { line = Get<LineRenderer>(); }

void MaterialOffSet::OnFrame() {
    // Taken from the clock, not added up: at speed 0.5 the offset after 3 seconds is 1.5, whatever
    // the frame rate.
    if (line && line->SharedMaterial()) line->SharedMaterial()->Offset = {Time::Now() * scrollSpeed, 0};
}

}  // namespace Game
