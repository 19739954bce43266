#pragma once

#include "engine/ui/sprite.h"
#include "game/economy/stats_list.h"
#include "game/game.h"

namespace Game {

class GameItemAbility;

enum class ItemsTypes {
    None = -1,
    Weapon,
    PatronContainer,
    Clothes,
    Accessory,
    Ability,
    Pack,
    Bonus,
    PowerUp,
    Vehicle,
    Money
};

// clang-format off
/// Parts of the body's mesh and, from `Hat` on, the points that accessories hang from.
enum class SkinSlot {
    Head, Face, Body, Arms, Forearms, Hands, Thighs, Shins, Foots, ExternalBody, ExternalFoots, ExternalForearms,
    Hat = 100, Glass, Mask, LeftBracelet, RightBracelet, LeftHuckle, RightHuckle, LeftPalm, RightPalm, LeftToe, RightToe,
};
// clang-format on

struct ShopVariables {
    std::string Name;
    std::string Description;
    Ui::Sprite ItemIcon;
    int price = 0;  ///< 0 is not for sale.
    bool gemPrice = false;
    int MaxAmount = 1;       ///< The cap on what can be owned; 0 is none.
    int PerStackAmount = 1;  ///< What one purchase adds.
    int playerLvl = 1;       ///< Needed to buy it.
    int VipLvl = 0;          ///< Needed to buy it.
    bool InstantEquip = false;
    bool HideInShop = false;
    bool isDivision = false;  ///< A heading of the shop's list, not a real item.
};

/// Something that the shop sells or the game hands out. All lie below the `ItemsManager`.
class GameItem : public Component {
public:
    static constexpr int kNoItem = 0;

    int ID = kNoItem;  ///< Saved games refer to it, so it never changes.
    ItemsTypes Type = ItemsTypes::None;
    Game::ShopVariables ShopVariables;

    /// Once, when the registry is built.
    virtual void Init() {}
    /// Whenever it is given.
    virtual void OnBuy() {}

    // TODO(economy): PreviewVariables, CanBeBought, CanBeEquiped, UpdateItem, SameParametrWithOther and the other
    // kinds.
};

/// What a piece of clothing adds to a stat.
struct StatAttribute {
    StatsList StatType = StatsList::none;
    float GetStatValue = 0;
};

/// Clothes or an accessory.
class GameItemSkin : public GameItem {
public:
    std::vector<SkinSlot> OccupiedSlots;  ///< It shows in the first.
    std::vector<Ref<GameItemAbility>> RelatedAbilitys;
    std::vector<StatAttribute> StatAttributes;
};

}  // namespace Game
