#include "content/tables/quests/quest_items.h"

#include "content/art/weapons/ammo_models.h"
#include "content/tables/quests/storyline.h"
#include "game/economy/items/weapon_items.h"

namespace Content {
namespace {

using namespace Game;

struct CrateStyle {
    int Id;
    const char* Name;
    AmmoTypes Ammo;
    int Rounds;
};

/// Paid by the storyline, never sold.
constexpr CrateStyle kCrates[] = {
    {StoryItems::Rewards[0], "Courier's pistol crate", AmmoTypes::mm9, 120},
    {StoryItems::Rewards[1], "Carlos' shell crate", AmmoTypes::cal12, 48},
    {StoryItems::Rewards[2], "Racer's rifle crate", AmmoTypes::NATO556mm, 180},
    {StoryItems::Rewards[3], "Drifter's heavy crate", AmmoTypes::mm762, 200},
    {StoryItems::Rewards[4], "Season rocket crate", AmmoTypes::Rocket, 6},
    {StoryItems::Rewards[5], "Pedro's grenade crate", AmmoTypes::Grenade, 10},
    {StoryItems::Rewards[6], "Dealer's battery crate", AmmoTypes::Battery, 90},
};

GameItemAmmo& AddRounds(Object& parent, int id, const std::string& name, AmmoTypes ammo, int rounds) {
    GameItemAmmo& item = parent.AddChild(name).Add<GameItemAmmo>();
    item.ID = id;
    item.Type = ItemsTypes::PatronContainer;
    item.AmmoType = ammo;
    item.ShopVariables.Name = name;
    item.ShopVariables.ItemIcon = AmmoIcon(ammo);
    item.ShopVariables.PerStackAmount = rounds;
    item.ShopVariables.MaxAmount = 0;
    item.ShopVariables.InstantEquip = true;
    item.ShopVariables.Description = fmt::format("{} rounds.", rounds);
    return item;
}

}  // namespace

void AddQuestItems(Object& catalogue) {
    // With the rest of the ammunition, so that the shop's highlights lead to it.
    const Ref<Object> heading = catalogue.Find("Ammunition");
    Object& ammunition = heading ? *heading : catalogue;
    GameItemAmmo& starter = AddRounds(ammunition, StoryItems::Ammunition, "Starter rounds", AmmoTypes::mm9, 90);
    starter.ShopVariables.price = 450;
    // Near the top of its list, where a beginner sees it without scrolling, but after the plain pistol rounds, which
    // stay the ones that a kind of rounds stands for.
    starter.Host().SetSiblingIndex(1);
    starter.ShopVariables.Description = "90 pistol rounds, a courier's first pack.";

    for (const CrateStyle& crate : kCrates) {
        AddRounds(ammunition, crate.Id, crate.Name, crate.Ammo, crate.Rounds).ShopVariables.HideInShop = true;
    }
}

}  // namespace Content
