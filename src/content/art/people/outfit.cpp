/*
 * Turns a suit's parts into skinned meshes, one for each slot or several joined in one, and
 * repaints whole suits. Both ways find parts through PartOf and throw when it returns null. Both
 * pass cloth, armour and lamps in that order, which a model's list of materials has to follow.
 */
#include "content/art/people/outfit.h"

#include "content/art/kit/models.h"

namespace Content {

const Layers* Outfit::PartOf(SkinSlot slot) const {
    switch (slot) {
        case SkinSlot::Head: return &Head;
        case SkinSlot::Face: return &Face;
        case SkinSlot::Body: return &Body;
        case SkinSlot::Arms: return &Arms;
        case SkinSlot::Forearms: return &Forearms;
        case SkinSlot::Hands: return &Hands;
        case SkinSlot::Thighs: return &Thighs;
        case SkinSlot::Shins: return &Shins;
        case SkinSlot::Foots: return &Foots;
        default: return nullptr;
    }
}

MeshPtr WholeOutfitMesh(const Outfit& outfit, std::span<const SkinSlot> slots) {
    Layers whole;
    for (const SkinSlot slot : slots) {
        const Layers* part = outfit.PartOf(slot);
        if (!part) throw std::invalid_argument("The model has no mesh for that slot");
        whole.Cloth.Add(part->Cloth);
        whole.Armour.Add(part->Armour);
        whole.Lamps.Add(part->Lamps);
    }
    return ToSkinnedMesh(std::array{whole.Cloth, whole.Armour, whole.Lamps});
}

Outfit Repainted(const Outfit& outfit, std::span<const Color> from, std::span<const Color> to) {
    const auto paint = [&](const ShapeVertex& vertex) {
        // The first match wins and its result is not matched again, so two colours can be swapped
        // in one pass. Only exact colours match, and the surplus of a longer list is ignored.
        for (std::size_t i = 0; i < std::min(from.size(), to.size()); ++i) {
            if (vertex.Tint == from[i]) return to[i];
        }
        return vertex.Tint;
    };
    Outfit repainted = outfit;
    Outfit& o = repainted;
    for (Layers* part : {&o.Head, &o.Face, &o.Body, &o.Arms, &o.Forearms, &o.Hands, &o.Thighs, &o.Shins, &o.Foots}) {
        for (Shape* shape : {&part->Cloth, &part->Armour, &part->Lamps}) shape->PaintVertices(paint);
    }
    return repainted;
}

MeshPtr OutfitMeshes::operator()(SkinSlot slot) {
    // A slot that throws leaves a null entry behind, so asking again throws again.
    MeshPtr& mesh = meshes[slot];
    if (!mesh) {
        // The outfit is asked for only when a mesh is missing.
        const Layers* part = outfit().PartOf(slot);
        if (!part) throw std::invalid_argument("The model has no mesh for that slot");
        mesh = ToSkinnedMesh(std::array{part->Cloth, part->Armour, part->Lamps});
    }
    return mesh;
}

}  // namespace Content
