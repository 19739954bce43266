#pragma once

#include "engine/physics/collider.h"
#include "game/core/slow_update_proc.h"
#include "game/population/npc/simple_humanoid_controller.h"

namespace Game {

struct RoadPoint;

/// A calm NPC on the sidewalks: he walks, or rides, lane by lane from point to point of the sidewalk graph, and turns
/// back when something has kept him standing for a while.
class PedestrianHumanoidController : public SimpleHumanoidController {
public:
    static constexpr float StayTimeout = 4;  ///< Seconds of standing before he turns back.

    /// Where a rider's limbs reach for, on the prop; any may be empty.
    Ref<Object> leftHand, rightHand, leftFoot, rightFoot, footRotation;

    void Init(BaseNPC& npc) override;
    void DeInit() override;
    /// Sets him off from `from` towards `to` on lane `line` (from 1).
    void InitPedestrianPath(RoadPoint& from, RoadPoint& to, int line);
    /// Reaches the rider's limbs for the prop.
    void InverseKinematics(Animator& animator) const;

    RoadPoint* CurrentFromPoint() const { return currentFromPoint; }
    RoadPoint* CurrentToPoint() const { return currentToPoint; }
    int CurrentLine() const { return currentLine; }
    bool IsIK() const { return isIK; }

private:
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void SlowUpdate();
    void RecalcMovePoint();
    void ShowProp(Vec3 colliderCentre);
    void RestoreBody();

    SlowUpdateProc slowUpdateProc{this, &PedestrianHumanoidController::SlowUpdate, 0.5f};
    RoadPoint* currentFromPoint = nullptr;
    RoadPoint* currentToPoint = nullptr;
    int currentLine = 1;
    float stayingTime = 0;  ///< Seconds.
    bool isIK = false;
    /// The rider's body as it was before he got on, to give back when he gets off.
    Ref<CapsuleCollider> riderCapsule;
    Vec3 walkingCentre;
    Quat walkingRotation;
};

/// A prop that a rider left behind. It goes after a while unless the hero has taken it up.
class DroppedProp : public Component {
public:
    float LifeTime = 30;  ///< Seconds.

    bool WasTaken() const { return taken; }

private:
    void OnStart() override { CallRepeating(1, 1, &DroppedProp::Check); }
    void Check();

    float age = 0;
    bool taken = false;
};

}  // namespace Game
