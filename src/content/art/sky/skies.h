#pragma once

#include "content/content.h"
#include "engine/render/lighting.h"

namespace Content {

/// How the sky's own colours are tinted by day and by night.
inline constexpr Color kDaySkyTint = Colors::White;
inline constexpr Color kNightSkyTint{0.85f, 0.9f, 1};
inline constexpr Color kSunlight = Color::Hex(0xFFF0D8);
inline constexpr Color kMoonlight = Color::Hex(0xA8C0FF);

/// A new sky: clear by day, starry by night. A sun from `AddSun` paints its colours.
MaterialPtr MakeSky(bool night);

/// The sun in mid-morning, or half a turn later. Sky and ambient light follow its height from then on.
Light& AddSun(Scene& scene, bool night);

/// A sky and a sun that stands still: all the light of a scene without a day cycle.
SceneLighting& AddFixedDaylight(Scene& scene, bool night);

}  // namespace Content
