/*
 * Takes the hero into vehicles and out of them. WalkToVehicle sets the goal; MoveToCarFunction
 * then gives the direction to walk on each call, until he gets in or the walk is called off.
 * GetInOutVehicle seats him or lets him out, animated where the vehicle and the situation allow
 * it, and JumpOutFromVehicle runs a timed exit that may end in a ragdoll. CarToMove, MoveToCar and
 * MoveToCarTimer link the walk to the entry. A pooled driver status can stand in for him as a
 * target.
 */
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/shootin_ik_handler.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/character_sensor.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/debug_log.h"
#include "game/population/driver_status.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

constexpr float MoveToCarTimeout = 10;      ///< Seconds after which he is put in from wherever he is.
constexpr float BlocketMoveToCarSpeed = 7;  ///< Metres a second of a vehicle that he is never put into.
constexpr float RangeToStop = 15;           ///< Metres.
// Compared with squared distances, so it means about 0.71 metres.
constexpr float DistanceForDoor = 0.5f;     ///< Square metres.

/// The camera looks at him through the vehicle that he walks round to its door, rather than being pulled in to his
/// back when it comes between them; once he is in, the vehicle camera's own rules take over.
void SeeThroughWhileWalking(const Ref<Object>& door, bool seeThrough) {
    const Ref<DrivableVehicle> vehicle = door ? door->GetInParents<DrivableVehicle>() : nullptr;
    if (const Ref<VehicleStatus> status = vehicle ? vehicle->GetVehicleStatus() : nullptr)
        status->SetCameraSeeThrough(seeThrough);
}

}  // namespace

void Player::WalkToVehicle(Object& door) {
    // Frees the earlier vehicle's camera setting before CarToMove is overwritten and the way back
    // to it is lost.
    if (MoveToCar) SeeThroughWhileWalking(CarToMove, false);
    MoveToCar = true;
    CarToMove = door;
    MoveToCarTimer = 0;
    velocityFilter.Reset({});
    SeeThroughWhileWalking(CarToMove, true);
}

void Player::StopWalkingToVehicle() {
    // Does nothing when he is not walking. The timer is left alone, because GetIn still reads it.
    if (!std::exchange(MoveToCar, false)) return;
    SeeThroughWhileWalking(CarToMove, false);
    if (agent) agent->SetEnabled(false);
    PlayerInteractionsManager::Instance()->RemoveObstacles();
}

Vec3 Player::MoveToCarFunction() {
    PlayerInteractionsManager& interactions = *PlayerInteractionsManager::Instance();
    const Ref<DrivableVehicle> vehicle = interactions.LastDrivableVehicle;
    const bool isLost = !vehicle || !vehicle->IsLive() || Distance(Position(), vehicle->Position()) > RangeToStop;
    if (isLost || inputs.moveInput != Vec2{}) {
        StopWalkingToVehicle();
        return kZero;
    }
    const bool isFleeing = Length(vehicle->MainRigidbody()->Velocity()) > BlocketMoveToCarSpeed;
    // Above 7 metres a second the timer is held at zero, so the timeout cannot seat him; once the
    // vehicle slows, the whole 10 seconds count again.
    MoveToCarTimer = isFleeing ? 0 : MoveToCarTimer + Time::Delta();
    if (interactions.IsAbleToInteractWithVehicle() && (MoveToCarTimer >= MoveToCarTimeout || IsAtFreeDoor(*vehicle))) {
        StopWalkingToVehicle();
        interactions.InteractionWithVehicle();
        return kZero;
    }
    // Without an agent he gets no direction, but the timer above has run on and can still seat
    // him.
    if (!agent) return kZero;
    agent->SetEnabled(true);
    agent->SetDestination(CarToMove->Position());
    // The mesh keeps clear of the vehicle, so the way may end a step short of the door.
    const bool isLastStep = !agent->HasPath() || Square(agent->RemainingDistance()) < DistanceForDoor;
    return SmoothVelocityVector(
        Normalized((isLastStep ? CarToMove->Position() : agent->SteeringTarget()) - Position()));
}

bool Player::IsAtFreeDoor(DrivableVehicle& vehicle) {
    Vec3 offset;
    return Square(Distance(Position(), CarToMove->Position())) <= DistanceForDoor &&
           !vehicle.IsDoorBlockedOffset(BlockedLayerMask, Host(), offset, true);
}

