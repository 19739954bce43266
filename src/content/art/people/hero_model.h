#pragma once

#include "content/art/people/skeleton.h"
#include "game/economy/items/game_item.h"

namespace Game {
class StuffHelper;
}

namespace Content {

struct Outfit;

/// Adds the skeleton, the hero's skin as one child for each part of the body that clothes can replace (the jet pack
/// is part of "Body"; its wings are not), and a `StuffHelper` that knows those parts and where accessories hang.
Skeleton AddHeroModel(Object& model);
/// The same for any hero: his meshes, one for each part, and the materials that they are drawn with.
Skeleton AddPersonModel(Object& model, MeshPtr (*partMesh)(SkinSlot), const std::vector<MaterialPtr>& materials);
/// The same, with a helper of the caller's own kind already on `model`.
Skeleton AddPersonModel(Object& model, StuffHelper& stuff, MeshPtr (*partMesh)(SkinSlot),
                        const std::vector<MaterialPtr>& materials);
/// The mesh of one part of the hero's suit, for `SkinSlot::Head` to `SkinSlot::Foots`.
MeshPtr HeroPartMesh(SkinSlot slot);
std::vector<MaterialPtr> HeroMaterials();
/// The hero's suit, part by part.
const Outfit& HeroOutfit();

}  // namespace Content
