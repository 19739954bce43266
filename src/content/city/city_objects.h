#pragma once

#include "content/city/model/city_model.h"
#include "content/content.h"

namespace Engine {
class MeshRenderer;
}

namespace Content {

// Turn parts of a model, which must outlive them, into children of a dormant object.

/// Null for a tile with nothing to show.
Ref<MeshRenderer> AddLooks(Object& parent, const CityTile& tile);
void AddColliders(Object& parent, const CityTile& tile);
/// Each with its looks and its leaves, which the camera fades.
void AddTrees(Object& parent, const CityTile& tile);
void AddProps(Object& parent, std::span<const PlacedProp> props);
void AddSpinners(Object& parent, std::span<const Spinner> spinners);

}  // namespace Content
