/*
 * Gives the camera a crosshatch material and refreshes its clock, stroke width and picture size in
 * every frame.
 */
#include "game/core/environment/post_effect_drawing_crosshatch.h"

#include "engine/render/camera.h"

namespace Game {
namespace {

/// Seconds after which the shader's clock starts over, before it loses precision.
constexpr float kClockPeriod = 100;

}  // namespace

void PostEffectDrawingCrosshatch::OnAfterAnimation() {
    Camera& camera = *Get<Camera>();
    // Created on demand, so the effect comes back when it is enabled again after OnDisable has
    // dropped the material.
    if (!scMaterial) camera.PostEffect = scMaterial = std::make_shared<Material>(Shader::Crosshatch);
    timeX += Time::Delta();
    if (timeX > kClockPeriod) timeX = 0;

    const Rect picture = camera.PixelRect();
    scMaterial->SetFloat("_TimeX", timeX).SetFloat("_Distortion", Width);
    // The colour's first two channels carry the width and height in pixels.
    scMaterial->SetColor("_ScreenResolution", {picture.width, picture.height, 0, 0});
}

void PostEffectDrawingCrosshatch::OnDisable() {
    scMaterial = nullptr;
    if (const Ref<Camera> camera = Get<Camera>()) camera->PostEffect = nullptr;
}

}  // namespace Game
