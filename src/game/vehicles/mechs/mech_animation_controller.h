#pragma once

#include "engine/animation/animator_key.h"
#include "game/core/slow_update_proc.h"
#include "game/vehicles/mechs/mech_inputs.h"

namespace Engine {
class Animator;
}

namespace Game {

class DrivableMech;

/// Walks and turns a mech through its animator, whose root motion carries the body.
class MechAnimationController : public Component {
public:
    static constexpr float turnBackInputValue = -0.9f;
    static constexpr float kSitDownSeconds = 2.8f;  ///< From "Down" until the animator rests.

    bool isSpider = false;
    LayerMask groundLayerMask = LayerMask::All();
    bool OnGround = true;
    Ref<Engine::Animator> animator;
    Ref<Object> target;

    void Move(const MechInputs& inputs);
    void StandUp();
    void Down();
    /// Levels the machine, which may have tipped while it stood empty.
    void ResetMechPosition();
    void DisableAnimator();

    bool ButtonsAvailableForUse() const { return buttonsAvailableForUse; }
    bool MakesShoot() const { return makeShoot; }

private:
    static constexpr float kGroundProbePeriod = 0.1f;

    void OnCreate() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnRootMotion() override;
    void ProbeGround();
    bool MayShoot(const MechInputs& inputs) const;

    static constexpr AnimatorKey TurnHash{"Turn"}, ForwardHash{"Forward"}, UpHash{"Up"}, DownHash{"Down"},
        Right90Hash{"Right90"}, Left90Hash{"Left90"}, Turn180Hash{"Turn180"}, makeShootHash{"MakeShoot"};

    Ref<DrivableMech> drivableMech;
    RayHitComparer rayHitComparer;
    SlowUpdateProc slowUpdateProc{this, &MechAnimationController::ProbeGround, kGroundProbePeriod};
    float forwardValue = 0.5f, turnLeftValue = -0.5f, turnRightValue = 0.5f;
    bool makeShoot = false;
    bool buttonsAvailableForUse = true;
};

}  // namespace Game
