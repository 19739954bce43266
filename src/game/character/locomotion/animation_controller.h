#pragma once

#include <array>

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "game/character/attack_state.h"
#include "game/character/locomotion/obstacle_helper.h"
#include "game/game.h"
#include "game/vehicles/vehicle_type.h"

namespace Game {

class ClimbingSensors;
class Player;
class Rope;
class SurfaceSensor;

enum class AnimState { Move, MoveAim, Crouch, Death, Obstacle, Jump, WallClimb, GetInOutVehicle, Fly, FlyAim };

/// The hero's body. Each physics step the player hands it what he wants; it makes of that a state, a velocity and the
/// animator's parameters. On the ground, in water and on walls the clips' root motion carries the body.
class AnimationController : public Component {
public:
    struct Input {
        Vec3 camMove;    ///< The wanted move in world axes, at most 1 long.
        Vec3 inputMove;  ///< The raw stick: x sideways, y forward.
        Vec3 lookPos;
        bool crouch = false;
        bool jump = false;
        bool die = false;
        bool reset = false;              ///< Leaves the death state.
        bool smoothAimRotation = false;  ///< Eases towards the aim instead of snapping.
        bool sprint = false;
        bool shootRope = false;
        bool laser = false;
        bool flame = false;
        bool webthrow = false;
        bool ballonthrow = false;
        bool bubblethrow = false;
        Game::AttackState AttackState;
    };

    struct LookAtWeights {
        float weight = 1;
        float bodyWeight = 0.2f;
        float headWeight = 2.5f;
        float eyesWeight = 0;
        float clampWeight = 0.5f;
    };

    struct AdvancedSettings {
        float stationaryTurnSpeed = 180;     ///< Degrees a second for each radian off course, standing.
        float movingTurnSpeed = 360;         ///< The same at a full run.
        float crouchHeightFactor = 0.6f;     ///< Of the capsule.
        float FlyHeightFactor = 1.2f;        ///< Of the capsule.
        float autoTurnThresholdAngle = 100;  ///< Degrees beyond which a standing hero turns to where he looks.
        float autoTurnSpeed = 2;
        PhysicsMaterial zeroFrictionMaterial{0};
        PhysicsMaterial highFrictionMaterial{1};
        float jumpRepeatDelayTime = 0.25f;  ///< Seconds on the ground before the next jump.
        float runCycleLegOffset = 0.2f;     ///< Phase of the gait at which the left leg leads.
        LayerMask GroundLayerMask;
        float groundStickyEffect = 1;   ///< How fast he is drawn down to the ground.
        float climbVelocityLow = 1;     ///< Frames of smoothing in the lift onto a low ledge.
        float climbVelocityMedium = 1;  ///< The same for a medium one.
        LookAtWeights IdlelookAtWeights, AimlookAtWeights, FlyAimlookAtWeights;
        float DefaultSpeedMult = 1;        ///< Of a robot's walk.
        float UnderWaterSpeedMult = 0.5f;  ///< The same under water.
    };

    enum class RopeShootState { FlyStarting, DragStarting, Flying, Default };
    /// Indexes `Effects`, `SpawnPoints` and, for the first two, `Parents`.
    enum Power { kLaser, kFlame, kWeb, kBalloon, kBubble, kPowerCount };

    // On foot

    AdvancedSettings advancedSettings;
    Ref<Game::SurfaceSensor> SurfaceSensor;  ///< Found among the children unless set.
    Ref<Animator> MainAnimator;
    float jumpPower = 12;          ///< Metres a second upwards.
    float AirSpeed = 6;            ///< Metres a second of a jump, and of steering in the air.
    float airControl = 2;          ///< How quickly steering in the air takes hold, per second.
    bool useGravityMults = false;  ///< Trades steering in the air for the two factors below.
    float jumpGravityMultiplier = 1;
    float fallGravityMultiplier = 1;
    float gravityMultiplier = 1;
    float MaxFallSpeed = 110;             ///< Metres a second.
    float moveToSprintMultiplier = 0.8f;  ///< Share of the stick that counts without sprinting.
    float moveSpeedMultiplier = 1;        ///< Of root motion.
    float animSpeedMultiplier = 1;        ///< Of playback.
    bool useSuperheroLandings = false;
    bool useIKLook = true;
    bool DebugLog = false;
    Ref<Object> lookTarget;
    Template SmashPrefab;  ///< With one, a blow at nobody smashes the ground.
    Vec3 SmashOffset{0, 0, 1};
    Ref<Object> sprintEffect, dino, horse;

    // Climbing

