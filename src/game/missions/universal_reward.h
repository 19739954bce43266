#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/game.h"
#include "game/population/faction.h"

namespace Game {

class GameItem;

struct FactionRelationReward {
    Game::Faction Faction = Faction::NoneFaction;
    float ChangeRelationValue = 0;  ///< Positive improves the relation, negative worsens it.
};
BOOST_DESCRIBE_STRUCT(FactionRelationReward, (), (Faction, ChangeRelationValue))

/// What finishing a quest or an achievement pays. Paying logs every gain.
struct UniversalReward {
    int ExperienceReward = 0;
    int MoneyReward = 0;  ///< Gems instead, with `RewardInGems`.
    bool RewardInGems = false;
    int ItemRewardID = 0;  ///< An ID that the item registry does not know pays no item.
    std::optional<std::vector<FactionRelationReward>> RelationRewards;

    bool IsHaveReward() const;
    void GiveReward() const;
    /// Null when the registry does not know `ItemRewardID`.
    Ref<GameItem> RewardItem() const;
    /// The amount, with the VIP share after " + " when the player has a VIP level.
    static std::string AmountWithVipShare(int amount, bool experience);
};
BOOST_DESCRIBE_STRUCT(UniversalReward, (), (ExperienceReward, MoneyReward, RewardInGems, ItemRewardID, RelationRewards))

}  // namespace Game
