/*
 * Fills the shop's category of powers from the kAbilities table. For each row, AddAbilityItems
 * calls the row's maker, which adds the component behind the power to a new child object, and then
 * writes the fields that all powers share. Some makers only add a component, some also switch on
 * one of its flags, and some look up the power's button in the interface.
 */
#include "content/tables/shop/abilities.h"

#include "content/screens/controls/control_icons.h"
#include "content/tables/shop/shop_category.h"
#include "game/camera/input/control_names.h"
#include "game/economy/items/ability_items.h"

namespace Content {
namespace {

constexpr int kHeadingId = 500;
constexpr Ui::Icon kShield{0xE9E0};  // shield

enum class Slot { Active, Passive };
/// A power of the first level is there from the start.
constexpr int kFirstLevel = 1;

using Maker = GameItemAbility& (*)(Object& item, const Object& interface);

template <class Item>
GameItemAbility& Plain(Object& item, const Object&) {
    return item.Add<Item>();
}

// The flag is a pointer to member fixed at compile time, so rows can share a component class: the
// crash guard and the blast guard both add a GameItemFly and differ only in the flag set.
template <auto flag, class Item>
GameItemAbility& Variant(Object& item, const Object&) {
    Item& ability = item.Add<Item>();
    ability.*flag = true;
    return ability;
}

// Sets the button as well, which the air rope's Variant of the same component does not.
GameItemAbility& Rope(Object& item, const Object& interface) {
    GameItemRope& rope = item.Add<GameItemRope>();
    rope.ShotRopeButton = interface.FindDeep(ControlNames::ShootRopeName);
    return rope;
}

GameItemAbility& Flight(Object& item, const Object& interface) {
    GameItemFly& flight = item.Add<GameItemFly>();
    flight.FlyButton = interface.FindDeep(ControlNames::FlyName);
    return flight;
}

GameItemAbility& Kick(Object& item, const Object& interface) {
    GameItemSuperKick& kick = item.Add<GameItemSuperKick>();
    kick.KickButton = interface.FindDeep(ControlNames::SuperKickName);
    return kick;
}

// IDs come from the enum and not from the position, so rows can be moved freely: kSuperLanding is
// 508 but stands fifth.
constexpr struct {
    AbilityId id;
    const char* name;
    Slot slot;
    int level;
    int price;
    Maker make;
    Ui::Icon icon;  ///< The symbol of its control, where it has one.
    const char* description;
} kAbilities[] = {
    {kRope, "Rope", Slot::Active, 1, 1000, Rope, ControlIcons::Rope,
     "Reel yourself to any wall in reach, or yank things to you."},
    {kFlight, "Jet wings", Slot::Active, 1, 1000, Flight, ControlIcons::TakeOff,
     "Take off anywhere. Mind the thin air above the towers."},
    {kSuperKick, "Super kick", Slot::Active, 1, 1000, Kick, ControlIcons::Kick, "Send people and cars flying."},
    {kWallClimb, "Wall climb", Slot::Passive, 1, 1000, Plain<GameItemWallClimb>, ControlIcons::Climb,
     "Cling to any wall and climb it."},
    {kSuperLanding, "Hero landing", Slot::Passive, 2, 2500, Plain<GameItemSuperLanding>, ControlIcons::Land,
     "Land unhurt from any height."},
    {kRopeInFlight, "Air rope", Slot::Passive, 3, 4000, Variant<&GameItemRope::UseInFly, GameItemRope>,
     ControlIcons::Web, "Shoot the rope while you fly."},
    {kCrashGuard, "Crash guard", Slot::Passive, 4, 6000, Variant<&GameItemFly::CollisionInvulnerInFly, GameItemFly>,
     kShield, "No collision knocks you out of the sky."},
    {kBlastGuard, "Blast guard", Slot::Passive, 6, 9000, Variant<&GameItemFly::ExplosionInvulnerInFly, GameItemFly>,
     ControlIcons::Flame, "No explosion knocks you out of the sky."},
    {kShockWave, "Shock wave", Slot::Passive, 8, 14000,
     Variant<&GameItemSuperLanding::SuperLandingExplosion, GameItemSuperLanding>, ControlIcons::Boost,
     "Your hero landing blasts all around you."},
};

}  // namespace

std::vector<Ref<GameItemAbility>> AddAbilityItems(Object& catalogue, const Object& interface) {
    Object& category = AddShopCategory(catalogue, "Abilities", kHeadingId, ItemsTypes::Ability, {.Name = "Powers"});

    std::vector<Ref<GameItemAbility>> starting;
    for (const auto& row : kAbilities) {
        GameItemAbility& ability = row.make(category.AddChild(row.name), interface);
        ability.ID = row.id;
        ability.Type = ItemsTypes::Ability;
        ability.IsActive = row.slot == Slot::Active;
        ability.ShopVariables = {
            .Name = row.name, .Description = row.description, .price = row.price, .playerLvl = row.level};
        // Has to come after the assignment above, which replaces the whole struct and would reset
        // the icon.
        ability.ShopVariables.ItemIcon = row.icon;
        // Picks the rope, the jet wings, the super kick and the wall climb; giving another row
        // level 1 also gives it to new players.
        if (row.level == kFirstLevel) starting.push_back(ability);
    }
    return starting;
}

}  // namespace Content
