#pragma once

#include "game/core/slow_update_proc.h"
#include "game/game.h"

namespace Engine {
class WheelCollider;
}

namespace Game {

/// Shows a wheel where the simulation has it. In the air the collider grows, to reach for the ground.
class SimpleWheelController : public Component {
public:
    Ref<WheelCollider> Wheel;  ///< Its own, unless set.
    Ref<Object> WheelModel;    ///< Its first child, unless set.
    Ref<Object> WheelPoint;    ///< A bicycle's wheel only moves up and down from here.
    bool IsBikeWheel = false;

    void ResetWheelCollider();

private:
    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdate.ProceedOnFixedUpdate(); }
    void OnFrame() override;
    void AdjustRadius();

    float startWheelRadius = 0;
    SlowUpdateProc slowUpdate{this, &SimpleWheelController::AdjustRadius, 0.1f};
};

}  // namespace Game