    bool EnableClimbWalls = false;
    LayerMask ObstaclesLayerMask;
    float ClimbingForwardSpeed = 5;   ///< Presses him against the wall.
    float JumpOffTheWallForce = 500;  ///< Newton seconds.
    float climbDotParameter = 0.5f;   ///< A surface is a wall while its normal rises less than this.

    // Rope

    bool useRope = false;
    bool UseRopeWhileFlying = false;
    Ref<Rope> rope;
    Vec3 targetOffset{0, 1, 0};     ///< His feet arrive this far below the hook.
    float maxRopeXZDistance = 100;  ///< Metres of level reach.
    float ropeStartForce = 1000;    ///< Newton seconds.
    float ropeForce = 800;          ///< Newtons.
    float flyStartDelay = 0.4f;     ///< Seconds from the shot to the launch.
    float dragDelay = 0.5f;         ///< Seconds from the shot to the yank.
    float ropeExpandTime = 0.2f;
    float ropeStraighteningTime = 0.2f;
    float dragVerticalSpeedComponent = 5;  ///< Metres a second upwards of what is yanked.
    float cooldownTime = 1;                ///< Seconds between shots.
    float StaminaCost = 0;
    LayerMask WallsLayerMask, DragLayerMask, DoNotShootThroughThisLayerMask;
    std::vector<Ref<Object>> ShootRopeButtons;
    Ref<Object> SprintButton;

    // Flight and gliding

    bool UseSuperFly = false;
    float SuperFlyDefaultSpeed = 10;        ///< Metres a second, before upgrades.
    float SuperFlyDefaultSprintSpeed = 30;  ///< The same when sprinting.
    float FlyRotationLerpMult = 10;         ///< How quickly he levels out, per second.
    float MaxAngleNearTheGround = 5;        ///< Degrees of dive.
    float MaxHigh = 100;                    ///< Metres above which the thin air hurts.
    float OverHighDamagePerTic = 25;        ///< Health a second up there.
    bool KeepFlyingAfterRagdoll = true;
    std::vector<Ref<Object>> FlyInputs;  ///< The buttons for taking off and landing.
    float FlyInputsCD = 1;               ///< Seconds that they hide after use.
    Ref<Object> JetWing;
    float superheroAirSpeed = 5;       ///< Metres a second of a glide.
    float superheroFastAirSpeed = 10;  ///< Metres a second that the stick adds to it.
    float jumpToFallSpeed = 3;         ///< Metres a second downwards at which a jump is a fall.
    float fallToGlideSpeed = 10;       ///< Metres a second downwards at which a fall is a glide.
    float MinHeightForGlide = 5;       ///< Metres.

    // Powers

    std::array<Template, kPowerCount> Effects;
    std::array<Ref<Object>, kPowerCount + 1> SpawnPoints;  ///< The last is the flame's while its button shows.
    std::array<Ref<Object>, 2> Parents;
    Ref<Object> overlapSpherePoint;  ///< Thrown powers seek their target around this.

    Event<> JumpEvent;
    /// On landing, with the velocity just before it in his own axes.
    std::function<void(Vec3)> OnFallImpactCallback;
    Event<> StartSuperFlyEvent, StopSuperFlyEvent;

    void Initialization();
    void InicializeWithoutDestroyChildAnimator() { ComponentInitialize(); }
    void SetAnimator(Ref<Animator> newAnimator) { MainAnimator = newAnimator; }
    void UpdatePlayerStats();

    /// One physics step.
    void Move(const Input& controllerInput);
    /// Back to standing, whatever he was doing.
    void Reset();
    void PreventStandingInLowHeadroom();

    AnimState CurAnimState() const { return animState; }
    bool AnimOnGround() const { return onGround; }
    bool IsWallClimbing() const { return animState == AnimState::WallClimb; }
    bool IsRopeFlying() const { return ropeIsActive; }
    bool IsSuperFlying() const { return isSuperFlying; }
    bool IsGliding() const { return gliding; }
    void SetIsGliding(bool value) { gliding = value; }
    bool IsGettingInOrOut() const { return isGetinOutState; }
    bool IsAming() const { return isAiming; }
    bool FlyNearWalls() const { return flyNearWalls; }
    float GetForwardAmount() const { return forwardAmount; }
    float GetStrafeAmount() const { return strafeAmount; }
    Vec2 SpeedMults() const { return {moveSpeedMultiplier, animSpeedMultiplier}; }
    void SetSpeedMults(Vec2 moveAndAnimation);
    bool CanRotate() const;
    bool CanStartSuperFly() const { return !IsWallClimbing() && !ropeIsActive; }
    bool CanShootInCurrentState() const;
    bool NeedSpeedCheckInCurrentState() const;
    bool NeedCollisionCheckInCurrentState() const;

