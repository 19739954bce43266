/*
 * Turns the buttons of one physics step into a move, an attack, a move state and a camera set, and
 * hands them to the AnimationController. ReadInputs fills the inputs snapshot and strikes out what
 * a ride or a walk to a vehicle forbids; Control then works through aim, attack, state and camera
 * in that order. defMoveState says whether he is on foot or in flight, and state is the choice
 * built on it for this step. Fire, aim and walk bypass the snapshot and are read from the
 * InputManager where they are needed.
 */
#include "engine/render/effects/debug_lines.h"
#include "game/camera/camera_manager.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/spring_effects.h"
#include "game/camera/effects/turning_effects.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/input_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/target_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Game {
namespace {

void UseCameraSet(const std::string& name) {
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(name);
}

}  // namespace

void Player::ReadInputs() {
    const InputManager& hub = *InputManager::Instance();
    const auto isHeld = [&](InputType type) { return hub.GetInput(type, false); };
    // The whole struct is replaced, so nothing that was struck out or forced in the last step
    // lingers.
    inputs = {.moveInput = hub.GetInput(InputType::Move, Vec2{}),
              .crouch = isHeld(InputType::Crouch),
              .sprint = isHeld(InputType::Sprint),
              .reset = isHeld(InputType::Reset),
              .jump = isHeld(InputType::Jump),
              .shootRope = isHeld(InputType::ShootRope),
              .fly = isHeld(InputType::Fly),
              .laser = isHeld(InputType::Laser),
              .flame = isHeld(InputType::Flame),
              .webthrow = isHeld(InputType::Webthrow),
              .ballonthrow = isHeld(InputType::Ballonthrow),
              .bubblethrow = isHeld(InputType::Bubblethrow)};
    // Their buttons are hidden on a ride, but their keys still work.
    if (CharacterPropsController::HasProp()) inputs.fly = inputs.shootRope = inputs.jump = inputs.crouch = false;
    // Nor do the dinosaur and the horse take off or swing on the rope, and the dragon does not come down. A creature
    // that he got in the air may land, or he could never get off it.
    const bool rides = isDinoActive || isHorseActive;
    if (rides) inputs.shootRope = false;
    if ((rides && !IsFlying()) || (isDragonActive && IsFlying())) inputs.fly = false;
    if (MoveToCar) inputs.jump = inputs.sprint = false;
    // Comes after the bans above, so a fly key that a ride has struck out counts as let go.
    if (!inputs.fly) flyPressIsSpent = false;
}

void Player::Control() {
    constexpr float kLookDistance = 100;
    const Vec3 move = MoveToCar ? MoveToCarFunction() : WantedMove();
    // That step may have seated him.
    if (!IsLive()) return;
    if (Dead) CameraManager::Instance()->SetMode(Modes::Type::Dead);
    if (inputs.reset) {
        CameraManager::Instance()->ResetCameraMode();
        Resurrect();
    }
    UpdateAim();
    // Needs the isShooting that UpdateAim has just set.
    AttackState attack = UpdateAttackState(isShooting);
    if (attack.CanAttack && !MoveToCar) Attack();

    const MoveState previous = state;
    // Kept out of the condition below on purpose: it also notes when the aim button is let go, and
    // a short-circuited || would skip that while he aims.
    const bool gunStaysUp = StillAimsAfterShot();
    UpdateMoveState(attack.Aim || HoldsAimButton() || gunStaysUp);
    // This and OnStateChanged may both name a camera set in one step; the later call has the last
    // word.
    FollowWallsWithCamera();
    if (state != previous) OnStateChanged(previous, attack);

    // The state machine overrules the attack: a gun that wants to be aimed stays down while he
    // sprints.
    attack.Aim = state == MoveState::Aim || state == MoveState::FlyAim;
    Aim(attack.Aim);
    // All attack flags fall back to their defaults, but the weapon types stay, so the controller
    // still knows what he holds.
    if (IsSwiming || MoveToCar)
        attack = {.RangedWeaponType = attack.RangedWeaponType, .MeleeWeaponType = attack.MeleeWeaponType};
    const Vec3 lookPos = Position() + LookVector() * kLookDistance;
    DebugLines::Line(Position(), lookPos, Colors::Red);

    animController->Move({.camMove = move,
                          .inputMove = Vec3(inputs.moveInput, 0),
                          .lookPos = lookPos,
                          .crouch = state == MoveState::Crouch,
                          .jump = inputs.jump,
                          .die = Dead,
                          .reset = inputs.reset,
                          .sprint = inputs.sprint,
                          .shootRope = inputs.shootRope,
                          .laser = inputs.laser,
                          .flame = inputs.flame,
                          .webthrow = inputs.webthrow,
                          .ballonthrow = inputs.ballonthrow,
                          .bubblethrow = inputs.bubblethrow,
                          .AttackState = attack});
}

