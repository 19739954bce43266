#pragma once

#include "game/camera/input/input_filter.h"
#include "game/character/locomotion/animation_controller.h"

namespace Engine {
class NavAgent;
}

namespace Game {

class HitEntity;
class Human;

/// Click-to-move: walks its character to the picked point, or into reach of the enemy who stands there.
class AIController : public Component {
public:
    float AttackDistance = 5;         ///< Metres.
    float TargetChangeTolerance = 1;  ///< Metres within which a new destination counts as the old one.
    float TargetLookOffset = 1.4f;    ///< Metres above its feet at which the character looks ahead.

    void Activate(bool status);
    void SetTarget(Vec3 target);

private:
    void OnCreate() override;
    void OnFrame() override;
    void UpdateInput();
    void UpdateEnemy();
    void FollowPath(AnimationController::Input& move);
    Vec3 SmoothDirectionTo(Vec3 point);

    Ref<NavAgent> agent;
    Ref<Human> human;
    Vec3 targetPos;
    InputFilter velocityFilter;
    Ref<HitEntity> enemyTarget;
    bool attackEnemy = false;
    bool stickMove = false;  ///< The destination came from the stick.
};

}  // namespace Game