    bool HasWall() const { return hasWall; }
    void SetHasWall(bool value);
    bool CanClimb() const;
    bool IsClimbAngle(Vec3 normal) const { return std::abs(normal.y) < climbDotParameter; }
    void ClimbEnd();

    /// A new shot in mid-flight.
    void RopeFlyReshoot();

    /// Whether flight shields him from being knocked down.
    void SetCollisionInvulStatus(bool status);
    void SetExplosionInvulStatus(bool status);
    void ResetDrag();
    void ResetCollisionNormal();
    void SetCapsuleToVertical();
    void SetCapsuleToHorizontal();

    void UpdatePowerUpUI();

    void GetInOutVehicle(VehicleType vehicleType, bool isGettingIn, bool force, bool isLeft, bool jump, bool jumpInAir);
    void SetGetInTrigger(VehicleType vehicleType);
    void StartInCar(VehicleType vehicleType, bool force, bool driverDead);
    void NotAnimatedGetInOutVehicle(bool on, Object& hidedObject) { hidedObject.SetActive(!on); }
    void ExitAnimStart();
    void ExitAnimEnd();
    void ExitAnimEndDelay(float delay) { CallAfter(delay, &AnimationController::ExitAnimEnd); }

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnMessage(std::string_view name) override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;

    // animation_controller.cpp
    void ComponentInitialize();
    void SetUpAnimator();
    void UpdateAnimState();
    void ConvertMoveInput();
    void TurnTowardsCameraForward();
    void ScaleCapsule();
    void ApplyExtraTurnRotation();
    void AnimOnGroundCheck();
    void StickToGround();
    bool ShouldStickToTheGround() const;
    void SetFriction();
    void SetSkateBoardMoving(bool isSkateBoardMoving);
    void HandleGroundedVelocities();
    bool CanJump() const;
    void HandleAirborneVelocities();
    void ApplyVelocity();
    void SprintEffectFalseDelay();
    bool IsSwimming() const;
    bool IsIn(std::initializer_list<AnimState> states) const;
    void FaceLevel(Vec3 direction);

    // animation_controller_animator.cpp
    void UpdateAnimator();
    void UpdateMotionParameters();
    void UpdateMounts(bool moving);
    void UpdateMeleeParameters();
    void OnRootMotion() override;
    void OnInverseKinematics() override;
    float AimShare() const;
    void Smash();
    bool HasRobotInFront() const;

    // animation_controller_climbing.cpp
    void CheckForObstacles();
    void ClimbStart();
    void LiftOntoObstacle();
    void WallClimbCheck();
    void CheckClimbSensors();
    /// Where his feet go when he pulls himself over the top of the wall that he climbs.
    Vec3 TopOfTheWall() const;
    void PullOverTheTop(Vec3 top);
    /// Whether he can stand with his feet at that point, and get there from where he hangs.
    bool HasRoomOnTop(Vec3 feet) const;
    void TweeningFalseDelay() { tweening = false; }
    void JumpOffTheWall();
    void FaceWall(const Collision& collisionInfo);
    void MoveAlongWall();

    // animation_controller_rope.cpp
    void HandleRopeStage();
    void HideShowButtons();
    void ActivateObjectWithDelay(Object& button, float delay);
    bool IsRopeCooledDown() const { return Time::Now() - cooldownStartTime > cooldownTime; }
    void ShootRope();
    bool HookOnto(const RaycastHit& hit);
    /// Where a flight to that wall would leave him hanging, there is room for him.
    bool HasRoomOnWall(const RaycastHit& hit) const;
    bool RopeAnimationsFinished() const;
    void BeginRopeStage(RopeShootState stage, AnimatorKey trigger);
    void BeginRopeFlyStage();
    void BeginDragStage();
    void RopeFlyStart();
    void RopeFlying();
    void RopeFlyFinish();
    void RopeFlyCancel();
    void EndRopeAction();
    void Drag();
    void DragRagdollPart(Rigidbody& part);
    void Push(Rigidbody& body, float directionMultiplier, float upMultiplier, Vec3 offset);
    Vec3 targetDirection() const { return Normalized(target.Point - Position()); }
    float targetDistance() const { return Distance(target.Point, Position()); }

