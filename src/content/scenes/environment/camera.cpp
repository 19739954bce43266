#include "content/scenes/environment/areas.h"
#include "content/tables/camera_sets.h"
#include "engine/audio/audio_source.h"
#include "game/camera/camera_instance.h"
#include "game/camera/camera_manager.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/game_configs.h"
#include "game/camera/modes/still_camera_modes.h"
#include "game/camera/modes/third_person_camera_mode.h"
#include "game/camera/modes/travel_camera_modes.h"

namespace Content::Environment {
namespace {

template <class Part, class Settings>
Part& AddTuned(Object& root, std::string name, std::string overrides = {}) {
    Object& object = root.AddChild(std::move(name));
    object.Add<Settings>().ResourceAsset = std::move(overrides);
    return object.Add<Part>();
}

}  // namespace

void AddCamera(Scene& scene) {
    constexpr Vec3 kBehindHero{0, 2.5f, -4};
    Object& hero = *scene.Find("Hero");
    Object& root = scene.Add(CameraInstance::RootName);

    Object& eye = root.AddChild("Main Camera", hero.PointToWorld(kBehindHero), hero.Rotation());
    eye.SetTag(std::string(Camera::kMainTag));
    eye.Add<Camera>();
    eye.Add<AudioListener>();
    CameraManager& rig = eye.Add<CameraManager>();
    rig.CameraTarget = hero;

    auto& onFoot = AddTuned<ThirdPersonCameraMode, ThirdPersonConfig>(root, "Third Person", CameraSets::ThirdPerson());
    onFoot.isCameraCliping = true;
    onFoot.AutoResetSpeed = 0.15f;
    rig.ActivateModeOnStart = onFoot;
    AddTuned<VehicleCameraMode, CarConfig>(root, "Vehicle", CameraSets::Car());
    AddTuned<FlyCameraMode, FlyConfig>(root, "Fly", CameraSets::Fly());
    AddTuned<DeadCameraMode, DeadConfig>(root, "Dead", CameraSets::Dead());
    AddTuned<EmptyCameraMode, EmptyConfig>(root, "None");
    AddTuned<CameraCollision, CollisionConfig>(root, "Collision", CameraSets::Collision());
}

}  // namespace Content::Environment
