#pragma once

#include "game/camera/camera_mode.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Engine {
class AudioSource;
}

namespace Game {

/// The player's hands on one kind of vehicle: a pooled child of the body, which brings the part set, the camera, the
/// controls and the engine's sound.
class VehicleController : public Component {
public:
    using Callback = std::function<void()>;

    Modes::Type CameraModeType = Modes::Type::ThirdPersonVehicle;
    std::string ConfigName = "Default";
    Game::VehicleType VehicleType = VehicleType::Car;
    Ref<AudioSource> EngineAudioSource, BrakeAudioSource;

    bool IsInitialized = false;
    Ref<Game::VehicleSpecific> VehicleSpecific;  ///< The part set it wears.

    virtual Game::VehicleType GetVehicleType() const { return VehicleType; }
    virtual void Init(Game::DrivableVehicle& vehicle);
    /// A kind may take its time, to let a door close; the callback runs when it is done.
    virtual void DeInit(Callback callbackAfterDeInit = {});
    /// Ends a de-initialisation that is taking its time.
    virtual void FinishDeInit() {}

    virtual void Animate(Game::DrivableVehicle& vehicle) {}
    virtual void StopVehicle(bool inMoment = false) {}
    virtual void Particles(const Collision& collision) {}
    virtual void EnableEngine() { engineEnabled = true; }
    virtual void DisableEngine() { engineEnabled = false; }
    virtual bool EnabledToExit() const { return true; }
    virtual void DropFrom() {}
    virtual void SetCameraFollowTarget(Game::DrivableVehicle& vehicle);
    /// Whether the camera, gliding straight from `from` to its place behind the vehicle, would pass close to its body.
    static bool GlideBrushesBody(const Game::DrivableVehicle& vehicle, Vec3 from);

protected:
    void OnPhysicsStep() override;
    virtual void Drowning() { DisableEngine(); }
    /// Whether the rider gets his breath back this step.
    virtual bool RestsRider() const { return true; }

    Ref<Player> player;
    Ref<Rigidbody> MainRigidbody;
    Ref<Game::DrivableVehicle> DrivableVehicle;
    Vec3 primordialCenterOfMass;
    bool engineEnabled = true;

private:
    void StartEngineSound();
};

}  // namespace Game
