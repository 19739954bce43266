#pragma once

#include "content/content.h"
#include "game/economy/characters/character_selection.h"
#include "game/economy/items/game_item.h"

namespace Game {
class GameItemClothes;
}

namespace Content {

struct Outfit;

/// The characters of the menu's selection screen. Each is an outfit that the hero wears in the city.
struct CharacterLook {
    const char* Name;
    int Price;  ///< Coins; the first is free.
    int Item;   ///< The outfit's item. Saved games hold it, so it never changes.
};

std::span<const CharacterLook> CharacterLooks();
/// The third character's suit: the hero's, in violet and silver.
const Outfit& NightjarOutfit();
/// What the menu's showcase wears for each.
std::vector<CharacterSkin> CharacterSkins();
/// The body's parts that an outfit covers: all but the head and the face.
std::span<const SkinSlot> OutfitSlots();

/// Adds the outfits to the clothes' category, and returns them by the character's number. The first character wears
/// the hero's own suit, which `ownSuit` stands for: its parts stay apart, so that clothes can still replace each.
std::vector<Ref<GameItemClothes>> AddOutfitItems(Object& clothes, Ref<GameItemClothes> ownSuit);

}  // namespace Content
