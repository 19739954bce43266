/*
 * Pays out a quest's or achievement's reward in a fixed order: money or gems, experience, item,
 * then faction relations. Each part is skipped when it is absent or below one, so a reward may
 * fill in just some of its fields. Money and item messages are logged before the gain itself is
 * handed over.
 */
#include "game/missions/universal_reward.h"

#include "game/character/player/player_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/weapons/weapon.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/ui/screen/in_game_log_manager.h"

namespace Game {
namespace {

// A missing manager or player counts as not a transformer, so rewards can be paid without either.
bool PlayerIsTransformer() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players && players->Player && players->Player->IsTransformer;
}

void Announce(MessageType type, std::string_view text) {
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny()) log->RegisterNewMessage(type, text);
}

/// An owned weapon is not given twice: its rounds are.
void GiveItem(GameItem& item) {
    ShopManager& shop = *ShopManager::Instance();
    const auto* weapon = dynamic_cast<const GameItemWeapon*>(&item);
    // The ammo branch needs a weapon that is owned and has a prefab to read the ammo type from.
    // With no ammo manager, or a weapon whose type is `None`, control falls through and the shop
    // gives the item after all.
    if (weapon && shop.BoughtAlredy(item) && weapon->Weapon) {
        const AmmoTypes ammo = weapon->Weapon.Prototype().Get<Weapon>()->AmmoType;
        if (const Ref<AmmoManager> rounds = AmmoManager::Instance(); rounds && ammo != AmmoTypes::None) {
            rounds->AddAmmo(ammo);
            return;
        }
    }
    shop.Give(item, false);
}

}  // namespace

Ref<GameItem> UniversalReward::RewardItem() const {
    const Ref<ItemsManager> items = ItemsManager::InstanceIfAny();
    return items ? items->GetItem(ItemRewardID) : nullptr;
}

bool UniversalReward::IsHaveReward() const {
    // Negative amounts count as nothing, and so do an item ID that the registry does not know and
    // a relation list that is present but empty.
    return MoneyReward > 0 || ExperienceReward > 0 || RewardItem() || (RelationRewards && !RelationRewards->empty());
}

std::string UniversalReward::AmountWithVipShare(int amount, bool experience) {
    std::string text = std::to_string(amount);
    const PlayerInfoManager& counters = *PlayerInfoManager::Instance();
    if (PlayerInfoManager::VipLevel() >= 1) {
        // `GetVipMult` is taken as a percentage: 10 on an amount of 200 gives 20, and the text
        // reads "200 + 20". Only the text is built here; no counter changes.
        const float share =
            counters.GetVipMult(experience ? PlayerInfoType::Experience : PlayerInfoType::Money) * amount / 100;
        text += fmt::format(" + {}", share);
    }
    return text;
}

void UniversalReward::GiveReward() const {
    const bool transformer = PlayerIsTransformer();
    PlayerInfoManager& counters = *PlayerInfoManager::Instance();
    if (MoneyReward >= 1) {
        const std::string text = AmountWithVipShare(MoneyReward, false);
        Announce(RewardInGems ? MessageType::Gems : transformer ? MessageType::Experience : MessageType::Money, text);
        if (RewardInGems)
            PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + MoneyReward);
        else
            counters.ChangeInfoValue(PlayerInfoType::Money, MoneyReward, true);
    }
    if (ExperienceReward >= 1) {
        const std::string text = AmountWithVipShare(ExperienceReward, true);
        if (transformer) Announce(MessageType::Experience, text);
        LevelManager::Instance()->AddExperience(ExperienceReward, true);
        Announce(MessageType::Experience, text);
    }
    if (const Ref<GameItem> item = RewardItem()) {
        Announce(MessageType::Item, item->ShopVariables.Name);
        GiveItem(*item);
    }
    // No list at all means no relation change. Otherwise the relations are saved after each entry,
    // not once at the end.
    if (!RelationRewards) return;
    for (const FactionRelationReward& change : *RelationRewards) {
        FactionsManager& factions = *FactionsManager::Instance();
        factions.ChangePlayerRelations(change.Faction, change.ChangeRelationValue);
        factions.SavePlayerRelations();
    }
}

}  // namespace Game
