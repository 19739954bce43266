#pragma once

#include "game/game.h"

namespace Game {

struct SurfaceStatePack {
    bool AboveGround = false;
    bool AboveWater = false;
    bool InWater = false;
};

/// Knows whether its collider is in a water trigger, and how high that water stands.
class WaterSensor : public Component {
public:
    static constexpr float defaultSurfaceHeight = -1000;

    bool DebugLog = false;

    bool InWater() const { return currSurfaceStatePack.InWater; }
    bool AboveWater() const { return currSurfaceStatePack.AboveWater; }
    /// The last that it knew of.
    float CurrWaterSurfaceHeight() const { return waterHeight; }

    virtual void Init() { CheckSurface(); }
    void Reset();

protected:
    void OnPhysicsStep() override { CheckSurface(); }
    virtual void CheckSurface() { currSurfaceStatePack.InWater = waterTriggersCount > 0; }

    SurfaceStatePack currSurfaceStatePack;
    float waterHeight = defaultSurfaceHeight;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    int waterTriggersCount = 0;
    Ref<Collider> lastEnteredTrigger;
};

/// Also probes for the ground and for water below it.
class SurfaceSensor : public WaterSensor {
public:
    LayerMask SurfaceLayerMask;
    Vec3 TransformPositionOffset;  ///< Where the probe starts, in world axes.
    float CheckingRayLenght = 3;   ///< Metres; whatever the probe reaches counts as underfoot.

    bool AboveGround() const { return currSurfaceStatePack.AboveGround; }
    void SetAboveGround(bool value) { currSurfaceStatePack.AboveGround = value; }
    float CurrGroundSurfaceHeight() const { return groundHeight; }
    SurfaceStatePack CurrSurfaceStatePack() const { return currSurfaceStatePack; }

protected:
    void CheckSurface() override;

private:
    float groundHeight = defaultSurfaceHeight;
};

}  // namespace Game