// The filter works in two dimensions, and its y carries the world's z. A direction of (0.6, 0.3,
// 0.74) goes in as (0.6, 0.74), and the height comes out as zero.
Vec3 Player::SmoothVelocityVector(Vec3 direction) {
    velocityFilter.AddSample({direction.x, direction.z});
    return Normalized(Vec3(velocityFilter.GetValue().x, 0, velocityFilter.GetValue().y));
}

void Player::SetOnFoot(bool onFoot) {
    Get<Collider>()->SetEnabled(onFoot);
    if (CharacterSensor) CharacterSensor->Host().SetActive(onFoot);
    // A transformer's rigid body is left as it is; his collider and sensor have been switched
    // already.
    if (IsTransformer) return;
    MainRigidbody()->SetKinematic(!onFoot);
    // Aboard he has to keep to the vehicle's blend between steps, not to one of his own.
    MainRigidbody()->SetInterpolated(onFoot);
}

// isInOut is true for getting in and false for getting out. The event follows the start of the
// change, so an animation may still be playing when it is sent.
void Player::GetInOutVehicle(bool isInOut, bool force, DrivableVehicle& vehicle, bool crash) {
    animController->SetEnabled(!isInOut);
    SetOnFoot(!isInOut);
    if (const auto hands = Get<ShootinIKHandler>()) hands->isOnBike = false;
    if (isInOut) weaponController->HideWeapon();
    isInOut ? GetIn(force, vehicle) : GetOut(vehicle, crash);
    PlayerGetInOutVehicleEvent(isInOut);
}

void Player::GetIn(bool force, DrivableVehicle& vehicle) {
    SetEnabled(false);
    ShakeCameraForSprint(false);
    // The exchange stands first so that the timer is reset whichever way is taken. A walk that ran
    // out of time ends in an instant entry even if the vehicle has an animation.
    if (std::exchange(MoveToCarTimer, 0) >= MoveToCarTimeout || !vehicle.HasEnterAnimation())
        return EnterToVehicleInstantly(vehicle);
    vehicle.AnimateGetInOut = true;
    animController->GetInOutVehicle(vehicle.GetVehicleType(), true, force, vehicle.PointOnTheLeft(Position()), false,
                                    false);
}

void Player::EnterToVehicleInstantly(DrivableVehicle& vehicle) {
    LogDebug("sd");
    vehicle.AnimateGetInOut = false;
    const Object& door = *vehicle.VehiclePoints.EnterFromPositions.at(0);
    if (!IsTransformer) Host().SetPose(door.Position(), door.Rotation());
    // Only his own clips carry him from the door to the seat, so they play on unless the vehicle poses him.
    animController->MainAnimator->SetEnabled(!vehicle.IsControlsPlayerAnimations());
    if (!vehicle.IsControlsPlayerAnimations()) animController->SetGetInTrigger(vehicle.GetVehicleType());
}

void Player::GetOut(DrivableVehicle& vehicle, bool crash) {
    animController->MainAnimator->SetEnabled(true);
    Vec3 offset;
    // The door is tested first even after a crash, because that call receives offset, which
    // ForcedOutOfTheVehicle adds to the vehicle's position.
    if (vehicle.IsDoorBlockedOffset(BlockedLayerMask, Host(), offset, false) || crash || !vehicle.HasExitAnimation()) {
        ForcedOutOfTheVehicle(offset, vehicle);
    } else {
        vehicle.AnimateGetInOut = true;
        const bool isLeft = vehicle.PointOnTheLeft(Position() + offset);
        if (!IsTransformer) Host().SetPosition(vehicle.GetExitPosition(isLeft));
        animController->GetInOutVehicle(vehicle.GetVehicleType(), false, false, isLeft, false, false);
    }
    vehicle.ResetDriver();
}

void Player::ForcedOutOfTheVehicle(Vec3 offset, DrivableVehicle& vehicle) {
    Host().SetParent(nullptr);
    animController->MainAnimator->Rebind();
    vehicle.AnimateGetInOut = false;
    Host().SetPosition(vehicle.Position() + offset);
    // No exit clip is started here, so its beginning and its end are called one after the other.
    animController->ExitAnimStart();
    animController->ExitAnimEnd();
}

