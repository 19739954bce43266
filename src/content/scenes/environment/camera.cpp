/*
 * Sets up the camera rig: the eye that draws and listens, and beside it a child object for each
 * camera mode, for the collision and for the effects. `AddTuned` gives a part its settings
 * component with overrides from the `CameraSets` tables, and the `CameraManager` on the eye gets
 * the hero as its target and the on-foot mode to begin with. The hero must already be in the
 * scene.
 */
#include "content/scenes/environment/areas.h"
#include "content/tables/controls/camera_sets.h"
#include "content/templates/effects/speed_effects.h"
#include "engine/audio/audio_source.h"
#include "game/camera/camera_instance.h"
#include "game/camera/camera_manager.h"
#include "game/camera/collision/camera_collision.h"
#include "game/camera/config/game_configs.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/spring_effects.h"
#include "game/camera/effects/turning_effects.h"
#include "game/camera/modes/still_camera_modes.h"
#include "game/camera/modes/third_person_camera_mode.h"
#include "game/camera/modes/travel_camera_modes.h"

namespace Content::Environment {
namespace {

template <class Part, class Settings>
Part& AddTuned(Object& root, std::string name, std::string overrides = {}) {
    Object& object = root.AddChild(std::move(name));
    // The settings go on before the part, so they are there as soon as it looks for them.
    object.Add<Settings>().ResourceAsset = std::move(overrides);
    return object.Add<Part>();
}

void AddEffects(Object& effects) {
    effects.Add<EffectManager>();

    auto& sprint = effects.Add<SprintShake>();
    sprint.Size = 0.8f;
    sprint.Speed = 300;
    sprint.FadeIn = sprint.FadeOut = 0;

    auto& landing = effects.Add<Fall>();
    landing.Length = 0.8f;
    landing.FadeIn = 0;
    landing.FadeOut = 0.2f;

    auto& recoil = effects.Add<FireKick>();
    recoil.Length = 0.25f;
    // The kick takes 0.05 of the 0.25, a fifth of the whole.
    recoil.KickTime = 0.05f;
}

}  // namespace

void AddCamera(Scene& scene) {
    // In the hero's own space: up 2.5 and back 4, whichever way he faces.
    constexpr Vec3 kBehindHero{0, 2.5f, -4};
    Object& hero = *scene.Find("Hero");
    Object& root = scene.Add(CameraInstance::RootName);

    Object& eye = root.AddChild("Main Camera", hero.PointToWorld(kBehindHero), hero.Rotation());
    eye.SetTag(std::string(Camera::kMainTag));
    eye.Add<Camera>();
    // Hearing sits at the camera and not at the hero, so distances to sounds are measured from
    // here.
    eye.Add<AudioListener>();
    AddSpeedLines(eye);
    CameraManager& rig = eye.Add<CameraManager>();
    rig.CameraTarget = hero;

    auto& onFoot = AddTuned<ThirdPersonCameraMode, ThirdPersonConfig>(root, "Third Person", CameraSets::ThirdPerson());
    onFoot.isCameraCliping = true;
    onFoot.AutoResetSpeed = 0.15f;
    rig.ActivateModeOnStart = onFoot;
    AddTuned<VehicleCameraMode, CarConfig>(root, "Vehicle", CameraSets::Car());
    AddTuned<FlyCameraMode, FlyConfig>(root, "Fly", CameraSets::Fly());
    AddTuned<DeadCameraMode, DeadConfig>(root, "Dead", CameraSets::Dead());
    // No overrides, so `EmptyConfig` keeps its defaults.
    AddTuned<EmptyCameraMode, EmptyConfig>(root, "None");
    AddTuned<CameraCollision, CollisionConfig>(root, "Collision", CameraSets::Collision());
    AddEffects(root.AddChild("Effects"));
}

}  // namespace Content::Environment
