#pragma once

#include "game/population/npc/base_controller_npc.h"

namespace Game {

class DummyNPCSensor;
class HitEntity;

/// A calm NPC: he walks, or rides, to his move point and stands there; a hit makes him smart.
class SimpleHumanoidController : public BaseControllerNPC {
public:
    bool DebugLog_SimpleHumanoidController = false;
    float StoppingDistance = 1;  ///< Metres.
    float RotateSpeed = 1;
    float speed = 1;  ///< Metres a second of a rider.
    Ref<DummyNPCSensor> ObstacleSensor;
    Vec3 MovePoint;

    void Init(BaseNPC& npc) override;
    void DeInit() override;
    void SetMovePoint(Vec3 point) { MovePoint = point; }
    bool IsMoving() const { return isMoving; }

private:
    void OnFrame() override;
    void Turn(Object& body);
    void BecomeSmartOnHit(Ref<HitEntity> attacker);

    bool isMoving = false;
};

}  // namespace Game
