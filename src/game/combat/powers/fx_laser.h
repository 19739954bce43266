#pragma once

#include "game/combat/powers/power_weapon.h"

namespace Engine {
class LineRenderer;
class ParticleSystem;
}  // namespace Engine

namespace Game {

/// A beam, drawn by the line renderer beside it up to what it meets.
class FX_Laser : public RayPower {
public:
    Ref<Object> HitEffect;        ///< Kept at the beam's end.
    float HitOffset = 0;          ///< Metres from the surface.
    float MainTextureLength = 1;  ///< Repeats of the texture in a metre.

    /// Ends the beam for good, and lets its particles die out.
    void DisablePrepare();

private:
    void OnCreate() override;
    /// Later than the animation, which moves the eyes that it comes from.
    void OnAfterAnimation() override;

    Ref<LineRenderer> Laser;
    std::vector<Ref<ParticleSystem>> Effects, Hit;
    bool LaserSaver = false;   ///< The line has been switched on.
    bool UpdateSaver = false;  ///< The beam has ended.
};

}  // namespace Game
