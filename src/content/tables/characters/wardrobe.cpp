/*
 * Fills the shop with clothes, capes and accessories from three constant tables. Each row first
 * goes through `Describe`, which writes what all the items have in common; the loop for its table
 * then adds the mesh or model and the picture. Clothes are cut from the Warden and Nightjar
 * outfits or have a model of their own, and the capes join them in the same category. One texture
 * batch runs through all three loops.
 */
#include "content/tables/characters/wardrobe.h"

#include "content/art/kit/models.h"
#include "content/art/people/cape.h"
#include "content/art/people/hero_model.h"
#include "content/art/people/outfit.h"
#include "content/art/people/warden_model.h"
#include "content/art/people/wardrobe.h"
#include "content/tables/characters/outfits.h"
#include "content/tables/shop/shop_category.h"
#include "game/economy/items/game_item.h"

namespace Content {
namespace {

using enum SkinSlot;
using enum StatsList;

/// The items' IDs. Saved games hold them, so they never change.
constexpr int kClothesHeading = 600, kAccessoriesHeading = 700;

// Says where a garment's mesh and picture come from: a part of a whole outfit, or a separate
// model. A new value needs a case in both `CutMesh` and `CutShape`, which otherwise fall through
// to an empty result.
enum class Cut { Warden, Night, Vest, Gaiters };

// The default stat, `none`, marks a row without a bonus, so `{}` in a table is enough: `Describe`
// then adds no attribute.
struct Bonus {
    StatsList Stat = none;
    float Value = 0;
};

// The slot does two jobs: the item occupies it, and it picks the part of the outfit to cut. Row
// 604 takes the Warden's `Arms`, occupies `Arms` and carries 0.03 of `BulletsDefence`.
constexpr struct {
    int id;
    SkinSlot slot;
    Cut cut;
    const char* name;
    int price, level;
    Bonus bonus;
    const char* description;
} kClothes[] = {
    {601, Head, Cut::Warden, "Crew cut", 400, 1, {}, "Short and sharp, no visor."},
    {602, Face, Cut::Warden, "Full beard", 300, 1, {}, "Grown over one long winter at sea."},
    {603, Body, Cut::Night, "Night top", 900, 2, {Stamina, 10}, "Violet weave that breathes: more stamina."},
    {604, Arms, Cut::Warden, "Brass pauldrons", 700, 2, {BulletsDefence, 0.03f}, "Plates over the shoulders."},
    {605, Forearms, Cut::Night, "Night sleeves", 500, 1, {}, "Silver-trimmed, over the gauntlet."},
    {606, Hands, Cut::Night, "Night gloves", 450, 1, {MeleeWeaponDamage, 0.1f}, "Padded knuckles hit harder."},
    {607, Thighs, Cut::Warden, "Work trousers", 600, 1, {}, "Heavy cloth with leather patches."},
    {608, Shins, Cut::Night, "Night greaves", 500, 1, {}, "Light plates over the shins."},
    {609, Foots, Cut::Warden, "Riding boots", 650, 2, {DrivingMaxSpeed, 0.05f}, "A firm foot on the pedal."},
    {610,
     ExternalBody,
     Cut::Vest,
     "Harbour vest",
     1200,
     2,
     {BulletsDefence, 0.05f},
     "Quilted and lined: stops a stray round."},
    {611, ExternalFoots, Cut::Gaiters, "Gaiters", 500, 1, {Stamina, 10}, "Keep the grit out on long runs."},
};

// The point is the slot that the item occupies and also the key to its mesh and its picture. Left
// and right pieces are separate items, each with its own bonus: 706 and 707 carry 0.05 apiece.
constexpr struct {
    int id;
    SkinSlot point;
    const char* name;
    int price, level;
    Bonus bonus;
    const char* description;
} kAccessories[] = {
    {701, Hat, "Harbour cap", 350, 1, {Health, 30}, "Shade for the eyes, a little padding for the head."},
    {702, Glass, "Sun shades", 300, 1, {ScatterBullets, -0.05f}, "No glare: a steadier aim."},
    {703, Mask, "Bandana", 250, 1, {}, "Red, for the dusty days."},
    {704, LeftBracelet, "Teal band", 200, 1, {}, "A band of teal and brass."},
    {705, RightBracelet, "Coral band", 200, 1, {MeleeWeaponAttackSpeed, 0.03f}, "Light on the wrist: quicker blows."},
    {706, LeftHuckle, "Left knuckles", 400, 2, {MeleeWeaponDamage, 0.05f}, "Steel over the left fist."},
    {707, RightHuckle, "Right knuckles", 400, 2, {MeleeWeaponDamage, 0.05f}, "Steel over the right fist."},
    {708, LeftPalm, "Left palm plate", 350, 2, {EnergyDefence, 0.03f}, "Soaks up a little of any energy blast."},
    {709, RightPalm, "Right palm plate", 350, 2, {EnergyDefence, 0.03f}, "Soaks up a little of any energy blast."},
    {710, LeftToe, "Left toe cap", 300, 1, {}, "Steel in the front of the boot."},
    {711, RightToe, "Right toe cap", 300, 1, {}, "Steel in the front of the boot."},
};

/// Worn over the suit like the vest, so the two take turns; the cape hangs from the clasp that the item puts on.
constexpr struct {
    // The numbers run on from 611, the last of `kClothes`, because both tables fill one category.
    int id;
    int price, level, vip;
    Bonus bonus;
    const char* description;
} kCapes[] = {
    {612, 1500, 2, 0, {SuperFlySpeedMult, 0.05f}, "Deep blue and lined: it streams out behind him in flight."},
    {613, 2500, 3, 0, {ExplosionsDefence, 0.05f}, "Proofed against fire: a blast scorches the cloth before him."},
    {614, 4000, 4, 1, {EnergyDefence, 0.05f}, "Cream with teal clasps, woven to spread an energy blast."},
};

MeshPtr CutMesh(Cut cut, SkinSlot slot) {
    // Kept between calls, so that all the garments cut from one outfit go through the same set of
    // meshes.
    static OutfitMeshes warden(WardenOutfit), night(NightjarOutfit);
    switch (cut) {
        case Cut::Warden: return warden(slot);
        case Cut::Night: return night(slot);
        // The vest and the gaiters have one mesh each, so the slot plays no part in choosing it.
        case Cut::Vest: return VestMesh();
        case Cut::Gaiters: return GaitersMesh();
    }
    return {};
}

/// All the layers of the part, as one shape to draw the item's picture from.
Shape CutShape(Cut cut, SkinSlot slot) {
    // The part's pointer is followed unchecked, so the outfit must have the slot that a row names.
    // For the Warden that includes the head and the face, which rows 601 and 602 use.
    const auto whole = [slot](const Outfit& outfit) {
        const Layers& part = *outfit.PartOf(slot);
        // The layers are gathered in a new shape, because the outfit is constant and shared with
        // its other users.
        return Shape(part.Cloth).Add(part.Armour).Add(part.Lamps);
    };
    switch (cut) {
        case Cut::Warden: return whole(WardenOutfit());
        case Cut::Night: return whole(NightjarOutfit());
        case Cut::Vest: return VestShape();
        case Cut::Gaiters: return GaitersShape();
    }
    return {};
}

// The template's name comes from the item's, so two accessories need different names. The builder
// keeps its own copy of `point`, which stays good after this call has returned.
Template AccessoryModel(SkinSlot point, const char* name) {
    return Template::Define(fmt::format("Accessory {}", name),
                            [point](Object& root) { AddModel(root, AccessoryMesh(point), GlossyMaterial()); });
}

// Writes the fields that clothes, capes and accessories share. It replaces `ShopVariables` as a
// whole, so it must run before a loop sets `ItemIcon` or `VipLvl`; in the other order both would
// fall back to their defaults.
void Describe(GameItemSkin& item, int id, ItemsTypes type, SkinSlot slot, const char* name, int price, int level,
              Bonus bonus, const char* description) {
    item.ID = id;
    item.Type = type;
    item.OccupiedSlots = {slot};
    item.ShopVariables = {.Name = name, .Description = description, .price = price, .playerLvl = level};
    if (bonus.Stat != none) item.StatAttributes.push_back({bonus.Stat, bonus.Value});
}

}  // namespace

Object& AddWardrobeItems(Object& catalogue) {
    // The list shows them together: they are painted at once, and go with the items.
    TextureBatch pictures;
    Object& clothes = AddShopCategory(catalogue, "Clothes", kClothesHeading, ItemsTypes::Clothes);
    for (const auto& row : kClothes) {
        GameItemClothes& item = clothes.AddChild(row.name).Add<GameItemClothes>();
        Describe(item, row.id, ItemsTypes::Clothes, row.slot, row.name, row.price, row.level, row.bonus,
                 row.description);
        item.SkinMesh = CutMesh(row.cut, row.slot);
        item.SkinMaterials = HeroMaterials();
        item.ShopVariables.ItemIcon =
            WardrobeIcon(fmt::format("Icon {}", row.name), CutShape(row.cut, row.slot), &pictures);
    }
    // Goes by index, because a cape's name, clasp and icon are found by its style's number.
    // `kCapes` must keep the order of `CapeStyles()` and have no more rows than it.
    for (std::size_t style = 0; style < std::size(kCapes); ++style) {
        const auto& row = kCapes[style];
        const char* name = CapeStyles()[style].Name;
        GameItemClothes& item = clothes.AddChild(name).Add<GameItemClothes>();
        Describe(item, row.id, ItemsTypes::Clothes, ExternalBody, name, row.price, row.level, row.bonus,
                 row.description);
        // `Describe` takes no such argument, so it is set here, after the call. Only cape 614 asks
        // for more than 0.
        item.ShopVariables.VipLvl = row.vip;
        item.SkinMesh = CapeClaspMesh(style);
        item.SkinMaterials = HeroMaterials();
        item.ShopVariables.ItemIcon = CapeIcon(style, &pictures);
    }

    Object& accessories =
        AddShopCategory(catalogue, "Accessories", kAccessoriesHeading, ItemsTypes::Accessory, {.Name = "Extras"});
    for (const auto& row : kAccessories) {
        GameItemAccessory& item = accessories.AddChild(row.name).Add<GameItemAccessory>();
        Describe(item, row.id, ItemsTypes::Accessory, row.point, row.name, row.price, row.level, row.bonus,
                 row.description);
        // An accessory brings a model of its own to hang from its point, where a garment gives a
        // mesh and materials for the skin.
        item.ModelPrefab = AccessoryModel(row.point, row.name);
        item.ShopVariables.ItemIcon =
            WardrobeIcon(fmt::format("Icon {}", row.name), AccessoryShape(row.point), &pictures);
    }
    // `AddOutfitItems` takes a category like this one to put the whole outfits into.
    return clothes;
}

}  // namespace Content
