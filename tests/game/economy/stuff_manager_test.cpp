/*
 * Checks what equipping does to the loadout, the player's model, the stats and the profile's
 * counters. The Wardrobe fixture supplies the managers and makes clothes with a mesh of their own;
 * tests equip them through StuffManager and read the result from PlayerStoreProfile's current
 * loadout or from a model's renderers. Model updates can also take a loadout made by the test,
 * which shows an outfit without equipping it.
 */
#include "game/economy/equipment/stuff_manager.h"

#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/stats/stats_manager.h"
#include "support/stock_test.h"

namespace Testing {
namespace {

using namespace Game;
using enum SkinSlot;

// Records the last switch it was given, so a test can see whether losing a garment turned its
// ability off.
struct Charm : GameItemAbility {
    void Switch(bool on) override { IsOn = on; }
    bool IsOn = false;
};

class Wardrobe : public StockTest {
protected:
    GameItemClothes& Clothes(int id, std::vector<SkinSlot> slots) {
        GameItemClothes& clothes = Stock<GameItemClothes>(id, ItemsTypes::Clothes, slots);
        // Every garment gets its own mesh, so comparing pointers tells which one a renderer shows.
        clothes.SkinMesh = std::make_shared<Mesh>();
        return clothes;
    }
    // Gives the item ID stored under a slot's key; an emptied slot holds 0.
    static int Worn(const char* key) { return PlayerStoreProfile::CurrentLoadout().Skin.at(key); }

    /// A model with a renderer for the body, the arms and the forearms.
    StuffHelper& Model() {
        return Spawn<StuffHelper>([](StuffHelper& helper) {
            // Walks over pointers to members so that each renderer field gets a separate child
            // object.
            for (auto part :
                 {&SlotRenderer::BodyRenderer, &SlotRenderer::ArmsRenderer, &SlotRenderer::ForearmsRenderer})
                helper.SlotRenderers.*part = helper.Host().AddChild("Part").Add<SkinnedMeshRenderer>();
        });
    }

