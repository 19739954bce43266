#pragma once

#include "game/camera/generic/generic_camera_mode.h"

namespace Game {

/// Stays where it is and turns towards points; by itself, towards its target.
class LookAtCameraMode : public GenericCameraMode {
public:
    Event<> OnLookAtFinished;

    Modes::Type Type() const override { return Modes::Type::LookAt; }
    void Init() override;
    void OnActivate() override;
    void FixedStepUpdate() override;
    void PostUpdate() override;

    /// Turns to face as a camera at `from` would, without moving there.
    void LookAt(Vec3 from, Vec3 point, float timeout);
    void LookAt(Vec3 point, float timeout) { LookAt(Eye().Position(), point, timeout); }
    void LookFrom(Vec3 from, float timeout) { LookAt(from, cameraTarget, timeout); }

private:
    void Turn();

    Vec3 oldTarget, newTarget;
    Quat oldRot, newRot;
    float targetTimeoutMax = 1;  ///< Seconds of the whole turn.
    float targetTimeout = -1;    ///< Seconds left; negative while idle.
};

}  // namespace Game
