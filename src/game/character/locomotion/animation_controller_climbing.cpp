#include "engine/physics/physics.h"
#include "engine/scene/tween.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/climbing_sensors.h"
#include "game/character/locomotion/rope.h"
#include "game/character/player/player.h"
#include "game/core/session/debug_log.h"

namespace Game {

bool AnimationController::CanClimb() const {
    return input.jump && IsIn({AnimState::Move, AnimState::MoveAim, AnimState::GetInOutVehicle}) && !ropeIsActive &&
           onGround;
}

namespace {
/// Metres up, and ahead of him, within which he vaults what stands in his way.
constexpr float MaxmaxHeightObstacle = 3;
constexpr float kReach = 3;
}  // namespace

void AnimationController::CheckForObstacles() {
    constexpr float kTurnTime = 0.3f;
    if (!CanClimb()) return;
    LogDebug("Here it is to Climb");
    obstacle = ObstacleHelper::FindObstacle(Position(), Forward(), kReach, MaxmaxHeightObstacle, ObstaclesLayerMask);
    const bool isLow = obstacle.Type == ObstacleType::ObstacleLow;
    if (!isLow && obstacle.Type != ObstacleType::ObstacleMedium) return;

    animState = AnimState::Obstacle;
    startClimbEvent = false;
    obstacleVelocity = kZero;
    climbVelocity = isLow ? advancedSettings.climbVelocityLow : advancedSettings.climbVelocityMedium;
    climbTrigger = isLow ? AnimatorKey("ClimbLow") : AnimatorKey("ClimbMedium");
    Tweens::Rotate(Host(), Yaw(Heading(-obstacle.WallNormal)), kTurnTime);
}

void AnimationController::ClimbStart() {
    startClimbEvent = true;
    rbody->SetUsesGravity(false);
    coll->SetEnabled(false);
}

void AnimationController::ClimbEnd() {
    startClimbEvent = false;
    animState = defAnimState;
    rbody->SetUsesGravity(true);
    coll->SetEnabled(true);
}

void AnimationController::LiftOntoObstacle() {
    constexpr float kClearance = 0.1f;
    if (!startClimbEvent) return;
    // Taken elsewhere meanwhile, as by a teleport, he is no longer at the ledge: drawn back to it, he would sweep
    // through whatever stands between and be left inside a house when the clip ends.
    const Vec3 lift = obstacle.WallPoint - Position();
    if (Length(Horizontal(lift)) > kReach + 1 || std::abs(lift.y) > MaxmaxHeightObstacle + 1) return ClimbEnd();
    // By the nominal frame, or on a slow machine the clip would end with him still inside the ledge.
    const float smoothTime = Time::kNominalFrame * climbVelocity;
    Host().SetPosition(
        SmoothDamp(Position(), obstacle.WallPoint + kUp * kClearance, obstacleVelocity, smoothTime, Time::Delta()));
}

void AnimationController::SetHasWall(bool value) {
    if (std::exchange(hasWall, value) == value) return;
    CameraManager::Instance()->GetCurrentCameraMode()->SetCameraConfigMode(value ? "WallClimb" : "Default");
}

void AnimationController::WallClimbCheck() {
    onGround ? SetHasWall(false) : CheckClimbSensors();
    if (!IsWallClimbing()) return;
    if (input.jump && WallNormal != kZero) {
        JumpOffTheWall();
    } else if (onGround || !hasWall) {
        animState = AnimState::Move;
    }
}

void AnimationController::CheckClimbSensors() {
    heldBelowTheTop = false;
    ClimbingSensors::Reading reading;
    if (climbingSensors) {
        reading = climbingSensors->CheckWall();
        SetHasWall(reading.hasWall);
    }
    if (input.jump && hasWall && rbody->Velocity().y > 0) {
        if (player) player->PutWeaponAway();
    } else if (reading.shouldClimbToTop && IsWallClimbing() && !tweening) {
        // The pull is no walk: nothing would stop him in a roof that sits on the edge, and he would stand inside it.
        // Where there is no room he hangs at the top, to climb along the edge or jump off.
        const Vec3 top = TopOfTheWall();
        heldBelowTheTop = !HasRoomOnTop(top);
        heldBelowTheTop ? SetHasWall(true) : PullOverTheTop(top);
    } else if (hasWall && !onGround && !tweening && !input.jump && ropeState != RopeShootState::FlyStarting) {
        // Grabbing a wall ends a rope flight; left active, the rope would hold gravity off for good.
        if (ropeState == RopeShootState::Flying) ropeIsActive = false, ropeFlightMetStep = Time::StepCount();
        ropeState = RopeShootState::Default;
        animState = AnimState::WallClimb;
        rbody->SetUsesGravity(false);
        strafeAmount = input.inputMove.x;
        forwardAmount = input.inputMove.y;
        FaceLevel(Forward());
        if (rope && rope->RopeEnabled()) rope->Disable();
    }
}

Vec3 AnimationController::TopOfTheWall() const {
    constexpr float kPastTheEdge = 1 / 1.5f;
    return Host().PointToWorld(climbingSensors->TopPoint->LocalPosition() + kForward * kPastTheEdge);
}

void AnimationController::PullOverTheTop(Vec3 top) {
    constexpr float kPullTime = 0.2f, kLongestPull = 2;
    LogDebug("Start Climb on roop");
    tweening = true;
    CallAfter(kLongestPull, &AnimationController::TweeningFalseDelay);
    Tweens::Move(Host(), top, kPullTime).Then(this, [this] { TweeningFalseDelay(); });
}

bool AnimationController::HasRoomOnTop(Vec3 feet) const {
    constexpr float kSkin = 0.05f;
    if (!capsule) return true;
    const float radius = capsule->Radius() - kSkin;
    const float height = capsule->Height();
    const Vec3 foot = feet + kUp * (capsule->Radius() + kSkin), crown = feet + kUp * (height - capsule->Radius());
    const auto solid = [&](const Ref<Collider>& collider) {
        return !collider->IsTrigger() && !collider->Host().IsWithin(Host());
    };
    if (std::ranges::any_of(Physics::OverlapCapsule(foot, crown, radius, ObstaclesLayerMask), solid)) return false;
    // A face seen from behind stops no ray: the way over the edge is looked at both ways.
    const Vec3 head = Position() + kUp * (height - capsule->Radius());
    for (const auto& [from, to] : {std::pair{head, crown}, std::pair{crown, head}}) {
        const auto hits = Physics::RaycastAll(from, to - from, Distance(from, to), ObstaclesLayerMask);
        if (std::ranges::any_of(hits, [&](const RaycastHit& hit) { return solid(hit.Collider); })) return false;
    }
    return true;
}

void AnimationController::JumpOffTheWall() {
    constexpr float kTurnAway = 150;  ///< Degrees.
    animState = defAnimState;
    climbingSensors->DisableSensorsForJumpOffTheWall();
    rbody->AddForce(Normalized(WallNormal) * JumpOffTheWallForce, ForceMode::Impulse);
    Tweens::Turn(Host(), kUp, kTurnAway, Time::Delta() * Time::kPhysicsStep);
}

void AnimationController::FaceWall(const Collision& collisionInfo) {
    constexpr float kSameWall = 0.8f;
    WallNormal = kZero;
    reverseTurn = false;
    for (const ContactPoint& contact : collisionInfo.Contacts) {
        reverseTurn |= WallNormal != kZero && Dot(WallNormal, contact.Normal) < kSameWall;
        if (IsClimbAngle(contact.Normal)) WallNormal += contact.Normal;
    }
    if (WallNormal == kZero || !hasWall) return;
    WallNormal = Normalized(WallNormal);
    Host().SetForward(-WallNormal);
}

void AnimationController::MoveAlongWall() {
    constexpr float kClimbPace = 2.5f;
    Vec3 local(Vec2(Host().DirectionToLocal(MainAnimator->Velocity())), reverseTurn ? 0 : ClimbingForwardSpeed);
    if (heldBelowTheTop) local.y = std::min(local.y, 0.0f);
    rbody->SetVelocity(Host().DirectionToWorld(local) * kClimbPace);
}

void AnimationController::OnCollisionStay(const Collision& collision) {
    if (IsWallClimbing()) FaceWall(collision);
}

}  // namespace Game
