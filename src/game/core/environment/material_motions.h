#pragma once

#include "engine/render/material.h"
#include "game/game.h"

// Components that animate one value of a material.

namespace Game {

/// Scrolls the texture of its renderer.
class WaterAnimator : public Component {
public:
    float scrollSpeed = 0.5f;  ///< Texture heights a second.

private:
    void OnStart() override;
    void OnFrame() override { mat->Offset = {0, Time::Now() * scrollSpeed}; }

    Ref<Material> mat;
};

/// Scrolls the texture of its renderer along both axes, in step with the simulation.
class New_UVScroller : public Component {
public:
    float speedx = 0;     ///< Texture widths a second.
    float speedy = 0.5f;  ///< Texture heights a second.

private:
    void OnPhysicsStep() override;
};

/// Turns the sky slowly.
class SkyboxRotate : public Component {
    void OnPhysicsStep() override;
};

/// Fades its renderer's shared material in at every enabling.
class MaterialAlphaControl : public Component {
    void OnEnable() override;
    void OnFrame() override;
    void Delay() { isFade = true; }

    MaterialPtr material;
    Color color;
    bool isFade = false;  ///< The fade is over.
};

}  // namespace Game
