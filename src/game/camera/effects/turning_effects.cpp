/*
 * Computes each frame's turn of the view from shared noise, a two-part kick curve or a sine wave.
 */
#include "game/camera/effects/turning_effects.h"

#include "game/camera/camera_math.h"
#include "game/camera/effects/smooth_random.h"

namespace Game {

void ShakeEffect::OnUpdate() { Turn(SmoothRandom::GetVector3(Speed) * Faded(Size)); }

float FireKick::Kick() const {
    // With KickTime equal to Length the way down is never reached, and with 0 the way up is
    // skipped, so neither divides by zero.
    if (timeout >= Length) return 0;
    if (timeout < KickTime) return Interpolation::LerpS2(0.0f, KickAngle, timeout / KickTime);
    return Interpolation::LerpS(KickAngle, 0.0f, InverseLerp(KickTime, Length, timeout));
}

void GestureEffect::OnUpdate() {
    Eye().SetPosition(Interpolation::LerpS2(origPos, Eye().Position(), fadeOutNormalized));
    Swing(std::sin(timeout * Speed) * Faded(Angle));
}

}  // namespace Game
