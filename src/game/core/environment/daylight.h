#pragma once

#include "game/game.h"

namespace Game {

/// Sits on the sun and matches sky, ambient light and lamps to its height, which gives the cycle its dusk and dawn.
class Daylight : public Component {
public:
    struct Mood {
        float SunHeight;  ///< The sine of the sun's elevation; negative at night.
        Color Zenith, Horizon;
        Color AmbientSky, AmbientGround;
        float SunIntensity;
        float LampStrength;
    };

    std::vector<Mood> Moods;  ///< From the lowest sun to the highest.

private:
    void OnAfterAnimation() override;
    Mood MoodAt(float sunHeight) const;
};

}  // namespace Game
