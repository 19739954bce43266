/*
 * Puts the bonuses, the supply pack and the coin offers into one shop category. AddBonus turns a
 * table row into an item, and ModelOf picks the model that rows of the same kind share. The pack
 * refers to its rounds by ID, so AddBonusItems has to run after those items are in the catalogue.
 */
#include "content/tables/shop/bonuses.h"

#include <map>

#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/pickups/offer_zone_models.h"
#include "content/art/pickups/pickup_models.h"
#include "content/art/widgets/icons.h"
#include "content/tables/shop/shop_category.h"
#include "game/economy/items/item_kinds.h"

namespace Content {
namespace {

using enum BonusTypes;

/// The items' IDs. Saved games hold them, so they never change.
constexpr int kBonusesHeading = 460, kSupplyPack = 465;
/// What the supply pack holds: pistol rounds, rifle rounds and shells.
constexpr int kPackedRounds[] = {200, 202, 204};

constexpr Ui::Icon kVip{0xE7AF};         // workspace_premium
constexpr Ui::Icon kExperience{0xE8E5};  // trending_up
constexpr Ui::Icon kPack{0xE1A1};        // inventory_2

/// What the shop's counter shows for each.
enum class Show { Vip, Experience, Coins };

struct BonusRow {
    int id;
    BonusTypes type;
    int value;
    const char* name;
    int gems;
    bool again;  ///< It may be bought over and over.
    Ui::Sprite icon;
    Show shown;
    const char* description;
};

const BonusRow kBonuses[] = {
    {461, VIP, 1, "VIP 1", 50, false, kVip, Show::Vip, "The first VIP level: opens the goods that ask for it."},
    {462, VIP, 2, "VIP 2", 150, false, kVip, Show::Vip, "The second VIP level, and all that the first one opens."},
    {463, VIP, 3, "VIP 3", 400, false, kVip, Show::Vip, "The third VIP level, the highest that any goods ask for."},
    {464, EXP, 500, "Experience", 40, true, kExperience, Show::Experience,
     "500 experience at once, towards the next level."},
};

const BonusRow kCoins[] = {
    {471, Money, 2000, "Coin bag", 20, true, Icons::Money, Show::Coins, "2,000 coins, straight into the purse."},
    {472, Money, 12000, "Coin chest", 100, true, Icons::Money, Show::Coins,
     "12,000 coins: a chest for the price of five bags."},
};

Template Model(const char* name, Shape (*shape)(), MaterialPtr (*material)()) {
    return Template::Define(fmt::format("{} Preview", name), [shape, material](Object& root) {
        // One map serves all templates made here, so a mesh is built on first use and shared from
        // then on. The key is the shape function alone, so such a function must give the same
        // shape at each call. The material is asked for anew each time.
        static std::map<Shape (*)(), MeshPtr> meshes;
        MeshPtr& mesh = meshes[shape];
        if (!mesh) mesh = ToMesh(shape());
        AddModel(root, mesh, material());
    });
}

Shape VipToken() { return WordTokenShape("VIP", Palette::Navy, Palette::Amber).Move({0, 0.25f, 0}); }
Shape ExperienceToken() { return WordTokenShape("XP", Palette::Charcoal, Palette::Lime).Move({0, 0.25f, 0}); }
Shape SupplyBox() { return AmmoBoxShape(Palette::Amber, true); }

/// On the counter, where the rounds are shown too.
PreviewVariables OnTheCounter(Template model) {
    return {.PreviewModel = model,
            .CameraPosition = PreviewCameraPositions::Сounter,
            .ItemPosition = PreviewItemPositions::Сounter};
}

Template ModelOf(Show shown) {
    // Static, so each template is defined once, at the first call, however many rows show it.
    static const Template vip = Model("VIP", VipToken, GlossyMaterial);
    static const Template experience = Model("Experience", ExperienceToken, GlossyMaterial);
    static const Template coins = Model("Coins", CoinStackShape, GlossyMaterial);
    switch (shown) {
        case Show::Vip: return vip;
        case Show::Experience: return experience;
        // Leaves the switch for the return below, which also gives the function a result for a
        // value outside the enum.
        case Show::Coins: break;
    }
    return coins;
}

// The price is in gems for each row. A MaxAmount of 0 sets no limit and 1 allows a single
// purchase: Experience, with again set, gets 0, and VIP 1 gets 1. kind is passed apart from the
// row's own type because the shop sorts items by it, and the two tables differ there.
void AddBonus(Object& category, ItemsTypes kind, const BonusRow& row) {
    GameItemBonus& item = category.AddChild(row.name).Add<GameItemBonus>();
    item.ID = row.id;
    item.Type = kind;
    item.BonusType = row.type;
    item.BonusValue = row.value;
    // A bonus acts as it is given.
    item.ShopVariables = {.Name = row.name,
                          .Description = row.description,
                          .ItemIcon = row.icon,
                          .price = row.gems,
                          .gemPrice = true,
                          .MaxAmount = row.again ? 0 : 1,
                          .InstantEquip = true};
    item.PreviewVariables = OnTheCounter(ModelOf(row.shown));
}

Ref<GameItem> ItemWithId(const Object& catalogue, int id) {
    // Inactive objects are searched too, so an item that is switched off is still found. The first
    // match wins.
    for (const Ref<GameItem>& item : catalogue.GetAllInChildren<GameItem>(Inactive::Include)) {
        if (item->ID == id) return item;
    }
    // An unknown ID stops the building of the catalogue here, instead of leaving the pack short of
    // an item it promises.
    throw std::logic_error(fmt::format("The pack holds item {}, which is not in the catalogue", id));
}

}  // namespace

void AddBonusItems(Object& catalogue) {
    Object& bonuses = AddShopCategory(catalogue, "Bonuses", kBonusesHeading, ItemsTypes::Bonus);
    for (const BonusRow& row : kBonuses) AddBonus(bonuses, ItemsTypes::Bonus, row);

    GameItemPack& pack = bonuses.AddChild("Supply pack").Add<GameItemPack>();
    pack.ID = kSupplyPack;
    pack.Type = ItemsTypes::Pack;
    // The pack points to the items already on sale and makes none of its own, so a changed ID
    // among the rounds must be changed in kPackedRounds too.
    for (const int id : kPackedRounds) pack.PackedItems.push_back(ItemWithId(catalogue, id));
    // gemPrice is left at its default here, while AddBonus sets it for each bonus and coin offer.
    pack.ShopVariables = {.Name = "Supply pack",
                          .Description = "A pack each of pistol rounds, rifle rounds and shells, for less.",
                          .ItemIcon = kPack,
                          .price = 300,
                          .MaxAmount = 0,
                          .InstantEquip = true};
    pack.PreviewVariables = OnTheCounter(Model("Supply pack", SupplyBox, MatteMaterial));

    // Of the money kind, which the shop's way to coins looks for, though they share the bonuses' list.
    for (const BonusRow& row : kCoins) AddBonus(bonuses, ItemsTypes::Money, row);
}

}  // namespace Content
