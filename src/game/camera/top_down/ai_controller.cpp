/*
 * Walks a character along a navigation path from player input and turns it into one animation
 * input a frame. Input picks a destination and perhaps an enemy, the enemy check decides whether
 * he is in reach, and only then is the path followed, since that step reads the decision. The
 * agent plans the path, while the animation controller is given the movement.
 */
#include "game/camera/top_down/ai_controller.h"

#include "engine/navigation/nav_agent.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_math.h"
#include "game/camera/input/input_manager.h"
#include "game/camera/top_down/rts_projector.h"
#include "game/character/entity_manager.h"
#include "game/character/human.h"

namespace Game {
namespace {

void Mark(Vec3 point, Color color) {
    if (const Ref<RTSProjector> projector = RTSProjector::Instance()) projector->Project(point, color);
}

}  // namespace

void AIController::OnCreate() {
    agent = Get<NavAgent>();
    agent->SetEnabled(true);
    human = Get<Human>();
}

void AIController::Activate(bool status) {
    SetEnabled(status);
    agent->SetEnabled(status);
    // Measures the tolerance in `SetTarget` from here, so a first target within it causes no walk.
    targetPos = Position();
}

void AIController::SetTarget(Vec3 target) {
    // Compared with the last accepted target, so small shifts add up: at a tolerance of 1, a
    // target 0.6 m away is dropped, but one 1.2 m away gets a new path.
    if (Distance(target, targetPos) <= TargetChangeTolerance) return;
    targetPos = target;
    agent->SetDestination(target);
    // An enemy gets a red mark in `UpdateEnemy` instead, and a stick would leave marks in a trail.
    if (!enemyTarget && !stickMove) Mark(target, Colors::White);
}

void AIController::OnFrame() {
    UpdateInput();
    UpdateEnemy();

    AnimationController::Input move{.lookPos = Position() + Forward() + kUp * TargetLookOffset,
                                    .smoothAimRotation = true};
    if (agent->HasPath()) FollowPath(move);
    // Attacking needs a path as well as reach; `UpdateEnemy` clears the path when the enemy dies,
    // and `Aim` is told in every frame, so aiming also ends here.
    const bool aims = attackEnemy && agent->HasPath();
    if (aims) human->Attack(enemyTarget);
    human->Aim(aims);
    move.reset = InputManager::Instance()->GetInput(InputType::Reset, false);
    if (move.reset) {
        CameraManager::Instance()->ResetCameraMode();
        human->Resurrect();
    }
    // Read after `Resurrect`, so that a change it makes to the flag counts in this frame.
    move.die = human->Dead;
    Get<AnimationController>()->Move(move);
}

void AIController::UpdateInput() {
    constexpr float kPickRadius = 2;
    constexpr float kStickReach = 10;
    if (human->Remote || human->Dead) return;

    const InputManager& input = *InputManager::Instance();
    if (input.GetInput(InputType::WaypointPos).Valid) {
        const Vec3 point = input.GetInput(InputType::WaypointPos, kZero);
        // Finding nobody drops the former enemy. Both this and `stickMove` must be set before
        // `SetTarget`, which reads them to choose the mark.
        enemyTarget = EntityManager::Instance()->Find(point, kPickRadius, "Player");
        stickMove = false;
        SetTarget(point);
    } else if (input.InputPreset == InputPreset::RPG && input.GetInput(InputType::Move).Valid) {
        const Vec2 stick = input.GetInput(InputType::Move, Vec2{});
        const Object& eye = CameraManager::Instance()->SorelCamera->Host();
        stickMove = true;
        // The destination runs ahead of the character while the stick is held: half a push to the
        // right puts it 5 m to the view's right.
        SetTarget(Position() + (Math::VectorXZ(eye.Forward()) * stick.y + eye.Right() * stick.x) * kStickReach);
    }
}

void AIController::UpdateEnemy() {
    attackEnemy = false;
    if (!enemyTarget) return;
    Mark(enemyTarget->Position(), Colors::Red);
    if (enemyTarget->Dead) {
        enemyTarget = {};
        agent->ClearPath();
    } else {
        attackEnemy = Distance(enemyTarget->Position(), Position()) < AttackDistance;
    }
}

void AIController::FollowPath(AnimationController::Input& move) {
    constexpr float kEnemyHeadHeight = 1.6f;
    constexpr float kArrived = 1;
    // Set in both directions, so the agent walks on once the enemy is out of reach.
    agent->IsStopped = attackEnemy;
    if (attackEnemy) {
        move.camMove = SmoothDirectionTo(move.lookPos);
        move.lookPos = enemyTarget->Position() + kUp * kEnemyHeadHeight;
    } else if (Distance(agent->Destination(), Position()) > kArrived) {
        move.camMove = SmoothDirectionTo(agent->SteeringTarget());
        move.lookPos = Position() + move.camMove + kUp * TargetLookOffset;
        move.inputMove = kUp;
    }
}

// Both branches of `FollowPath` share the filter, so a switch between them blends too. Blended
// directions come out shorter than 1, hence the second normalisation.
Vec3 AIController::SmoothDirectionTo(Vec3 point) {
    velocityFilter.AddSample(XZ(Normalized(point - Position())));
    return Normalized(FromXZ(velocityFilter.GetValue()));
}

}  // namespace Game
