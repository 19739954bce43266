#pragma once

#include "game/core/singleton.h"

namespace Engine {
class Camera;
}

namespace Game {

/// Closes the view in with the water's colour while the camera is below the surface that the hero's sensor reports.
class UnderwaterEffect : public Component, public Singleton<UnderwaterEffect, Lookup::Search> {
public:
    static constexpr float kNoWater = -1000;

    Color FogColor;
    float FogStartDistance = 20;  ///< Metres that one sees under water.
    float depth = kNoWater;       ///< The height of the surface; forgotten in every frame with the camera above it.

    void SetDepth(float surfaceHeight) { depth = surfaceHeight; }

private:
    void OnCreate() override;
    void OnFrame() override;

    void EnableEffect();
    void DisableEffect();

    Ref<Camera> gameCamera;
    bool effectEnabled = false;
    Color noramalColor;
    float normalFogStart = 0;
    float normalFogEnd = 0;
};

}  // namespace Game