    // animation_controller_flight.cpp
    void ManageSuperFlying();
    void StartSuperFlying();
    void StopSuperFlying();
    void HoldProtections(bool collisions, bool explosions);
    void SwitchButtonsState();
    void AutoResetButtonsState();
    void SuperFlyMovement(Vec3 lookDelta);
    Vec3 WantedFlightAngles(Vec3 lookDelta) const;
    /// How much of a rise his crown has room for overhead.
    float HeadRoom(float rise) const;
    bool IsSteering() const;
    void SetGliding(bool setGliding);
    bool EnoughHeightForGlide() const;

    // animation_controller_powers.cpp
    void HandlePowers();
    void OnLaserHandle();
    void OnFlameHandle();
    void OnWebthrowHandle();
    void OnBallonthrowHandle();
    void OnBubblethrowHandle();
    bool AnyPowerPlays() const;
    /// On his feet, off the walls, with no gun firing and no rope out.
    bool IsFreeForPower() const;
    bool& PowerPlays(Power power);
    void AimPower();
    void LaserEffectThrow();
    void FlameEffectThrow();
    void LetOutBeam(Power power, const Object& origin);
    void LaserActiveFlase();
    void FlameActiveFlase();
    void OfferThrow(Power power);
    void WebthrowEffectThrow();
    void BallonthrowEffectThrow();
    void BubblethrowEffectThrow();
    void BeginThrow(Power power);
    void WebThrowActiveFlase();
    void BallonthrowActiveFlase();
    void BubblethrowActiveFlase();
    void EndThrow(Power power);
    void WebSpawn();

    // animation_controller_vehicles.cpp
    void GetOut();
    std::optional<float> ExitDelay() const;
    void GetPlayerDuplicate();
    void DelayGetoutFalse();
    void DelayGetOutHeliFalse();

    Ref<Player> player;  ///< Empty on a body that is not the player's.
    Ref<Rigidbody> rbody;
    Ref<Collider> coll;
    Ref<CapsuleCollider> capsule;
    Ref<ClimbingSensors> climbingSensors;
    Ref<Object> cameraTransform;
    float originalHeight = 0;
    float defaultDrag = 1;

    Input input;
    AnimState animState = AnimState::Move;
    AnimState defAnimState = AnimState::Move;
    float forwardAmount = 0;
    float strafeAmount = 0;
    float turnAmount = 0;         ///< Radians.
    bool turnsToTheLook = false;  ///< A standing turn towards the look point is under way.
    Vec3 lookPos;
    Vec3 velocity;  ///< This step's working copy of the body's.
    bool onGround = false;
    float lastAirTime = 0;
    int FUCounts = 0;  ///< Steps since `prevFallVelocity` was sampled.
    Vec3 prevFallVelocity;
    bool isGetinOutState = false;
    bool isAiming = false;
    bool meleePerformed = false;
    float meleeWeaponAttackSpeedMultipler = 1;

    Obstacle obstacle;
    Vec3 obstacleVelocity;
    std::optional<AnimatorKey> climbTrigger;
    float climbVelocity = 1;
    bool startClimbEvent = false;
    bool hasWall = false;
    Vec3 WallNormal;
    bool reverseTurn = false;      ///< He is in a corner.
    bool tweening = false;         ///< He is pulling himself over the top.
    bool heldBelowTheTop = false;  ///< There is no room for him over the top of the wall that he climbs.

    bool ropeIsActive = false;
    RopeShootState ropeState = RopeShootState::Default;
    /// The physics step in which a rope flight ended on what it ran into: that blow is the flight's, not a fall's.
    std::int64_t ropeFlightMetStep = -1;
    RaycastHit target;
    Vec3 movingTargetOffset;
    float cooldownStartTime = 0;
    float startTime = 0;
    float activateTimer = 0;

    bool isSuperFlying = false;
    float SuperFlySpeed = 10;
    float SuperFlyBackwardsSpeed = 5;
    float SuperFlyStrafeSpeed = 5;
    float SuperFlySprintSpeed = 30;
    bool RDCollInvulOnFly = false, RDExpInvulOnFly = false;
    bool holdsCollisionProtection = false, holdsExplosionProtection = false;
    float FlyInputsCDstart = 0;
    Vec3 collisionNormal;
    bool resetNearWalls = false;
    bool flyNearWalls = false;
    float turnAnimMult = 1;
    bool gliding = false;
    bool flyCameraEnabled = false;

    // Each power that plays holds back the others; only the laser may start during a bubble's throw.
    bool isLaser = false, isFlame = false, isWebthrow = false, isBallonthrow = false, isBubblethrow = false;
    Ref<Object> particle;  ///< The effect that was let loose last.
};

}  // namespace Game