Vec3 Player::WantedMove() const {
    constexpr float kWalkingPace = 0.5f;
    // On foot the view is flattened and brought back to length 1, or looking down would slow him.
    // In flight the slope stays, so he climbs or dives where he looks.
    const Vec3 camForward = IsFlying() ? cam->Forward() : Normalized(Horizontal(cam->Forward()));
    // The comparison flips the button's meaning: held with WalkByDefault set, the two are equal
    // and he runs.
    const bool walks = InputManager::Instance()->GetInput(InputType::Walk, false) != WalkByDefault;
    // Limited first and slowed after: input (1, 1) has length 1.41, is cut to 1 and walks at 0.5,
    // no faster than straight ahead.
    return ClampLength(camForward * inputs.moveInput.y + cam->Right() * inputs.moveInput.x, 1) *
           (walks ? kWalkingPace : 1);
}

Vec3 Player::LookVector() const {
    if (!cam) return Forward();
    // Only the part along his own facing is turned round. Facing (0, 0, 1) with the camera at
    // (0.6, 0, -0.8), he looks along (0.6, 0, 0.8).
    return Dot(cam->Forward(), Forward()) >= 0 ? cam->Forward() : Reflect(cam->Forward(), Forward());
}

void Player::UpdateAim() {
    const bool fireHeld = InputManager::Instance()->GetInput(InputType::Fire, false);
    // Asked in every step, also while the button is down, since it has to see each press and
    // release.
    const bool pulled = HasUnansweredPull(fireHeld);
    isShooting = (fireHeld || pulled) && !Dead && animController->CanShootInCurrentState();
    const Ref<TargetManager> aiming = TargetManager::Instance();
    // While he shoots, or when there is no target, the crosshair is neither coloured nor moved.
    if (aiming && aiming->UseAutoAim)
        aiming->ColorCrosshair = aiming->MoveCrosshair = !isShooting && aiming->AutoAimTarget;
}

// A pull at 10.0 with the button let go at 10.1 still counts until the gun fires, say at 10.3; if
// no shot comes, it lapses after 10.5.
bool Player::HasUnansweredPull(bool fireHeld) {
    constexpr float kPullLasts = 0.5f;  ///< Seconds: longer than any gun takes to come up, shorter than a reload.
    // Only the first step of a press sets the time. The exchange sits behind fireHeld, so it runs
    // only while the button is down.
    if (fireHeld && !std::exchange(fireWasHeld, true)) pullTime = Time::Now();
    if (!fireHeld) fireWasHeld = false;
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    // Empty hands count as an answer, or the pull would go off with a weapon drawn just
    // afterwards.
    const bool answered = !weapon || weapon->LastAttackTime() >= pullTime;
    if (pullTime >= 0 && (answered || Time::Now() - pullTime > kPullLasts)) pullTime = -1;
    return pullTime >= 0;
}

bool Player::StillAimsAfterShot() {
    constexpr float kGunStaysUp = 2.5f;  ///< Seconds after the last shot.
    // Letting go of the aim button lowers the gun at once: he asked for it.
    const bool aimHeld = InputManager::Instance()->GetInput(InputType::Aim, false);
    // True only in the step in which the button goes from held to free.
    if (std::exchange(aimWasHeld, aimHeld) && !aimHeld) aimLetGoTime = Time::Now();
    const Ref<RangedWeapon> gun = weaponController ? weaponController->CurrentRangedWeapon() : nullptr;
    // A shot fired before the aim button was let go no longer holds the gun up. With a shot at 20
    // and release at 21 it drops at once; a shot from the hip at 22 keeps it up until 24.5.
    if (!gun || Dead || MoveToCar || gun->LastAttackTime() <= aimLetGoTime) return false;
    return Time::Now() - gun->LastAttackTime() < kGunStaysUp;
}

bool Player::HoldsAimButton() const {
    return InputManager::Instance()->GetInput(InputType::Aim, false) && !Dead && !inputs.shootRope &&
           (animController->AnimOnGround() || IsFlying()) && GetRangedWeaponType() != RangedWeaponType::None;
}

// The first branch that fits wins: sprint, aim, crouch, take-off or landing, then the default.
// After ToggleFlight the first three are barred until the last has copied defMoveState into state.
// So with sprint held, one step toggles, a later one sets Fly and the next can set FlySprint, once
// the fly key is up.
void Player::UpdateMoveState(bool aims) {
    const bool isSettled = !needToSwitchDefMoveState;
    if (isSettled && inputs.sprint && !inputs.fly) {
        // Sprint held during a jump or fall on foot gives Default, not Sprint.
        state = IsFlying()                       ? MoveState::FlySprint
                : animController->AnimOnGround() ? MoveState::Sprint
                                                 : MoveState::Default;
    } else if (isSettled && aims) {
        state = IsFlying() ? MoveState::FlyAim : MoveState::Aim;
    } else if (isSettled && inputs.crouch) {
        state = MoveState::Crouch;
    } else if (inputs.fly && !flyPressIsSpent && animController->UseSuperFly && animController->CanStartSuperFly()) {
        ToggleFlight();
    } else {
        state = defMoveState;
        needToSwitchDefMoveState = false;
        // This branch runs in every idle step, so without the exception it would keep overwriting
        // the view that flight, a mount or a wall has chosen.
        const bool hasOwnView =
            IsFlying() || isDinoActive || isHorseActive || isDragonActive || animController->HasWall();
        if (!hasOwnView) UseCameraSet("Default");
    }
}

