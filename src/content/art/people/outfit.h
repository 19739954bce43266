#pragma once

#include <map>
#include <span>

#include "content/art/kit/shape.h"
#include "content/content.h"
#include "game/economy/items/game_item.h"

namespace Content {

/// One shape for each of a suit's materials: cloth, armour and lamps.
struct Layers {
    Shape Cloth, Armour, Lamps;
};

/// The parts of the body that clothes can replace, each a mesh of its own.
struct Outfit {
    Layers Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots;

    /// Empty for a slot that is no part of the body's mesh.
    const Layers* PartOf(SkinSlot slot) const;
};

/// One mesh of all the given parts, as a single piece of clothing that covers them.
MeshPtr WholeOutfitMesh(const Outfit& outfit, std::span<const SkinSlot> slots);
/// The same outfit with each colour of `from` painted as the colour at the same place in `to`.
Outfit Repainted(const Outfit& outfit, std::span<const Color> from, std::span<const Color> to);

/// Makes each part's mesh once, on first use.
class OutfitMeshes {
public:
    explicit OutfitMeshes(const Outfit& (*outfit)()) : outfit(outfit) {}
    /// Throws for a slot that the outfit has no part for.
    MeshPtr operator()(SkinSlot slot);

private:
    const Outfit& (*outfit)();
    std::map<SkinSlot, MeshPtr> meshes;
};

}  // namespace Content
