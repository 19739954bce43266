/*
 * Compares the camera's height with the reported water surface in each frame and switches fog and
 * background when it dives or comes up. EnableEffect saves the fog distances that DisableEffect
 * puts back; the fog colour is saved once, on creation.
 */
#include "game/core/environment/underwater_effect.h"

#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "game/core/quality/quality_manager.h"

namespace Game {
namespace {

/// Metres below the surface from which the camera counts as submerged.
constexpr float kSubmersion = 0.1f;
/// The share of the sight distance that stays clear.
constexpr float kClearShare = 0.25f;

}  // namespace

void UnderwaterEffect::OnCreate() { noramalColor = Lighting::Current().FogColor; }

void UnderwaterEffect::OnFrame() {
    if (!gameCamera) gameCamera = Camera::Main();
    // With the surface at 5, a camera at 4.8 is submerged and one at 4.95 is not. Having no camera
    // counts as being above water.
    if (gameCamera && depth >= gameCamera->Position().y + kSubmersion) {
        EnableEffect();
    } else {
        DisableEffect();
        depth = kNoWater;
    }
}

void UnderwaterEffect::EnableEffect() {
    // Only the first call of a dive passes; another would save the water's fog distances as the
    // normal ones.
    if (std::exchange(effectEnabled, true)) return;
    Lighting& lighting = Lighting::Current();
    // By default the fog starts at 20 * 0.25 = 5 metres and is complete at 20.
    normalFogStart = std::exchange(lighting.FogStart, FogStartDistance * kClearShare);
    normalFogEnd = std::exchange(lighting.FogEnd, FogStartDistance);
    lighting.FogColor = FogColor;
    gameCamera->Clearing = Camera::Clear::SolidColor;
    gameCamera->Background = FogColor;
}

void UnderwaterEffect::DisableEffect() {
    if (!std::exchange(effectEnabled, false)) return;
    Lighting& lighting = Lighting::Current();
    lighting.FogStart = normalFogStart;
    lighting.FogEnd = normalFogEnd;
    lighting.FogColor = noramalColor;
    QualityManager::ChangeFog(false);
    if (gameCamera) gameCamera->Clearing = Camera::Clear::Sky;
}

}  // namespace Game
