#pragma once

#include "game/vehicles/vehicle_controller.h"

namespace Game {

class DrivableHelicopter;

/// Flies a helicopter: the rotor spins up before it lifts, the stick tilts it and pushes it sideways, its own axis
/// makes it climb or sink, and it turns to where the camera looks.
class HelicopterController : public VehicleController {
public:
    static constexpr auto XAccelerationAxisName = "Vertical";
    static constexpr auto ZAccelerationAxisName = "Horizontal";
    static constexpr auto VerticalMovementAxisName = "Vertical_Heli";
    static constexpr float GroundCheckRayDistance = 1;                   ///< Metres below the skids.
    static constexpr float JumpOutFromHelicopterAnimationLenght = 2.7f;  ///< Seconds.
    static constexpr float EnterInAnimationLength = 5;                   ///< Seconds before the pilot takes over.
    static constexpr float EvacuationForce = 2;
    static constexpr float MaximumHelicopterY = 300;  ///< Metres; above it, it sinks whatever the pilot wants.

    LayerMask GroundLayerMask;
    float TiltAngleSpeed = 1;               ///< Degrees a step of full stick.
    float MaxTiltAngle = 30;                ///< Degrees.
    float VerticalMovementVelocity = 0.2f;  ///< Metres a second squared gained each step of climbing.
    float MaxVerticalVelocity = 20;         ///< Metres a second squared.
    int VerticalMovementBrakeForce = 6;     ///< How fast the climb eases when the stick turns against it.
    float SideMovementForce = 0.5f;         ///< Metres a second squared gained each step of full stick.
    float MaximumSideForce = 25;            ///< Metres a second squared.
    float TorqueForce = 200000;             ///< Newton metres when the camera looks square to the side.
    float MaxBladesRotateSpeed = 20;        ///< Degrees a step.
    float AvaibleToFlyBladesRotateSpeed = 10;
    float RigidbodyAngularDrag = 2;

    Game::VehicleType GetVehicleType() const override { return VehicleType::Copter; }
    bool IsGrounded() const { return isGrounded; }
    bool InitializedGetter() const { return IsInitialized; }
    bool AvaibleToFly() const { return avaibleToFly; }

    void Init(Game::DrivableVehicle& vehicle) override;
    void DeInit(Callback callbackAfterDeInit = {}) override;
    void FinishDeInit() override;
    void StopVehicle(bool inMoment = false) override;
    /// Only once the pilot has climbed in.
    void SetCameraFollowTarget(Game::DrivableVehicle& vehicle) override;

    void OpenCabine(bool open) const;
    /// The abandoned helicopter rolls away as it falls.
    void EvacuationTilt();
    void DeferredDeInit();

protected:
    void OnPhysicsStep() override;
    void Drowning() override;

private:
    Routine TakeControlAfter(float seconds);
    Routine FollowWithCameraAfter(float seconds, Ref<Game::DrivableVehicle> vehicle);
    void ReadInputs();
    void SpinUpRotor();
    void CheckGround();
    void CapRotor();
    void VerticalControl();
    void TiltControl();
    void TurnTo(float pitch, float roll);
    void Turning();
    void ResetTilt();

    Ref<DrivableHelicopter> currentHelicopter;
    Ref<Object> cameraTransform;
    Ref<Rigidbody> evacuatingBody;  ///< Outlives the de-initialisation, which may come first.
    std::optional<Callback> deInitAction;
    bool isGrounded = false;
    bool avaibleToFly = false;
    float verticalMovementInput = 0, xAccelerationInput = 0, zAccelerationInput = 0;
    float verticalForce = 0;
    float xTiltAngle = 0, zTiltAngle = 0;  ///< Degrees.
    float zForce = 0, xForce = 0;
};

}  // namespace Game
