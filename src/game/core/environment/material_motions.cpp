/*
 * Moves textures and the sky by absolute time, and fades a material in step by step.
 */
#include "game/core/environment/material_motions.h"

#include "engine/render/lighting.h"
#include "engine/render/renderer.h"

namespace Game {
namespace {

constexpr float kSkyDegreesPerSecond = 0.35f;
constexpr float kFadeSeconds = 3;
constexpr float kFadeRate = 10;

}  // namespace

void WaterAnimator::OnStart() { mat = Get<Renderer>()->OwnMaterial(); }

// Nothing is added up, so a new speed makes the texture jump: at 100 seconds, 0.5 gives an offset
// of 50 and 0.6 one of 60.
void New_UVScroller::OnPhysicsStep() { Get<Renderer>()->OwnMaterial().Offset = Vec2{speedx, speedy} * Time::Now(); }

void SkyboxRotate::OnPhysicsStep() {
    // A full turn takes 360 / 0.35, about 1029 seconds.
    Lighting::Current().Sky->SetFloat(Property::kRotation, Time::Now() * kSkyDegreesPerSecond);
}

void MaterialAlphaControl::OnEnable() {
    material = Get<Renderer>()->SharedMaterial();
    color = material->GetColor().WithAlpha(0);
    material->SetColor(color);
    isFade = false;
    // A call left over from an earlier enabling would end this fade too soon.
    CancelCalls(&MaterialAlphaControl::Delay);
    CallAfter(kFadeSeconds, &MaterialAlphaControl::Delay);
}

void MaterialAlphaControl::OnFrame() {
    if (isFade) return;
    // Covers a share of the remaining way, about a sixth at 60 frames a second.
    color.a = Lerp(color.a, 1, Time::Delta() * kFadeRate);
    material->SetColor(color);
}

}  // namespace Game