void Player::JumpOutFromVehicle(JumpOut jump, DrivableVehicle& vehicle) {
    if (IsTransformer) return;
    // A jump still under way is stopped, so that two routines do not move him at once.
    jumpingOut.Stop();
    jumpingOut = StartRoutine(JumpOutRoutine(jump, vehicle));
    vehicle.ResetDriver();
}

Routine Player::JumpOutRoutine(JumpOut jump, Ref<DrivableVehicle> vehicle) {
    // A vehicle at 20 metres a second gives the ragdoll 3 along its course, plus 0.01 upwards.
    constexpr float kShareOfSpeed = 3.0f / 20, kLift = 0.2f / 20;
    const Ref<CameraManager> rig = CameraManager::Instance();
    animController->SetEnabled(true);
    animController->ExitAnimStart();
    animController->GetInOutVehicle(vehicle->GetVehicleType(), false, false, true, true, jump.jumpInAir);
    co_await NextPhysicsStep{};
    // After the wait the vehicle may be gone or he may have died; in either case he is not moved
    // to the jump point.
    if (vehicle && vehicle->VehiclePoints.JumpOutPosition && !Dead)
        Host().SetPosition(vehicle->VehiclePoints.JumpOutPosition->Position());
    rig->SetCameraTarget(GetHips());
    co_await Seconds{jump.animationTimeLength};

    Host().SetParent(nullptr);
    SetOnFoot(true);
    SetEnabled(true);
    animController->ExitAnimEnd();
    rig->SetCameraTarget(Host());
    if (jump.revertYRotateOnFinish) {
        Host().SetForward(-Forward());
        rig->CutToTarget();
    }
    ResetRotation();
    // ReplaceOnRagdoll is called before the vehicle is tested, so he falls even if it is gone, and
    // just the push is left out.
    if (!jump.isReplaceOnRagdoll || !ReplaceOnRagdoll(jump.canWakeUp, false) || !vehicle) co_return;
    GetRagdollHips()->Get<Rigidbody>()->AddForce(vehicle->MainRigidbody()->Velocity() * kShareOfSpeed + kUp * kLift,
                                                 ForceMode::VelocityChange);
}

void Player::ProceedDriverStatus(DrivableVehicle& vehicle, float delayedActivateTime) {
    Object& seat = PoolManager::Instance()->GetFromPool(DriverStatusPrefab);
    seat.SetParent(vehicle.Host());
    if (const Ref<VehicleSpecific> model = vehicle.GetInChildren<VehicleSpecific>())
        seat.SetLocalPose(model->PlayerDriverStatusPosition, Euler(model->PlayerDriverStatusRotation));
    else
        seat.SetLocalPose(kZero, kNoRotation);

    InitiatedDriverStatus = seat.Get<DriverStatus>();
    // ForgetDriverStatus clears this handler on the return to the pool; otherwise the seat's next
    // use would still report damage to this vehicle.
    InitiatedDriverStatus->DamageEvent.Add(&vehicle, &DrivableVehicle::OnDriverStatusDamageEvent);
    PoolManager::Instance()->AddBeforeReturnEvent(seat, {this, &Player::ForgetDriverStatus});
    InitiatedDriverStatus->Init(Host(), vehicle.DriverIsVulnerable());
    vehicle.CurrentDriver = InitiatedDriverStatus;
    if (delayedActivateTime <= 0) return;
    seat.SetActive(false);
    CallAfter(delayedActivateTime, &Player::DelayedDriverStatusActivator);
}

void Player::DelayedDriverStatusActivator() {
    // The status may have gone back to the pool during the delay.
    if (InitiatedDriverStatus) InitiatedDriverStatus->Host().SetActive(true);
}

void Player::ForgetDriverStatus(Object& returned) {
    returned.Get<DriverStatus>()->DamageEvent.Clear();
    InitiatedDriverStatus = nullptr;
}

void Player::ReleaseDriverStatus() {
    // The hook added in ProceedDriverStatus empties InitiatedDriverStatus on the return, so a
    // second call finds nothing to do and PlayerAsTarget no longer picks the seat.
    if (InitiatedDriverStatus) PoolManager::Instance()->ReturnToPool(InitiatedDriverStatus);
}

}  // namespace Game
