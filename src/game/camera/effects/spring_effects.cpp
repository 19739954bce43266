/*
 * Moves the camera by a damped spring's displacement; OnPlay must run before the first update, as
 * it sets up the spring, the blast's direction and the count of pushes.
 */
#include "game/camera/effects/spring_effects.h"

#include "game/camera/effects/smooth_random.h"

namespace Game {

// Call it once a frame, because each call advances the spring by the whole frame time.
float SpringEffect::NextPush() {
    const float displacement = spring.Calculate(Time::Delta());
    return displacement * Weight(displacement);
}

void ExplosionCFX::OnPlay() {
    SpringEffect::OnPlay();
    towardsBlast = Normalized(position - Eye().Position());
}

void ExplosionCFX::OnUpdate() {
    Turn(SmoothRandom::GetVector3(Speed) * Faded(Size));
    Eye().Move(towardsBlast * NextPush());
}

void Fall::OnPlay() {
    SpringEffect::OnPlay();
    frameCounter = ForceFrames;
}

void Fall::OnUpdate() {
    constexpr float kDeepestDip = 2;
    constexpr float kHardestImpact = 10;
    if (frameCounter > 0) {
        spring.AddForce(Force);
        --frameCounter;
    }
    const float displacement = spring.Calculate(Time::Delta());
    // An impact of 5 allows a dip of 2 * 0.5 = 1 metre, and 0 allows none.
    const float distanceMax = kDeepestDip * Clamp01(ImpactVelocity / kHardestImpact);
    Eye().Move(kDown * Weight(displacement) * std::min(displacement, distanceMax));
}

}  // namespace Game
