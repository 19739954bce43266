#pragma once

#include "content/city/layout/city_layout.h"
#include "engine/render/lighting.h"

namespace Content {

// Pictures of the city from above, north up, painted from its model when they are first drawn.

/// World x and z that they cover.
inline constexpr Rect kMappedArea{-kCityExtent / 2, -kCityExtent / 2, kCityExtent, kCityExtent};

/// Shade at the feet of walls and under trees; by night also the pools of lamps.
LightMap CityLightMap(bool night);
TexturePtr CityMapPicture();

struct CityModel;
/// The same for any model, such as a stage set.
LightMap LightMapOf(const CityModel& model, Rect area, int pixels, bool night);

}  // namespace Content
