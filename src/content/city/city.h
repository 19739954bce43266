#pragma once

#include "content/city/city_maps.h"
#include "content/city/city_materials.h"
#include "content/content.h"
#include "engine/scene/scene.h"

namespace Content {

/// Adds the root "City": everything that is seen, stood on, knocked over or swum in, and the navigation mesh.
Slices BuildCity(Scene& scene);

/// A crossing of the old town as a stage set, round the parent's origin, with neither colliders nor light of its own.
/// It looks best from the south-west.
void BuildStreetCorner(Object& parent);
/// For a street corner that stands at the world's origin.
LightMap StreetCornerLightMap(bool night);

}  // namespace Content
