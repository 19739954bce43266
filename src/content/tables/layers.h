#pragma once

#include "content/content.h"

namespace Content::Layers {

inline constexpr LayerMask kBuildings{Layer::SimpleStaticObject, Layer::ComplexStaticObject};
inline constexpr LayerMask kScenery = kBuildings | Layer::Terrain;
/// What can be stood on and climbed over.
inline constexpr LayerMask kFooting = kScenery | LayerMask{Layer::Default, Layer::BigDynamic};
inline constexpr LayerMask kMovable{Layer::SmallDynamic, Layer::BigDynamic, Layer::Character, Layer::Ragdoll};

/// The eyes of the city's people, which see only people, ragdolls and vehicles.
inline constexpr Layer kNpcSight = static_cast<Layer>(19);
/// What the camera runs into, and a flying or climbing hero, who would hide in it: a tree's crown, or an arm or a
/// cloth that the camera fades with the rest of its prop. Vehicles, ragdolls and toppled props pass through it, and
/// nobody's way is planned round it.
inline constexpr Layer kCameraOnly = static_cast<Layer>(20);

/// Says which layers ignore each other.
void SetUpCollisions();

}  // namespace Content::Layers
