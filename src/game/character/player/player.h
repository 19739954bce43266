#pragma once

#include "game/camera/input/input_filter.h"
#include "game/character/human.h"
#include "game/economy/stats/stats_manager.h"

namespace Engine {
class Animator;
class NavAgent;
}  // namespace Engine

namespace Game {

class CharacterSensor;
class DrivableVehicle;
class DriverStatus;

/// The hero's mind: each physics step it reads the input, spends stamina, picks the camera's set and tells the
/// `AnimationController` how to move.
class Player : public Human {
public:
    /// The state machine makes only those up to `FlyAim`; the rest name what he rides.
    enum class MoveState {
        Default,
        Aim,
        Crouch,
        Sprint,
        Fly,
        FlySprint,
        FlyAim,
        Dino,
        DinoSprint,
        Horse,
        HorseSprint,
        dragon,
        dragonSprint
    };

    /// How he bails out of a moving vehicle.
    struct JumpOut {
        bool canWakeUp = true;
        float animationTimeLength = 0;  ///< Seconds until he is clear of it.
        bool isReplaceOnRagdoll = false;
        bool jumpInAir = false;
        bool revertYRotateOnFinish = false;  ///< The clip leaves him facing backwards.
    };

    StatsManager stats;
    Ref<Engine::AudioSource> StaminaAduioSource;  ///< Warns of low stamina.
    std::vector<AudioClip> FlySounds;
    bool WalkByDefault = false;        ///< The walk button makes him run instead.
    float StaminaPerSprint = 0.4f;     ///< A second.
    float StaminaPerFlySprint = 0.4f;  ///< A second.
    float StaminaPerSwim = 0.4f;       ///< A second.
    float StaminaPerJump = 5;
    bool UseSuperLandingExplosion = false;
    Template LandingExplosionPrefab;
    Vec3 LandingExplosionOffset{0, 0.03f, 0};
    float TriggerSpeed = 5;           ///< Metres a second from which a hero's landing shakes the camera.
    Vec3 TriggerSpeedMults{0, 1, 0};  ///< How much each axis counts towards that.
    Ref<Animator> dragon, dino, horse;
    bool isDinoActive = false, isHorseActive = false, isDragonActive = false;

    Ref<NavAgent> agent;  ///< On only while he walks to a vehicle.
    Ref<Game::CharacterSensor> CharacterSensor;
    LayerMask BlockedLayerMask;  ///< What keeps a vehicle's door shut.
    Template DriverStatusPrefab;

    bool MoveToCar = false;  ///< He walks to a vehicle by himself.
    Ref<DriverStatus> InitiatedDriverStatus;
    Event<bool> PlayerGetInOutVehicleEvent;  ///< True for getting in.
    bool isShooting = false;
    Event<> PlayerEnableEvent, PlayerDisableEvent;

    void Initialization(bool setUpHealth = true) override;
    void UpdateStats(bool resetCurrent);
    /// After `useSuperheroLandings` has changed.
    void UpdateOnFallImpact();

    MoveState State() const { return state; }
    void SetMoveState(MoveState moveState) { state = moveState; }
    bool IsFlying() const { return defMoveState == MoveState::Fly; }
    bool IsSprinting() const { return state == MoveState::Sprint || state == MoveState::FlySprint; }
    bool ToHighToFly() const;
    /// The camera's direction, mirrored when that would be over his shoulder.
    Vec3 LookVector() const;

    void ResetMoveState();
    void ResetRotation() { Host().SetRotation(Yaw(Host().EulerAngles().y)); }
    bool CheckDrowning();
    void GetUpFromRagdoll() override;
    void AddHealth(float amount);
    /// One stack of the ammunition of the weapon in hand.
    void AddAmmoForCurrentWeapon();
    void BakeRootModelOnPose(const Object& model) { CopyTransformRecurse(model, *rootModel); }

    // The two answers to the offer that a deadly hit brings up.
    void Revive();
    void GoDie();
    void OnDieAction(bool notDie);
    /// On his feet where he is, with full health and stamina; also when he was not dead.
    void Resurrect() override;
    /// Ends his time as a ragdoll at once.
    void ResetRagdoll();
    void LostCurrentWeapon();

