#pragma once

#include "game/game.h"

namespace Game {

/// Sits on the upper bone of a two-bone arm and, after animation, bends the arm so that its hand reaches for a target.
class RealFixedJoint : public Component {
public:
    Ref<Object> Forearm;
    Ref<Object> Hand;
    Ref<Object> Target;
    Ref<Object> RooTransform;             ///< Held at `OfsetRotation` while the arm is solved.
    Vec3 OfsetRotation{90, 0, 0};         ///< Euler degrees.
    Vec3 ForearmOfsetRotation{90, 0, 0};  ///< Euler degrees added to the solved forearm.
    Vec3 HandOfsetRotation{90, 0, 0};     ///< Euler degrees added to the solved upper arm.
    float Transition = 0.1f;              ///< From 0, the animated pose, to 1, the solved one.
    float elbowAngle = 0;                 ///< Degrees of twist about the line from shoulder to target.

private:
    void OnStart() override;
    void OnAfterAnimation() override;

    void AimAtTarget(Object& bone, const Object& tip);
    /// NaN when the target is too close for the arm.
    float ShoulderAngle() const;
    void Bend(float shoulderAngle);

    Ref<Object> armIK;        ///< Looks along a bone, then at the target.
    Ref<Object> armRotation;  ///< Its child, which carries the bone's rotation through that turn.
    float upperArmLength = 0;
    float forearmLength = 0;
    float armLength = 0;
};

}  // namespace Game
