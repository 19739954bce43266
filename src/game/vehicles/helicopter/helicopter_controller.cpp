/*
 * Flies the helicopter while the player is its pilot. `Init` opens the cabin and withholds control
 * until the climb-in time has passed; after that a physics step reads the input, spins up the
 * rotor, checks the ground and, once the rotor is fast enough, applies lift, tilt and turning.
 * `DeInit` ends control at once, but the base's clean-up waits in `deInitAction` until the cabin
 * has had time to close or `FinishDeInit` hurries it.
 */
#include "game/vehicles/helicopter/helicopter_controller.h"

#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/controls.h"
#include "game/character/sensors/water_sensor.h"
#include "game/vehicles/helicopter/drivable_helicopter.h"
#include "game/vehicles/helicopter/helicopter_specific.h"

namespace Game {
namespace {

constexpr float kGroundCheckLift = 0.2f;  ///< Metres above the skids that the ground check starts.
constexpr float kLooseAngularDrag = 0.05f;
constexpr float kLookAhead = 100;  ///< Metres along the camera's view that it turns towards.

// True for 0.04, since 0.4 rounds to 0, and false for 0.06.
bool IsZeroAtOneDecimal(float value) { return Round(value * 10) == 0; }

}  // namespace

void HelicopterController::Init(Game::DrivableVehicle& vehicle) {
    // A clean-up left over from the previous ride would otherwise end this one.
    CancelCalls(&HelicopterController::DeferredDeInit);
    deInitAction.reset();
    currentHelicopter = vehicle.Get<DrivableHelicopter>();
    isGrounded = avaibleToFly = false;
    verticalForce = 0;
    ResetTilt();
    VehicleController::Init(vehicle);
    // Cleared after the base's `Init`, so that no flight starts until `TakeControlAfter` sets it.
    IsInitialized = false;
    cameraTransform = CameraManager::Instance()->SorelCamera->Host();
    OpenCabine(true);
    StartRoutine(TakeControlAfter(EnterInAnimationLength));
}

Routine HelicopterController::TakeControlAfter(float seconds) {
    co_await Seconds{seconds};
    if (!MainRigidbody) co_return;
    IsInitialized = true;
    MainRigidbody->SetAngularDrag(RigidbodyAngularDrag);
}

void HelicopterController::SetCameraFollowTarget(Game::DrivableVehicle& vehicle) {
    StartRoutine(FollowWithCameraAfter(EnterInAnimationLength, vehicle));
}

Routine HelicopterController::FollowWithCameraAfter(float seconds, Ref<Game::DrivableVehicle> vehicle) {
    co_await Seconds{seconds};
    // He may have climbed out again meanwhile.
    if (vehicle && DrivableVehicle == vehicle && !deInitAction) VehicleController::SetCameraFollowTarget(*vehicle);
}

void HelicopterController::OpenCabine(bool open) const {
    const Ref<HelicopterSpecific> parts = VehicleSpecific.As<HelicopterSpecific>();
    if (!parts || !parts->CabinAnimator) return;
    parts->CabinAnimator->SetBool(HelicopterSpecific::EnterAnimatorBool, open);
    parts->CabinAnimator->SetTrigger(HelicopterSpecific::OpenCabineTrigger);
}

void HelicopterController::OnPhysicsStep() {
    if (!DrivableVehicle) return;
    const Ref<WaterSensor> sensor = DrivableVehicle->WaterSensor;
    // Stands before the `IsInitialized` check because `Drowning` clears that flag itself and must
    // still run in the following steps to sink the machine.
    if (sensor && sensor->InWater()) Drowning();
    if (!IsInitialized) return;
    VehicleController::OnPhysicsStep();
    if (!IsInitialized) return;
    ReadInputs();
    SpinUpRotor();
    CheckGround();
    // Without gravity a `verticalForce` of 0 means hovering; before the rotor is fast enough the
    // machine keeps its weight.
    MainRigidbody->SetUsesGravity(!avaibleToFly);
    if (!avaibleToFly) return;
    VerticalControl();
    if (isGrounded) {
        ResetTilt();
    } else {
        TiltControl();
        Turning();
    }
}

void HelicopterController::ReadInputs() {
    xAccelerationInput = Controls::GetAxis(XAccelerationAxisName);
    zAccelerationInput = -Controls::GetAxis(ZAccelerationAxisName);
    verticalMovementInput = Controls::GetAxis(VerticalMovementAxisName);
}

void HelicopterController::SpinUpRotor() {
    const float speed = Clamp(currentHelicopter->CurrentBladesRotateSpeed() + Time::Delta(), 0, MaxBladesRotateSpeed);
    currentHelicopter->SetCurrentBladesRotateSpeed(speed);
    avaibleToFly = speed >= AvaibleToFlyBladesRotateSpeed;
}

void HelicopterController::CheckGround() {
    const Object& body = MainRigidbody->Host();
    // The ray starts above the origin so that it does not begin inside the ground, which shortens
    // its reach: a distance of 0.5 ends 0.3 below the origin.
    isGrounded = Physics::Raycast(body.Position() + body.Up() * kGroundCheckLift, -body.Up(), GroundCheckRayDistance,
                                  GroundLayerMask)
                     .has_value();
}

void HelicopterController::CapRotor() {
    if (!currentHelicopter) return;
    currentHelicopter->SetCurrentBladesRotateSpeed(
        std::min(currentHelicopter->CurrentBladesRotateSpeed(), AvaibleToFlyBladesRotateSpeed));
}

void HelicopterController::VerticalControl() {
    const float input = verticalMovementInput;
    // Input against the current force brakes it first: at 3 with input -1 the force is eased
    // towards 0, and only when it rounds to 0 at one decimal does the input begin to build it the
    // other way.
    if (input != 0 && (Sign(input) == Sign(verticalForce) || IsZeroAtOneDecimal(verticalForce)))
        verticalForce += VerticalMovementVelocity * input;
    else if (input != 0)
        verticalForce = Lerp(verticalForce, 0, Time::Delta() * static_cast<float>(VerticalMovementBrakeForce));
    else
        verticalForce = Lerp(verticalForce, 0, Time::Delta());

    verticalForce = Clamp(verticalForce, -MaxVerticalVelocity, MaxVerticalVelocity);
    const Object& body = MainRigidbody->Host();
    // At the ceiling the stored force itself is overwritten, so the pilot must brake the descent
    // off before climbing again.
    if (body.Position().y >= MaximumHelicopterY) verticalForce = -MaxVerticalVelocity;
    MainRigidbody->AddForce(body.Up() * verticalForce, ForceMode::Acceleration);
}

void HelicopterController::TiltControl() {
    xTiltAngle = Clamp(xTiltAngle + xAccelerationInput * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle);
    zTiltAngle = Clamp(zTiltAngle + zAccelerationInput * TiltAngleSpeed, -MaxTiltAngle, MaxTiltAngle);
    // Forward force goes with the x tilt and sideways force with the z tilt; `zAccelerationInput`
    // was negated when read, so the minus below gives `xForce` the sign of the axis again.
    zForce = Clamp(zForce + SideMovementForce * xAccelerationInput, -MaximumSideForce, MaximumSideForce);
    xForce = Clamp(xForce - SideMovementForce * zAccelerationInput, -MaximumSideForce, MaximumSideForce);
    if (xAccelerationInput == 0) {
        xTiltAngle = LerpAngle(xTiltAngle, 0, Time::Delta());
        zForce = Lerp(zForce, 0, Time::Delta());
    }
    if (zAccelerationInput == 0) {
        zTiltAngle = LerpAngle(zTiltAngle, 0, Time::Delta());
        xForce = Lerp(xForce, 0, Time::Delta());
    }
    TurnTo(xTiltAngle, zTiltAngle);
    const Object& body = MainRigidbody->Host();
    MainRigidbody->AddForce(body.DirectionToWorld({xForce, 0, zForce}), ForceMode::Acceleration);
}

/// The machine takes the tilt within the step, turned there by its spin rather than put there: what it touches, as an
/// awning over its tail when it has come down beside a house, holds it back instead of being passed through.
void HelicopterController::TurnTo(float pitch, float roll) {
    Object& body = MainRigidbody->Host();
    const Quat above = body.Parent() ? body.Parent()->Rotation() : kNoRotation;
    // The yaw is taken from the body as it stands, so only pitch and roll are asked for; the
    // parent's rotation brings the angles into world space.
    const Quat wanted = above * Euler(pitch, body.LocalEulerAngles().y, roll);
    Quat turn = Normalized(wanted * Inverse(body.Rotation()));
    // A quaternion and its negative are the same rotation; a positive w picks the short way, 10
    // degrees back instead of 350 forward.
    if (turn.w < 0) turn = -turn;
    const float radians = glm::angle(turn);
    // The whole remaining angle is covered in one step: 0.01 radians in a step of 0.02 s needs 0.5
    // radians a second.
    const Vec3 tilting = radians > 0 ? glm::axis(turn) * (radians / Time::kPhysicsStep) : kZero;
    // The turn towards the camera's view goes on as it was.
    const Vec3 heading = body.Up() * Dot(MainRigidbody->AngularVelocity(), body.Up());
    MainRigidbody->SetAngularVelocity(tilting + heading);
}

void HelicopterController::Turning() {
    const Object& body = MainRigidbody->Host();
    const Vec3 lookedAt = body.PointToLocal(cameraTransform->Position() + cameraTransform->Forward() * kLookAhead);
    // With a level view this is the sine of the angle to it, so the torque fades as the nose comes
    // round: about half of `TorqueForce` at 30 degrees, nothing at 0.
    const float share = lookedAt.x / Length(lookedAt);
    MainRigidbody->AddRelativeTorque(kUp * ((share > 0 ? TorqueForce : -TorqueForce) * std::abs(share)));
}

void HelicopterController::ResetTilt() { xTiltAngle = zTiltAngle = zForce = xForce = 0; }

void HelicopterController::Drowning() {
    VehicleController::Drowning();
    IsInitialized = false;
    if (currentHelicopter) {
        CapRotor();
        currentHelicopter->SetCurrentBladesRotateSpeed(
            std::max(currentHelicopter->CurrentBladesRotateSpeed() - Time::Delta(), 0.0f));
    }
    xAccelerationInput = zAccelerationInput = 0;
    if (MainRigidbody) TiltControl();
    // Acts as a full downward input, so lift still held is braked away and then turned into a
    // descent.
    verticalMovementInput = -1;
    if (MainRigidbody) VerticalControl();
}

void HelicopterController::StopVehicle(bool inMoment) {
    VehicleController::StopVehicle(inMoment);
    IsInitialized = false;
    CapRotor();
}

void HelicopterController::DeInit(Callback callbackAfterDeInit) {
    if (!isGrounded && MainRigidbody) {
        MainRigidbody->SetUsesGravity(true);
        MainRigidbody->SetAngularDrag(kLooseAngularDrag);
        CapRotor();
        // Kept apart because the clean-up may drop `MainRigidbody` before the delayed
        // `EvacuationTilt` runs.
        evacuatingBody = MainRigidbody;
        CallAfter(JumpOutFromHelicopterAnimationLenght, &HelicopterController::EvacuationTilt);
    }
    IsInitialized = false;
    ResetTilt();
    OpenCabine(false);
    deInitAction = std::move(callbackAfterDeInit);
    const Ref<HelicopterSpecific> parts = VehicleSpecific.As<HelicopterSpecific>();
    // Without a cabin to watch closing, there is nothing to wait for.
    if (!parts) return DeferredDeInit();
    CallAfter(parts->GetOutAnimationTime, &HelicopterController::DeferredDeInit);
}

void HelicopterController::DeferredDeInit() {
    // An empty action means that the clean-up has run or was not asked for, so the timer and
    // `FinishDeInit` can both come here and it happens once.
    if (!deInitAction) return;
    CancelCalls(&HelicopterController::DeferredDeInit);
    currentHelicopter = nullptr;
    VehicleController::DeInit(*std::exchange(deInitAction, std::nullopt));
}

void HelicopterController::FinishDeInit() { DeferredDeInit(); }

void HelicopterController::EvacuationTilt() {
    const Ref<Rigidbody> body = std::exchange(evacuatingBody, nullptr);
    if (!body) return;
    body->SetUsesGravity(true);
    body->SetAngularDrag(kLooseAngularDrag);
    const Object& helicopter = body->Host();
    body->AddForce(helicopter.Right() * EvacuationForce, ForceMode::VelocityChange);
    body->AddTorque(-helicopter.Forward() * EvacuationForce, ForceMode::Acceleration);
}

}  // namespace Game
