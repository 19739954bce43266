/*
 * Passes the driver's stick and buttons to a mech's animation and sets the sound of its steps from
 * the same inputs. Init stands the machine up, each physics step plays the footsteps and then
 * reads fresh inputs, and DeInit zeroes the stick before sitting down. The two-legged variant puts
 * turning sounds ahead of the footsteps and mutes those through a shared timer. The many-legged
 * one works out its lean in the physics step and eases towards it in the frame step.
 */
#include "game/vehicles/mechs/mech_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/controls.h"
#include "game/camera/input/input_manager.h"
#include "game/camera/input/panels/vehicle_panels.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/vehicles/mechs/drivable_mech.h"
#include "game/vehicles/mechs/mech_animation_controller.h"

namespace Game {
namespace {

// Stick deflections.
constexpr float kMoving = 0.2f;
constexpr float kBarelyForward = 0.45f, kHardSideways = 0.75f, kFullTilt = 1.25f;
// Paces of the steps.
constexpr float kTurningPace = 1.2f, kLongStridePace = 0.7f;

}  // namespace

void MechController::Init(Game::DrivableVehicle& vehicle) {
    VehicleController::Init(vehicle);
    drivableMech = dynamic_cast<DrivableMech*>(&vehicle);
    inputManager = InputManager::Instance();
    animationController = GetInParents<MechAnimationController>();
    animationController->SetEnabled(true);
    animationController->StandUp();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Position(), StadUp);
}

void MechController::DeInit(Callback callbackAfterDeInit) {
    if (MainRigidbody) MainRigidbody->ResetInertia();
    // It stops where it is before it sits down.
    inputs.move = {};
    animationController->Move(inputs);
    animationController->Down();
    PointSoundManager::Instance()->PlayCustomClipAtPoint(Position(), SitDown);
    VehicleController::DeInit(std::move(callbackAfterDeInit));
}

void MechController::OnPhysicsStep() {
    if (!IsInitialized) return;
    if (drivableMech->DeepInWater) {
        // Leaving ends the drive, and the abandoned machine must not walk on.
        return PlayerInteractionsManager::Instance()->GetOutFromVehicle(false);
    }
    // Runs before Inputs, so the sound follows the stick as read one step earlier.
    Footsteps();
    Inputs();
}

void MechController::Inputs() {
    inputs.move = inputManager->GetInput(InputType::Move, Vec2{});
    inputs.fire = Controls::GetButton(ControlNames::FireName);
    inputs.right90 = Controls::GetButton(ControlNames::TurnRightName);
    inputs.left90 = Controls::GetButton(ControlNames::TurnLeftName);
    animationController->Move(inputs);
}

void MechController::Footsteps() {
    // A turning sound owns the source until its time is up; going on would swap the clip under it.
    if (timerForSpecialSound > 0) {
        timerForSpecialSound -= Time::Delta();
        return;
    }
    AudioSource& source = *EngineAudioSource;
    const Vec2 move = inputs.move;
    const float stick = Length(move);
    const bool turnsOnTheSpot = std::abs(move.y) <= kBarelyForward && std::abs(move.x) >= kHardSideways;
    const float pace = turnsOnTheSpot ? kTurningPace : stick >= kFullTilt ? kLongStridePace : 1;

    if (std::abs(move.y) > kMoving || std::abs(move.x) > kMoving) {
        source.SetClip(FootStepsClip);
        // With the default pitches a stick at (0, 1) gives 0.4 + 1 * 1 * 0.8 / 1.2, about 1.07,
        // and one at (1, 0), turning on the spot at pace 1.2, gives 1.2.
        source.Pitch = minMovePitch + stick * pace * (maxMovePitch - minMovePitch) / kTurningPace;
    } else if (animationController->IsEnabled()) {
        source.SetClip(IdleClip);
        source.Pitch = IdlePitch;
    } else {
        return;
    }
    // Each step waits as long as its pitch, so a quicker walk treads more often.
    if (!source.IsPlaying()) source.PlayDelayed(source.Pitch);
}

void MechBigfootController::Init(Game::DrivableVehicle& vehicle) {
    MechController::Init(vehicle);
    MechControlPanel::Instance()->EnableToSideRotationButtons();
}

void MechBigfootController::Footsteps() {
    if ((inputs.right90 || inputs.left90) && timerForSpecialSound <= 0) {
        PlayTurn(toSideRotation);
    } else if (inputs.move.y <= turnBackInputValue && timerForSpecialSound <= 0) {
        PlayTurn(toBackRotation);
    }
    // Comes last: a turn started above has set the timer, so this call returns without touching
    // the clip.
    MechController::Footsteps();
}

void MechBigfootController::PlayTurn(const AudioClip& clip) {
    EngineAudioSource->SetClip(clip);
    // Footsteps leave their own pitch on the source, and the timer below matches the playing time
    // only at pitch 1.
    EngineAudioSource->Pitch = 1;
    EngineAudioSource->Play();
    // An empty clip gives 0, so the footsteps go on at once.
    timerForSpecialSound = clip ? clip.Length() : 0;
}

void MechSpiderController::Init(Game::DrivableVehicle& vehicle) {
    MechController::Init(vehicle);
    cameraTransform = CameraManager::Instance()->SorelCamera->Host();
}

void MechSpiderController::OnPhysicsStep() {
    MechController::OnPhysicsStep();
    // Checked again because the base step may have ended the drive in deep water.
    if (!IsInitialized) return;
    const Object& body = MainRigidbody->Host();
    // The ray follows the body's own down, so on a steep slope it still points at the surface
    // underfoot.
    const auto ground = Physics::Raycast(MainRigidbody->Position(), -body.Up(), RayDistance, GroundMask);
    // Over nothing it stands up straight, keeping its heading.
    targetRotation = ground ? FromToRotation(body.Up(), ground->Normal) * body.Rotation()
                            : LookRotation(ProjectOnPlane(body.Forward(), kUp));
}

void MechSpiderController::OnFrame() {
    if (!IsInitialized) return;
    Object& body = MainRigidbody->Host();
    // A frame of 0.02 seconds covers 0.1 of the remaining turn, so the lean slows as it nears the
    // target.
    body.SetRotation(Slerp(body.Rotation(), targetRotation, Time::Delta() * kLeanRate));
    // The negative offset puts the point 100 units behind the camera, on its line of sight.
    const Vec3 viewed = cameraTransform->Position() + cameraTransform->Forward() * static_cast<float>(CameraOffset);
    drivableMech->rotatedPart->LookAt(viewed);
}

}  // namespace Game
