#pragma once

#include "game/camera/effects/camera_effect.h"
#include "game/camera/effects/spring.h"

namespace Game {

/// Pushes the camera along a line and lets it swing back.
class SpringEffect : public CameraEffect, public SpringTuning {
protected:
    void OnPlay() override { spring.Setup(*this); }
    /// While fading, the push grows with the square of the displacement.
    float Weight(float displacement) const { return fadeState == FadeState::Full ? 1 : Faded(displacement); }
    /// Advances the spring; metres.
    float NextPush();

    Spring spring;
};

/// A jolt along the line to a blast, with a tremble.
class ExplosionCFX : public SpringEffect {
public:
    ExplosionCFX() { Distance = -0.6f; }

    Vec3 position;   ///< Of the blast.
    float Size = 1;  ///< Degrees of tremble.
    float Speed = 10;

private:
    void OnPlay() override;
    void OnUpdate() override;

    Vec3 towardsBlast;
};

/// A vertical jolt.
class Stomp : public SpringEffect {
public:
    Stomp() { Distance = 0.4f; }

private:
    void OnUpdate() override { Eye().Move(kUp * NextPush()); }
};

/// The dip of a hard landing.
class Fall : public SpringEffect {
public:
    float Force = 3;  ///< Metres a second gained in each of the first frames.
    int ForceFrames = 3;
    float ImpactVelocity = 0;  ///< Metres a second; a gentler landing limits the dip.

private:
    void OnPlay() override;
    void OnUpdate() override;

    int frameCounter = 0;
};

}  // namespace Game
