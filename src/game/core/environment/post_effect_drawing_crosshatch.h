#pragma once

#include "engine/render/material.h"
#include "game/game.h"

namespace Game {

/// Redraws the picture of the camera beside it in pen strokes.
class PostEffectDrawingCrosshatch : public Component {
public:
    /// Sets `Width` from anywhere, once the effect has started.
    static inline PerRun<float> ChangeWidth;

    float Width = 2;  ///< Pixels of a stroke.

private:
    void OnStart() override { *ChangeWidth = Width; }
    void OnFrame() override { Width = *ChangeWidth; }
    void OnAfterAnimation() override;
    void OnDisable() override;

    float timeX = 1;
    MaterialPtr scMaterial;
};

}  // namespace Game
