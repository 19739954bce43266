#pragma once

#include "game/game.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

/// Plays the particle system beside it while it is enabled.
class EmitOnEnable : public Component {
private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Plays the particle system beside it at each enabling, and stops it after a delay and a fade.
class FadeOutParticles : public Component {
public:
    float DelayBeforeFade = 0;      ///< Seconds.
    float StartedFadeProgress = 1;  ///< Seconds.

private:
    void OnEnable() override;
    void OnFrame() override;

    Ref<ParticleSystem> emitter;
    float delayTimer = 0;
    float fadeOutProgress = 0;
};

class DelayedDisableObject : public Component {
public:
    float Delay = 0;  ///< Seconds from each enabling.

private:
    void OnEnable() override { delayTimer = Delay; }
    void OnFrame() override;

    float delayTimer = 0;
};

class fx_rotate : public Component {
public:
    float rotate_x = 0, rotate_y = 0, rotate_z = 0;  ///< Degrees a second about its own axes.

private:
    void OnFrame() override { Host().RotateLocal(Euler(Vec3{rotate_x, rotate_y, rotate_z} * Time::Delta())); }
};

/// Slides the texture of the renderer beside it.
class fx_UVScroller : public Component {
public:
    float speedX = 0, speedY = 0.5f;  ///< Texture lengths a second.

private:
    void OnFrame() override;

    float timeWentX = 0, timeWentY = 0;
};

}  // namespace Game
