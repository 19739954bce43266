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

MeshPtr OutfitMeshes::operator()(SkinSlot slot) {
    MeshPtr& mesh = meshes[slot];
    if (!mesh) {
        const Layers* part = outfit().PartOf(slot);
        if (!part) throw std::invalid_argument("The model has no mesh for that slot");
        mesh = ToSkinnedMesh(std::array{part->Cloth, part->Armour, part->Lamps});
    }
    return mesh;
}

}  // namespace Content
