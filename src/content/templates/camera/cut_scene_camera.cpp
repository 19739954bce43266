/*
 * Defines the cut scene camera as one object with a LookAtConfig and, after it, a
 * LookAtCameraMode; kDefined registers a call that does so.
 */
#include "content/templates/camera/cut_scene_camera.h"

#include "game/camera/generic/generic_configs.h"
#include "game/camera/generic/look_at_camera_mode.h"

namespace Content {
namespace {

const Registration kDefined([] { CutSceneCameraTemplate(); });

}  // namespace

Template CutSceneCameraTemplate() {
    return Template::Define("Cut Scene Camera", [](Object& root) {
        root.Add<LookAtConfig>();
        root.Add<LookAtCameraMode>();
    });
}

}  // namespace Content
