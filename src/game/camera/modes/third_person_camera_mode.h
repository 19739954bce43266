#pragma once

#include "game/camera/modes/chase_camera_mode.h"

namespace Game {

/// The hero's camera: it orbits with the look input and, by touch, drifts back behind him.
class ThirdPersonCameraMode : public ChaseCameraMode {
public:
    bool isCameraCliping = false;  ///< Without it, the distance never changes.
    bool AutoReset = true;
    float AutoResetTimeout = 1;  ///< Seconds that a turned view stays.
    float AutoResetSpeed = 1;    ///< At 1 it closes a tenth of the way in a hundredth of a second.
    float AutoAimSensitivity = 1;
    float AutoAimDuration = 0.2f;  ///< Seconds of turning to the target for each press of aim.

    Modes::Type Type() const override { return Modes::Type::ThirdPerson; }
    void FixedStepUpdate() override;
    void PostUpdate() override;

protected:
    bool swingsBackUnturned = true;  ///< Otherwise only a view that the player has turned comes back.

private:
    void UpdateFollow(float pace);
    void UpdateYRotation(float pace);
    Vec3 UpdateAutoReset(Vec3 dir);
    void UpdateAutoAim();
    /// While the view eases into another set (over the shoulder for a shot, say), the point under the crosshair
    /// stays there, or the shot would land where nobody aimed.
    void NoteAimedPoint();
    /// The player's own turn carries the point with it.
    void TurnAimedPoint(Vec2 turn);
    void KeepAimedPoint();

    bool hasRotated = false;
    std::string easingFrom;  ///< The set that the view last settled in.
    std::optional<Vec3> aimedPoint;
    float currentAutoAimDuration = 0;
    bool currentAutoAimPerformed = false;  ///< This press has had its turn.
};

/// The same for the large forms.
class ThirdPersonCameraModeBIG : public ThirdPersonCameraMode {
public:
    ThirdPersonCameraModeBIG() {
        isCameraCliping = true;
        swingsBackUnturned = false;
    }
    Modes::Type Type() const override { return Modes::Type::ThirdPersonBig; }
};

}  // namespace Game
