#include "game/camera/effects/spring.h"

#include "engine/math/scalar.h"

namespace Game {

void Spring::Setup(const SpringTuning& newTuning) {
    tuning = newTuning;
    distance = tuning.Distance;
    velocity = 0;
}

float Spring::Calculate(float timeStep) {
    if (tuning.Mass <= 0) return 0;
    // Taken in one piece, a long frame would feed the swing instead of damping it.
    constexpr float kLongestStep = 0.02f;
    const int steps = Engine::CeilToInt(timeStep / kLongestStep);
    for (int i = 0; i < steps; ++i) {
        const float springForce = -tuning.Strength * distance - velocity * tuning.Damping;
        velocity += springForce / tuning.Mass * timeStep / steps;
        distance += velocity * timeStep / steps;
    }
    return distance;
}

}  // namespace Game
