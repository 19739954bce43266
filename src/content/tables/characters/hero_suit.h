#pragma once

#include "content/content.h"

namespace Game {
class GameItemClothes;
}

namespace Content {

/// Adds the hero's own suit to the catalogue, one hidden piece for each part of the body, and returns the pieces: what
/// he wears where nothing else is put on.
std::vector<Ref<GameItemClothes>> AddHeroSuit(Object& catalogue);

}  // namespace Content
