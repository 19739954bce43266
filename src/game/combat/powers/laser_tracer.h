#pragma once

#include "game/game.h"

namespace Engine {
class LineRenderer;
}

namespace Game {

class RangedWeapon;

/// Draws a jagged beam for each shot of the gun beside it.
class LaserTracer : public Component {
public:
    Template LaserPrefab;       ///< With a line renderer.
    float SegmentLength = 5;    ///< Metres between kinks.
    float LaserScatter = 0.2f;  ///< Metres by which a kink may lie off the shot.
    float LifeTime = 0.5f;      ///< Seconds.

protected:
    virtual void ShootLaser();
    /// Each muzzle has its own `beam` number.
    void LineFromMuzzle(const Object& muzzle, std::size_t beam);

    Ref<RangedWeapon> currentRangedWeapon;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override;

    std::vector<Ref<LineRenderer>> lasers;  ///< Pooled.
    float lastLaserTime = 0;
};

}  // namespace Game
