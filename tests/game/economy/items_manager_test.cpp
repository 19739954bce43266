/*
 * Checks the item catalogue and the questions the shop asks of its items: lookup by id, the
 * figures its weapon bars are scaled by, and whether a bonus can be bought or matches a request.
 * Each test passes a function that stocks the catalogue's object with child items, and the fixture
 * then initialises the catalogue over them. Bonus tests also change the player's profile, which
 * the fixture spawns beforehand.
 */
#include "game/economy/items/items_manager.h"

#include "game/combat/weapons/melee_weapon.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/ability_items.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/items/weapon_items.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Catalogue : public SceneTest {
protected:
    /// A catalogue of items made by `stock`, built as the shop builds it.
    ItemsManager& Build(const std::function<void(Object&)>& stock) {
        // Items are added inside the spawn callback so that they are in place before Init runs.
        ItemsManager& catalogue = Spawn<ItemsManager>([&](ItemsManager& made) { stock(made.Host()); });
        catalogue.Init();
        return catalogue;
    }

    template <class Item>
    static Item& Add(Object& catalogue, int id, ItemsTypes type) {
        Item& item = catalogue.AddChild(fmt::format("Item {}", id)).Add<Item>();
        item.ID = id;
        item.Type = type;
        return item;
    }

    static Template Blade(float damage, float delay) {
        // The numbers are captured by value, since the template builds its object after this
        // function has returned. They are part of the name too, which keeps the three blades
        // apart.
        return Template::Define(fmt::format("Blade {} {}", damage, delay), [=](Object& root) {
            MeleeWeapon& blade = root.Add<MeleeWeapon>();
            blade.Damage = damage;
            blade.AttackDelay = delay;
        });
    }

    PlayerInfoManager& info = Spawn<PlayerInfoManager>();
};

TEST_F(Catalogue, ATakenIdIsReplacedAndTheFirstItemKeepsIt) {
    Ref<GameItem> first, second;
    ItemsManager& catalogue = Build([&](Object& root) {
        // References are kept here because a lookup by 7 can find only one of the two.
        first = Add<GameItem>(root, 7, ItemsTypes::Bonus);
        second = Add<GameItem>(root, 7, ItemsTypes::Bonus);
    });
    EXPECT_EQ(catalogue.GetItem(7), first);
    EXPECT_NE(second->ID, 7);
    EXPECT_EQ(catalogue.GetItem(second->ID), second);
    EXPECT_FALSE(catalogue.GetItem(GameItem::kNoItem));
}

TEST_F(Catalogue, TheShopsBarsAreScaledByTheStrongestAndQuickestWeaponUpToALimit) {
    Build([&](Object& root) {
        for (const auto& [damage, delay] : {std::pair{120.0f, 0.5f}, {450.0f, 0.2f}, {80.0f, 0.8f}})
            Add<GameItemWeapon>(root, static_cast<int>(damage), ItemsTypes::Weapon).Weapon = Blade(damage, delay);
    });
    // The strongest blade does 450, yet the scale ends at the limit. The quickest delay, 0.2, is
    // taken as it is.
    EXPECT_EQ(*GameItemWeapon::maxDamage, GameItemWeapon::DamageLimit);
    EXPECT_EQ(*GameItemWeapon::minAttackDelay, 0.2f);
}

TEST_F(Catalogue, BonusesAreSoldWhileTheyCanStillRaiseTheirCounterAndMatchByKindAndValue) {
    Ref<GameItemBonus> vip, money;
    Ref<GameItemFly> flight;
    Build([&](Object& root) {
        vip = Add<GameItemBonus>(root, 1, ItemsTypes::Bonus);
        vip->BonusValue = 2;
        money = Add<GameItemBonus>(root, 2, ItemsTypes::Money);
        money->BonusType = BonusTypes::Money;
        money->BonusValue = 500;
        flight = Add<GameItemFly>(root, 3, ItemsTypes::Ability);
    });
    // The VIP value is a level to reach and not an amount to add: 2 is worth buying at levels 0
    // and 1, and no longer once the player has it.
    for (const auto& [level, buyable] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}}) {
        PlayerInfoManager::SetVipLevel(level);
        EXPECT_EQ(vip->CanBeBought(), buyable) << "at VIP level " << level;
    }
    const int most = PlayerInfoManager::Instance()->GetMaxValue(PlayerInfoType::Money);
    // Money is added, so the whole pack must fit under the maximum. With 500 to spare it just
    // does; with 499 it would overshoot by one.
    PlayerInfoManager::SetMoney(most - 500);
    EXPECT_TRUE(money->CanBeBought());
    PlayerInfoManager::SetMoney(most - 499);
    EXPECT_FALSE(money->CanBeBought());

    // The first parameter is the kind and the second, which may be left out, the value.
    const ItemParameter kind[] = {BonusTypes::Money}, kindAndValue[] = {BonusTypes::Money, 500},
                        otherValue[] = {BonusTypes::Money, 200};
    EXPECT_TRUE(money->SameParametrWithOther(kind));
    EXPECT_TRUE(money->SameParametrWithOther(kindAndValue));
    EXPECT_FALSE(money->SameParametrWithOther(otherValue));
    EXPECT_FALSE(vip->SameParametrWithOther(kind));
    // An ability has no bonus kind to compare, and its answer here is yes.
    EXPECT_TRUE(flight->SameParametrWithOther(kind));
}

}  // namespace
}  // namespace Testing
