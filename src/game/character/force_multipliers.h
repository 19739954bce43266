#pragma once

namespace Game {

/// Of the force of a kick or a blast, by what it throws.
struct ForceMultipliers {
    float none = 1.5f;  ///< A loose body of any other kind.
    float car = 2;
    float motorcycle = 1.5f;
    float human = 5;
    float ragdoll = 5;
    float PDO = 1.5f;  ///< A street prop.
    float hevyVehicle = 0.3f;
};

}  // namespace Game
