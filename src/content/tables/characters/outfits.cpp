/*
 * Ties each character of the selection screen to an outfit, and turns that outfit into a showcase
 * skin, a shop item and the item's picture. The character's number runs through all of it as the
 * index into the tables and the returned lists. Meshes are built on first use and kept, so the
 * showcase and the shop item ask for the same one.
 */
#include "content/tables/characters/outfits.h"

#include "content/art/palette.h"
#include "content/art/people/hero_model.h"
#include "content/art/people/outfit.h"
#include "content/art/people/warden_model.h"
#include "content/art/people/wardrobe.h"
#include "game/economy/items/game_item.h"

namespace Content {
namespace {

// `kDescriptions` and `kOutfits` go by the same index: a look added here needs a row at the same
// place in both, or they would be read past their ends.
constexpr CharacterLook kLooks[] = {
    {"Skyline", 0, 903},
    {"Warden", 2500, 802},
    {"Nightjar", 6000, 803},
};

constexpr const char* kDescriptions[] = {
    "The teal and amber suit that the island knows.",
    "A crimson coat and a brass-trimmed harness, heavy and warm.",
    "Violet and silver, for those who work after dark.",
};

constexpr SkinSlot kOutfitSlots[] = {SkinSlot::Body,   SkinSlot::Arms,  SkinSlot::Forearms, SkinSlot::Hands,
                                     SkinSlot::Thighs, SkinSlot::Shins, SkinSlot::Foots};

// The hero's colours, and the night suit's in their places.
constexpr Color kDayColours[] = {Palette::Teal, Palette::Navy.Shaded(1.1f), Palette::Amber, Palette::White,
                                 Palette::Shallows.Shaded(1.12f)};
// Paired with the day colours by place: teal gives way to violet, amber to chrome, white to slate.
// Both lists must keep one order and one length.
constexpr Color kNightColours[] = {Palette::Violet.Shaded(0.8f), Palette::Charcoal.Shaded(1.3f), Palette::Chrome,
                                   Palette::Slate, Palette::Pink};

using OutfitMaker = const Outfit& (*)();
constexpr OutfitMaker kOutfits[] = {HeroOutfit, WardenOutfit, NightjarOutfit};

MeshPtr LookMesh(std::size_t character) {
    static std::vector<MeshPtr> meshes(std::size(kLooks));
    MeshPtr& mesh = meshes.at(character);
    // Only the first request for a character builds its mesh; later ones find it in the static
    // list.
    if (!mesh) mesh = WholeOutfitMesh(kOutfits[character](), kOutfitSlots);
    return mesh;
}

/// Every layer of the parts that the outfit covers, to draw its picture from.
Shape LookShape(std::size_t character) {
    Shape whole;
    for (const SkinSlot slot : kOutfitSlots) {
        // The pointer is followed unchecked, so each outfit in `kOutfits` must have a part for
        // every slot in `kOutfitSlots`.
        const Layers& part = *kOutfits[character]().PartOf(slot);
        whole.Add(part.Cloth).Add(part.Armour).Add(part.Lamps);
    }
    return whole;
}

}  // namespace

const Outfit& NightjarOutfit() {
    static const Outfit outfit = Repainted(HeroOutfit(), kDayColours, kNightColours);
    return outfit;
}

std::span<const CharacterLook> CharacterLooks() { return kLooks; }

std::span<const SkinSlot> OutfitSlots() { return kOutfitSlots; }

std::vector<CharacterSkin> CharacterSkins() {
    std::vector<CharacterSkin> skins;
    for (std::size_t character = 0; character < std::size(kLooks); ++character)
        skins.push_back({LookMesh(character), HeroMaterials()});
    return skins;
}

std::vector<Ref<GameItemClothes>> AddOutfitItems(Object& category, Ref<GameItemClothes> ownSuit) {
    // Character 0 is the suit passed in, so the loop starts at 1 and an outfit's place in the list
    // stays equal to its character's number.
    std::vector<Ref<GameItemClothes>> outfits{ownSuit};
    TextureBatch pictures;
    for (std::size_t character = 1; character < std::size(kLooks); ++character) {
        const CharacterLook& look = kLooks[character];
        GameItemClothes& outfit = category.AddChild(look.Name).Add<GameItemClothes>();
        outfit.ID = look.Item;
        outfit.Type = ItemsTypes::Clothes;
        outfit.ShopVariables = {.Name = look.Name, .Description = kDescriptions[character], .price = look.Price};
        outfit.OccupiedSlots.assign(std::begin(kOutfitSlots), std::end(kOutfitSlots));
        outfit.SkinMesh = LookMesh(character);
        outfit.SkinMaterials = HeroMaterials();
        outfit.ShopVariables.ItemIcon =
            WardrobeIcon(fmt::format("Icon {}", look.Name), LookShape(character), &pictures);
        outfits.push_back(outfit);
    }
    return outfits;
}

}  // namespace Content
