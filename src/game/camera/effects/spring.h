#pragma once

namespace Game {

/// How a spring effect feels.
struct SpringTuning {
    float Mass = 1;       ///< Kilograms.
    float Distance = 0;   ///< Metres from rest at the start.
    float Strength = 90;  ///< Newtons per metre.
    float Damping = 11;   ///< Newtons per metre a second.
};

/// A damped spring along one axis.
class Spring {
public:
    /// Leaves it still.
    void Setup(const SpringTuning& newTuning);
    /// Changes the velocity by that much, whatever the mass.
    void AddForce(float force) { velocity += force; }
    /// The displacement after `timeStep` seconds more. A spring without mass is at rest.
    float Calculate(float timeStep);

private:
    SpringTuning tuning;
    float distance = 0;
    float velocity = 0;
};

}  // namespace Game
