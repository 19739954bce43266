#pragma once

#include "game/camera/collision/mesh_hider.h"
#include "game/camera/generic/generic_camera_mode.h"

namespace Game {

/// Looks around from the target's eyes.
class FPSCameraMode : public GenericCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::FPS; }
    void OnActivate() override;
    void OnDeactivate() override { ShowTarget(true); }
    void SetCameraTarget(Ref<Object> target) override;
    void Reset() override;
    void PostUpdate() override;

    Vec3 GetEyePos() const { return Target->Position() + config->GetVector3("TargetOffset"); }
    void ShowTarget(bool show) { hider.HideOnly(show ? Ref<Object>() : Target); }

private:
    void AlignWithTarget();
    void RotateCamera(Vec2 look);

    Vec2 rot;  ///< Heading and elevation in radians.
    MeshHider hider;
    float activateTimeout = 0;  ///< Seconds for which the view still follows the target's heading.
};

/// Free flight by mouse and keys, whatever the input preset.
class DebugCameraMode : public GenericCameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Debug; }
    void OnActivate() override { RotateCamera({}); }
    void PostUpdate() override;

private:
    void RotateCamera(Vec2 look) { rot = TurnedView(look); }

    Vec2 rot;  ///< Heading and elevation in radians.
};

}  // namespace Game
