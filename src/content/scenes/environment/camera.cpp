#include "engine/render/camera.h"

#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "engine/audio/audio_source.h"
#include "game/core/behaviours/motions.h"

namespace Content::Environment {

// TODO(camera): replace this circling view with the rig that follows the hero.
void AddCamera(Scene& scene) {
    Object& pivot = scene.Add("Camera Pivot", PlaceNamed("Start").Position);
    pivot.Add<CameraRotator>().speed = 3;
    Object& eye = pivot.AddChild("Main Camera", {0, 100, -120}, Euler(20, 0, 0));
    eye.SetTag(std::string(Camera::kMainTag));
    eye.Add<Camera>();
    eye.Add<AudioListener>();
}

}  // namespace Content::Environment
