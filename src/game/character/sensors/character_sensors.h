#pragma once

#include "game/character/sensors/water_sensor.h"
#include "game/core/slow_update_proc.h"

namespace Engine {
class ParticleSystem;
}

namespace Game {

class HitEntity;

/// The hero's probe, which also tells the underwater view where the surface is.
class PlayerSurfaceSensor : public SurfaceSensor {
    void OnPhysicsStep() override;
};

/// Drowns a passer-by or a ragdoll that lies too deep.
class CharacterWaterSensor : public WaterSensor {
public:
    Ref<ParticleSystem> WaterEffect;
    float DepthForDrowning = 1.6f;  ///< Metres.

    using WaterSensor::Init;
    void Init(HitEntity& hitEntity);

private:
    static constexpr float slowUpdateTime = 0.25f;

    void OnCreate() override;
    void OnPhysicsStep() override;
    void SlowUpdate();

    Ref<HitEntity> currentHitEntity;
    SlowUpdateProc slowUpdateProc{this, &CharacterWaterSensor::SlowUpdate, slowUpdateTime};
};

}  // namespace Game
