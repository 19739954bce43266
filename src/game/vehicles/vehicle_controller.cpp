#include "game/vehicles/vehicle_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/controls.h"
#include "game/character/player/player_manager.h"
#include "game/character/sensors/water_sensor.h"
#include "game/ui/screen/danger_indicator.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/cars/car_specific.h"
#include "game/vehicles/vehicle_sound.h"
#include "game/vehicles/vehicle_specific.h"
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
    const Vec3 from = rig.SorelCamera->Position();
    rig.SetCameraTarget(vehicle.Host());
    rig.SetMode(CameraModeType);
    rig.GetCurrentCameraMode()->SetCameraConfigMode(ConfigName);
    // Boarded from its front or its far side, the glide from the view on foot to the one behind it would sweep
    // along its roof, the picture full of its body and the hero lost behind it: the driving view starts at once.
    if (GlideBrushesBody(vehicle, from)) rig.SkipTransition();
}

bool VehicleController::GlideBrushesBody(const Game::DrivableVehicle& vehicle, Vec3 from) {
    constexpr float kClearance = 1;  ///< Metres between the lens and the body.
    constexpr float kBehind = 6;     ///< Metres behind its tail, about where the driving view stands.
    const Object& body = vehicle.Host();
    const float halfLength = vehicle.VehicleSpecificPrefab ? vehicle.VehicleSpecificPrefab->MaxLength / 2 : 0;
    const Vec3 behind = body.Position() - body.Forward() * (halfLength + kBehind);
    const Vec3 to{behind.x, from.y, behind.z};
    return std::ranges::any_of(
        Physics::SphereCastAll(from, kClearance, to - from, Distance(from, to)),
        [&](const RaycastHit& hit) { return !hit.Collider->IsTrigger() && hit.Collider->Host().IsWithin(body); });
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
