/*
 * Sets up the scene's underwater fog, with the sea's palette colour shaded by 0.6 and a start
 * distance of 30.
 */
#include "content/art/palette.h"
#include "content/scenes/environment/areas.h"
#include "game/core/environment/underwater_effect.h"

namespace Content::Environment {

void AddWater(Scene& scene) {
    UnderwaterEffect& underwater = scene.Add("UnderwaterEffect").Add<UnderwaterEffect>();
    underwater.FogColor = Palette::Sea.Shaded(0.6f);
    underwater.FogStartDistance = 30;
}

}  // namespace Content::Environment