    PlayerInfoManager& info = Spawn<PlayerInfoManager>();
    ItemsManager& catalogue = Spawn<ItemsManager>();
    StuffManager& stuff = Spawn<StuffManager>();
};

TEST_F(Wardrobe, ASuitPushesOutWhatHeldItsSlotsTogetherWithTheirAbilities) {
    GameItemClothes& jacket = Clothes(10, {Body});
    GameItemClothes& armband = Clothes(11, {Forearms});
    GameItemClothes& suit = Clothes(12, {Body, Arms, Forearms});
    Charm& charm = Stock<Charm>(20, ItemsTypes::Ability);
    // Ties the charm to the armband, so whatever removes the armband must also switch the charm
    // off and unequip it.
    armband.RelatedAbilitys = {charm};
    stuff.EquipAbility(charm, 0);
    stuff.EquipSkin(jacket, false);
    stuff.EquipSkin(armband, false);

    // The suit needs three slots: the jacket holds Body, the armband holds Forearms, and Arms is
    // free. Both garments must go, and the suit's ID is then stored under all three keys.
    stuff.EquipSkin(suit, false);
    EXPECT_EQ(Worn("BodyID"), 12);
    EXPECT_EQ(Worn("ArmsID"), 12);
    EXPECT_EQ(Worn("ForearmsID"), 12);
    EXPECT_FALSE(charm.IsOn || stuff.AlredyEquiped(charm));
    EXPECT_FALSE(stuff.AlredyEquiped(jacket));

    stuff.UnequipSkin(suit, true, false);
    EXPECT_TRUE(stuff.SkinSlotIsEmpty(Body) && stuff.SkinSlotIsEmpty(Arms) && stuff.SkinSlotIsEmpty(Forearms));
    // Loading the stored loadout back shows that the removal was saved as well as made in memory.
    ASSERT_TRUE(PlayerStoreProfile::LoadLoadout());
    EXPECT_EQ(Worn("BodyID"), 0);
}

TEST_F(Wardrobe, AModelShowsWhatIsWornAndElseItsDefaultsUnlessTheyHide) {
    GameItemClothes& suit = Clothes(12, {Body, Arms, Forearms});
    GameItemClothes& shirt = Clothes(13, {Body});
    GameItemClothes& sleeves = Clothes(14, {Arms});
    GameItemClothes& cuffs = Clothes(15, {Forearms});
    // Marks the cuffs as a default that is not drawn, unlike the shirt and the sleeves.
    cuffs.HideByDefault = true;
    StuffHelper& model = Model();
    model.DefaultClotheses = {shirt, sleeves, cuffs};
    const SlotRenderer& parts = model.SlotRenderers;

    Loadout loadout;
    for (const char* key : {"BodyID", "ArmsID", "ForearmsID"}) loadout.Skin[key] = suit.ID;
    stuff.UpdateClothes(model, &loadout);
    // One garment over several slots is drawn once, by the renderer of its first slot. The other
    // two are switched off, or they would show something on top of it.
    EXPECT_EQ(parts.BodyRenderer->Shape, suit.SkinMesh);
    EXPECT_FALSE(parts.ArmsRenderer->IsEnabled() || parts.ForearmsRenderer->IsEnabled());

    // Nothing was equipped in this test, so the defaults apply. The arms renderer was disabled by
    // the suit a moment ago and has to be enabled again, not just given a mesh.
    stuff.UpdateClothes(model, &PlayerStoreProfile::CurrentLoadout());
    EXPECT_EQ(parts.BodyRenderer->Shape, shirt.SkinMesh);
    EXPECT_TRUE(parts.ArmsRenderer->IsEnabled());
    EXPECT_EQ(parts.ArmsRenderer->Shape, sleeves.SkinMesh);
    EXPECT_FALSE(parts.ForearmsRenderer->IsEnabled());
}

TEST_F(Wardrobe, AnAccessoryHangsOnlyFromItsOwnFirstSlot) {
    const Template hat = Template::Define("Test Hat", [](Object&) {});
    // Mask comes first in the list, so the accessory belongs to the mask placeholder although it
    // also takes up the hat slot.
    GameItemAccessory& mask = Stock<GameItemAccessory>(30, ItemsTypes::Accessory, {Mask, Hat});
    mask.ModelPrefab = hat;
    StuffHelper& model = Spawn<StuffHelper>([](StuffHelper& helper) {
        helper.HatPlaceholder = helper.Host().AddChild("Hat");
        helper.MaskPlaceholder = helper.Host().AddChild("Mask");
    });
    Loadout loadout;
    // Both keys name the same item, as they do when it is worn; creating one model per key would
    // hang it twice.
    loadout.Skin["HatID"] = loadout.Skin["MaskID"] = mask.ID;
    stuff.UpdateAllAccesories(model, &loadout);
    EXPECT_TRUE(model.HatPlaceholder->Children().empty());
    EXPECT_EQ(model.MaskPlaceholder->Children().size(), 1u);
}

TEST_F(Wardrobe, ClothesAddTheirStatsOnceEach) {
    UpgradeList& upgrades = *DataAsset::Shared<UpgradeList>(
        "Wardrobe Upgrades", [](UpgradeList& list) { list.Add({.stat = StatsList::Health}); });
    // Covers two slots, so summing slot by slot would count its 10 twice and give 30 with the
    // boots, not 20.
    GameItemClothes& vest = Clothes(40, {Body, Arms});
    GameItemClothes& boots = Clothes(41, {Foots});
    vest.StatAttributes = boots.StatAttributes = {{StatsList::Health, 10}};
    stuff.EquipSkin(vest, true);
    stuff.EquipSkin(boots, true);
    StuffManager::CalculateBonusStats(upgrades);
    EXPECT_EQ(upgrades.GetStatMas(StatsList::Health)->bonusvalue, 20);
    stuff.UnequipSkin(boots, false, true);
    // The bonus is worked out afresh on each call: 10 from the vest alone, not 10 on top of the
    // earlier 20.
    StuffManager::CalculateBonusStats(upgrades);
    EXPECT_EQ(upgrades.GetStatMas(StatsList::Health)->bonusvalue, 10);
}

TEST_F(Wardrobe, BonusesRaiseTheirCounters) {
    GameItemBonus& vip = Stock<GameItemBonus>(50, ItemsTypes::Bonus);
    vip.BonusType = BonusTypes::VIP;
    vip.BonusValue = 3;
    GameItemBonus& slot = Stock<GameItemBonus>(51, ItemsTypes::Bonus);
    slot.BonusType = BonusTypes::WeaponSlot;
    GameItemBonus& cash = Stock<GameItemBonus>(52, ItemsTypes::Money);
    cash.BonusType = BonusTypes::Money;
    cash.BonusValue = 500;

    // A VIP bonus of 3 lifts level 1 to 3 but leaves level 5 alone: it sets a minimum and neither
    // adds nor lowers.
    for (const auto& [before, after] : {std::pair(1, 3), std::pair(5, 5)}) {
        PlayerInfoManager::SetVipLevel(before);
        stuff.EquipItem(vip, true);
        EXPECT_EQ(PlayerInfoManager::VipLevel(), after);
    }
    const int money = PlayerInfoManager::Money();
    stuff.EquipItem(slot, true);
    stuff.EquipItem(cash, true);
    // The weapon slot bonus was equipped in between, so this also shows that it costs no money.
    EXPECT_EQ(PlayerInfoManager::Money(), money + 500);
}

TEST_F(Wardrobe, AnItemOfTheWrongClassIsRefusedWithAWarning) {
    // The type says clothes but the object is a plain GameItem. Equipping is chosen by type, so
    // the mismatch only shows when the item is treated as a skin.
    GameItem& odd = Stock<GameItem>(60, ItemsTypes::Clothes);
    stuff.EquipItem(odd, false);
    EXPECT_EQ(log.Count("Trying to proceed unknown item as skin."), 1);
}

}  // namespace
}  // namespace Testing
