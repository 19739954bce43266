#pragma once

#include <functional>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "game/character/attack_state.h"
#include "game/character/locomotion/animation_controller.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class BaseNPC;
class HitEntity;

/// Moves a smart NPC's body as his brain asks: it turns him, keeps him on the ground, steers him in the air, and
/// turns the animator's root motion into his velocity.
class SmartHumanoidAnimationController : public Component {
public:
    using OnFallImpact = std::function<void(float verticalSpeed)>;

    /// What the brain asks for in one frame.
    struct Input {
        Vec3 CamMove;    ///< Where to go, in world axes; its length is the speed asked for.
        Vec2 InputMove;  ///< Sideways and forward amounts, which take over while aiming.
        Vec3 LookPos;
        bool SmoothAimRotation = false;
        bool AimTurn = false;
        Game::AttackState AttackState;
    };

    static constexpr float MaxCheckGroundVerticalVelocity = 5;  ///< Metres a second.
    static constexpr float AirSpeed = 6;                        ///< Metres a second, at full input.
    static constexpr float AirControl = 2;                      ///< How quickly he steers in the air.
    static constexpr float AnimSpeedMultiplier = 1;

    bool DebugLog = false;
    float AutoTurnThresholdAngle = 100;  ///< Degrees off the look point at which a standing NPC turns.
    float AutoTurnSpeed = 2;
    float StationaryTurnSpeed = 180;  ///< Degrees a second for each radian off course, standing.
    float MovingTurnSpeed = 360;      ///< The same, running.
    float MoveSpeedMultiplier = 1;
    LayerMask GroundLayerMask;
    float GroundStickyEffect = 1;  ///< Metres a second at which he is pulled onto the ground.
    PhysicsMaterial ZeroFrictionMaterial{0};
    PhysicsMaterial HighFrictionMaterial{1};
    float GravityMultiplier = 2;
    AnimationController::LookAtWeights LookAtWeights;
    OnFallImpact OnFallImpactCallback;
    Template SmashPrefab;  ///< An explosion, for a robot.
    Ref<Object> LookTarget;

    void Init(BaseNPC& npc);
    void DeInit();
    void Move(const Input& newInput);
    /// While a forced exit from a vehicle plays.
    bool CantMove() const;
    void StartInCar(int vehicleType, bool forced, bool deadInCar);
    void Smash(Ref<HitEntity> owner, const std::vector<Ref<Object>>& ignored);
    bool HasRobotInFront() const;

    // For the NPC's root, which receives the animator's hooks.
    void ApplyRootMotion();
    void InverseKinematics();

    bool OnGround() const { return onGround; }
    float ForwardAmount() const { return forwardAmount; }
    float StrafeAmount() const { return strafeAmount; }

private:
    void ConvertInput();
    void TurnTowardsLookPoint();
    void ApplyExtraTurnRotation();
    void CheckGround();
    void SetFriction();
    void HandleVelocity();
    void UpdateAnimator();
    bool HasMoveInput() const { return Length(input.CamMove) > 0; }

    Ref<Animator> controlledAnimator;
    Ref<Rigidbody> rbody;
    Ref<CapsuleCollider> mainCollider;
    Ref<Object> rootTransform;
    Input input;
    Vec3 velocity, lookPos;
    float turnAmount = 0, forwardAmount = 0, strafeAmount = 0;
    bool onGround = true;
    bool isRobot = false;
};

}  // namespace Game