void Player::ToggleFlight() {
    constexpr float kLeastInterval = 0.3f;  ///< Seconds.
    // Too early a press is not marked as spent, so a key that stays down takes effect once the
    // interval is over.
    if (Time::Now() - moveStateSwitchTime <= kLeastInterval) return;
    // Landing has drag to reset as well; taking off only changes the default state.
    IsFlying() ? ResetMoveState() : void(defMoveState = MoveState::Fly);
    needToSwitchDefMoveState = true;
    moveStateSwitchTime = Time::Now();
    flyPressIsSpent = true;
    // IsFlying already gives the new answer here, so panel 1 comes with take-off and panel 0 with
    // landing.
    Controls::SetControlsSubPanel(ControlsType::Character, IsFlying() ? 1 : 0);
}

// Leaves state alone: IsFlying is false at once, but State may still answer Fly until
// UpdateMoveState next runs.
void Player::ResetMoveState() {
    defMoveState = MoveState::Default;
    animController->ResetDrag();
}

void Player::FollowWallsWithCamera() {
    // Goes on only in the step in which the answer changes, so the set is not forced again while
    // he stays near a wall.
    if (std::exchange(nearWalls, animController->FlyNearWalls()) == animController->FlyNearWalls()) return;
    UseCameraSet(nearWalls ? "SuperFlyNearWalls" : state == MoveState::FlySprint ? "SuperFlySprint" : "SuperFly");
}

// Runs after state has changed, and only then, so each set is named once on entering a state.
void Player::OnStateChanged(MoveState previous, const AttackState& attack) {
    using enum MoveState;
    // Covers both ends of a run on foot: entering Sprint starts the shake and leaving it for any
    // state stops it. FlySprint has none.
    if (previous == Sprint || state == Sprint) ShakeCameraForSprint(state == Sprint);
    if (state == Default) Controls::SetControlsSubPanel(ControlsType::Character, 0);

    if (state == Default || state == Sprint) {
        const std::string pace = state == Sprint ? "Sprint" : "";
        if (isDinoActive) dino->SetFloat("runspeed", state == Sprint ? 1.4f : 0.8f);
        if (isHorseActive) horse->SetBool("run", state == Sprint);
        // Set names are joined from mount and pace: a galloping horse gives "HorseSprint", a
        // walking one "Horse". On foot the pace stands alone, and as it is empty when he does not
        // sprint, "Default" takes its place.
        UseCameraSet(isDinoActive      ? "Dino" + pace
                     : isHorseActive   ? "Horse" + pace
                     : state == Sprint ? pace
                                       : "Default");
    } else if (state == Fly || state == FlySprint) {
        if (isDragonActive) this->dragon->SetFloat("speed", state == FlySprint ? 2.5f : 1);
        UseCameraSet(std::string(isDragonActive ? "DragonFly" : "SuperFly") + (state == FlySprint ? "Sprint" : ""));
    } else if (state == Crouch) {
        UseCameraSet("Crouch");
    } else if (attack.RangedAttackState != RangedAttackState::None) {
        // What is left here is aiming, on foot or in flight. A ranged attack goes before a melee
        // one, and with neither under way the camera keeps the set it had.
        UseCameraSet("Aim");
    } else if (attack.MeleeAttackState != MeleeAttackState::None) {
        UseCameraSet("MeleeAim");
    }
}

// The shake loops, so a matching call with false is needed: OnStateChanged makes it when the run
// ends, and SwapForRagdoll when he is knocked down in the middle of one.
void Player::ShakeCameraForSprint(bool on) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    SprintShake& shake = effects->Create<SprintShake>();
    shake.Loop = true;
    on ? shake.Play() : shake.Stop();
}

// Sets no threshold of its own. OnFallImpact passes the plain vertical speed, even of a soft
// landing, and OnFallImpactSuperhero the weighted speed that has passed TriggerSpeed.
void Player::ShakeCameraForFall(float impactVelocity) {
    const Ref<EffectManager> effects = EffectManager::Instance();
    if (!effects) return;
    auto& dip = effects->Create<Game::Fall>();
    dip.ImpactVelocity = impactVelocity;
    dip.Play();
}

}  // namespace Game