    // For the `PlayerInteractionsManager`.
    void WalkToVehicle(Object& door);
    /// `isInOut` is true for getting in, `force` when a driver has to be pulled out, `crash` when he is thrown out.
    void GetInOutVehicle(bool isInOut, bool force, DrivableVehicle& vehicle, bool crash);
    void JumpOutFromVehicle(JumpOut jump, DrivableVehicle& vehicle);
    /// Seats the hit entity that stands in for him.
    void ProceedDriverStatus(DrivableVehicle& vehicle, float delayedActivateTime);
    void ReleaseDriverStatus();

private:
    struct Inputs {
        Vec2 moveInput;
        bool crouch = false, sprint = false, reset = false, jump = false, shootRope = false, fly = false;
        bool laser = false, flame = false, webthrow = false, ballonthrow = false, bubblethrow = false;
    };

    void OnEnable() override;
    void OnDisable() override { PlayerDisableEvent(); }
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionSpecific(const Collision& col) override;
    void VelocityCheck() override;
    void Footsteps() override;
    void DropPickup() override {}
    Ref<Object> SwapForRagdoll(bool canWakeUp, bool isDrowning) override;

    /// Takes the agent that walks him to a vehicle's door from his object when none is set, and switches it off.
    void FindAgent();
    void SufferThinAir();
    bool CheckSwiming();
    void ProceedStamina();
    void WarnOfLowStamina();
    /// Too tired to jump: help for an advert.
    void OfferSecondBreath();
    void ChangeStaminaForJump();
    void OnFallImpact(Vec3 velocity);
    void OnFallImpactSuperhero(Vec3 velocity);
    void LandingExplosion();
    void PlayFlightSound();

    // player_death.cpp
    void OnDie(DamageType damageType) override;
    void OnDieSpecific() override;
    void RestoreBody();
    void RestoreCamera();

    // player_control.cpp
    void Control();
    void ReadInputs();
    Vec3 WantedMove() const;
    void UpdateAim();
    bool HoldsAimButton() const;
    /// A click may end before the gun is raised: the pull stands until the weapon answers it.
    bool HasUnansweredPull(bool fireHeld);
    /// He keeps the gun up for a moment after a shot, so that the next one finds the view where the last left it.
    bool StillAimsAfterShot();
    void UpdateMoveState(bool aims);
    void ToggleFlight();
    void FollowWallsWithCamera();
    void OnStateChanged(MoveState previous, const AttackState& attack);
    void ShakeCameraForSprint(bool on);
    void ShakeCameraForFall(float impactVelocity);

    // player_vehicles.cpp
    /// Returns the move towards the door.
    Vec3 MoveToCarFunction();
    void StopWalkingToVehicle();
    bool IsAtFreeDoor(DrivableVehicle& vehicle);
    Vec3 SmoothVelocityVector(Vec3 direction);
    void SetOnFoot(bool onFoot);
    void GetIn(bool force, DrivableVehicle& vehicle);
    void EnterToVehicleInstantly(DrivableVehicle& vehicle);
    void GetOut(DrivableVehicle& vehicle, bool crash);
    void ForcedOutOfTheVehicle(Vec3 offset, DrivableVehicle& vehicle);
    Routine JumpOutRoutine(JumpOut jump, Ref<DrivableVehicle> vehicle);
    void DelayedDriverStatusActivator();
    void ForgetDriverStatus(Object& returned);

    Ref<Object> CarToMove;
    float MoveToCarTimer = 0;  ///< Seconds that he has walked.
    InputFilter velocityFilter;
    RoutineHandle jumpingOut;
    Ref<Object> cam;
    Inputs inputs;
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< `Default` on foot, `Fly` in flight.
    bool needToSwitchDefMoveState = false;
    bool flyPressIsSpent = false;  ///< A key that stays down must not take off and land by turns.
    bool fireWasHeld = false;
    float pullTime = -1;  ///< Game time of a trigger pull that no shot has answered yet; negative when none.
    bool aimWasHeld = false;
    float aimLetGoTime = std::numeric_limits<float>::lowest();  ///< When the aim button was last let go.
    float moveStateSwitchTime = 0;
    float StaminaRefillDelay = 0;  ///< Seconds until stamina grows back.
    bool nearWalls = false;
    bool FlyingSound = false;
};

}  // namespace Game
