/*
 * Builds the hidden shop category that holds the hero's own suit, with one clothes item for each
 * row of a constant table. The table's order is also the order of the returned list, and a row's
 * slot decides which part of the hero's model the item draws.
 */
#include "content/tables/characters/hero_suit.h"

#include "content/art/people/hero_model.h"
#include "content/tables/shop/shop_category.h"
#include "game/economy/items/game_item.h"

namespace Content {
namespace {

using enum SkinSlot;

/// The items' IDs. Saved games hold them, so they never change.
constexpr int kHeadingId = 900;

constexpr struct {
    int id;
    SkinSlot slot;
    const char* name;
} kSuit[] = {
    {901, Head, "Visor and hair"},
    {902, Face, "Face"},
    {903, Body, "Suit"},
    {904, Arms, "Shoulders"},
    {905, Forearms, "Gauntlet"},
    {906, Hands, "Gloves"},
    {907, Thighs, "Leggings"},
    {908, Shins, "Knee guards"},
    {909, Foots, "Boots"},
    {910, ExternalBody, "No vest"},
    {911, ExternalFoots, "No gaiters"},
};

}  // namespace

std::vector<Ref<GameItemClothes>> AddHeroSuit(Object& catalogue) {
    Object& category =
        AddShopCategory(catalogue, "Hero suit", kHeadingId, ItemsTypes::Clothes, {.Name = "Suit", .HideInShop = true});

    std::vector<Ref<GameItemClothes>> suit;
    for (const auto& [id, slot, name] : kSuit) {
        GameItemClothes& piece = category.AddChild(name).Add<GameItemClothes>();
        piece.ID = id;
        piece.Type = ItemsTypes::Clothes;
        piece.ShopVariables = {.Name = name, .HideInShop = true};
        piece.OccupiedSlots = {slot};
        // The two slots over the suit have nothing to draw, so their pieces get no mesh and are
        // hidden by default. The other nine take the part of the hero's model that belongs to
        // their slot.
        if (slot == ExternalBody || slot == ExternalFoots) {
            piece.HideByDefault = true;
        } else {
            piece.SkinMesh = HeroPartMesh(slot);
        }
        piece.SkinMaterials = HeroMaterials();
        suit.push_back(piece);
    }
    return suit;
}

}  // namespace Content
