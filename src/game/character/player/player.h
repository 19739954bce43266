#pragma once

#include "game/character/human.h"
#include "game/economy/stats/stats_manager.h"

namespace Engine {
class Animator;
}

namespace Game {

/// The hero's mind: each physics step it reads the input, spends stamina, picks the camera's set and tells the
/// `AnimationController` how to move.
class Player : public Human {
public:
    enum class MoveState { Default, Aim, Crouch, Sprint, Fly, FlySprint, FlyAim };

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

    bool isShooting = false;
    Event<> PlayerEnableEvent, PlayerDisableEvent;

    void Initialization(bool setUpHealth = true) override;
    void UpdateStats(bool resetCurrent);
    /// After `useSuperheroLandings` has changed.
    void UpdateOnFallImpact();

    MoveState State() const { return state; }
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

    // TODO(vehicles): walking to a vehicle, getting in and out, and the driver's hit entity.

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

    void SufferThinAir();
    bool CheckSwiming();
    void ProceedStamina();
    void WarnOfLowStamina();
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
    void UpdateMoveState(bool aims);
    void ToggleFlight();
    void FollowWallsWithCamera();
    void OnStateChanged(MoveState previous, const AttackState& attack);
    void ShakeCameraForSprint(bool on);
    void ShakeCameraForFall(float impactVelocity);

    Ref<Object> cam;
    Inputs inputs;
    MoveState state = MoveState::Default;
    MoveState defMoveState = MoveState::Default;  ///< `Default` on foot, `Fly` in flight.
    bool needToSwitchDefMoveState = false;
    bool flyPressIsSpent = false;  ///< A key that stays down must not take off and land by turns.
    float moveStateSwitchTime = 0;
    float StaminaRefillDelay = 0;  ///< Seconds until stamina grows back.
    bool nearWalls = false;
    bool FlyingSound = false;
};

}  // namespace Game
