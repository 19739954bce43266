#pragma once

#include "content/content.h"
#include "game/missions/collections/collection_types.h"

namespace Content {

/// A piece of one of the sets that the city hides; its respawner places it once, until it is taken.
Template CollectibleTemplate(CollectionTypes set);

/// The collectibles' manager, with a respawner at each hiding place below it.
void AddCollections(Scene& scene);

}  // namespace Content
