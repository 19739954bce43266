#pragma once

#include "engine/audio/audio_clip.h"
#include "game/vehicles/mechs/mech_inputs.h"
#include "game/vehicles/vehicle_controller.h"

namespace Game {

class DrivableMech;
class InputManager;
class MechAnimationController;

/// The driver's hands on a mech: the stick and buttons go to its animation, and its steps are heard.
class MechController : public VehicleController {
public:
    static constexpr auto SteerAxeName = "Horizontal";
    static constexpr auto ThrottleAxeName = "Vertical";
    static constexpr auto LaserShootStateName = "Fire";

    LayerMask GroundMask = LayerMask::All();
    AudioClip FootStepsClip, IdleClip;
    AudioClip StadUp, SitDown;  ///< Played where it stands up, and where it sits down.
    float IdlePitch = 0.8f;
    float minMovePitch = 0.4f, maxMovePitch = 1.2f;

    void Init(Game::DrivableVehicle& vehicle) override;
    void DeInit(Callback callbackAfterDeInit = {}) override;

protected:
    void OnPhysicsStep() override;
    virtual void Footsteps();
    void Inputs();

    float timerForSpecialSound = 0;  ///< Seconds left of a turning sound.
    Ref<DrivableMech> drivableMech;
    Ref<MechAnimationController> animationController;
    Ref<InputManager> inputManager;
    MechInputs inputs;
    float motorInput = 0, steerInput = 0;
};

/// Two legs: it turns in steps of a quarter and a half, to sounds of their own.
class MechBigfootController : public MechController {
public:
    static constexpr float turnBackInputValue = -0.8f;

    AudioClip toSideRotation, toBackRotation;

    void Init(Game::DrivableVehicle& vehicle) override;

protected:
    void Footsteps() override;

private:
    void PlayTurn(const AudioClip& clip);
};

/// Many legs: it clings to the slope underfoot and turns its top towards where the camera looks.
class MechSpiderController : public MechController {
public:
    static constexpr float RayDistance = 2;  ///< Metres to the ground it clings to.
    static constexpr int CameraOffset = -100;

    void Init(Game::DrivableVehicle& vehicle) override;

protected:
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    static constexpr float kLeanRate = 5;  ///< Share of the way to the slope it turns in a second.

    Ref<Object> cameraTransform;
    Quat targetRotation;
};

}  // namespace Game
