#include "game/vehicles/vehicle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player_manager.h"
#include "game/character/sensors/water_sensor.h"
#include "game/ui/screen/danger_indicator.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/vehicle_sound.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {

void VehicleController::Init(Game::DrivableVehicle& vehicle) {
    if (vehicle.VehicleSpecificPrefab) VehicleSpecific = AttachFromPool(vehicle.VehicleSpecificPrefab, Host());
    MainRigidbody = vehicle.MainRigidbody();
    primordialCenterOfMass = MainRigidbody->CenterOfMass();
    DrivableVehicle = vehicle;
    Controls::SetControlsByVehicle(GetVehicleType());
    SetCameraFollowTarget(vehicle);
    player = PlayerManager::Instance()->Player;
    vehicle.ApplyCenterOfMass(vehicle.VehiclePoints.CenterOfMass);
    StartEngineSound();
    IsInitialized = true;
}

void VehicleController::StartEngineSound() {
    const Ref<VehicleSound> sounds = DrivableVehicle->SoundsPrefab;
    if (!EngineAudioSource || !sounds || sounds->EngineSounds.empty()) return;
    EngineAudioSource->SetClip(DrivableVehicle->VehicleSpecificPrefab->Get<CarSpecific>()->EngineSounds.at(0));
    EngineAudioSource->Play();
}

void VehicleController::DeInit(Callback callbackAfterDeInit) {
    IsInitialized = false;
    if (EngineAudioSource) {
        EngineAudioSource->Stop();
        EngineAudioSource->SetClip({});
    }
    MainRigidbody = nullptr;
    DrivableVehicle = nullptr;
    if (VehicleSpecific) PoolManager::Instance()->ReturnToPool(std::exchange(VehicleSpecific, nullptr));
    if (callbackAfterDeInit) callbackAfterDeInit();
}

void VehicleController::SetCameraFollowTarget(Game::DrivableVehicle& vehicle) {
    CameraManager& rig = *CameraManager::Instance();
    rig.SetCameraTarget(vehicle.Host());
    rig.SetMode(CameraModeType);
    rig.GetCurrentCameraMode()->SetCameraConfigMode(ConfigName);
}

void VehicleController::OnPhysicsStep() {
    // Once the hero is out he looks after himself again, though the door may still be closing.
    if (!IsInitialized) return;
    if (player) {
        if (RestsRider()) player->stats.stamina.DoFixedUpdate();
        player->Health.DoFixedUpdate();
    }
    const Ref<WaterSensor> sensor = DrivableVehicle->WaterSensor;
    if (sensor && sensor->InWater() && DrivableVehicle->DeepInWater) {
        Drowning();
        if (player) DangerIndicator::Instance()->Activate("You are drowning.");
        return;
    }
    DrivableVehicle->GetVehicleStatus()->IsBurning() ? DisableEngine() : EnableEngine();
    if (player) DangerIndicator::Instance()->Deactivate();
}

}  // namespace Game
