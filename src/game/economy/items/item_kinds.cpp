/*
 * Decides whether a bonus item may be bought now, and whether it matches a kind, or a kind and a
 * value, that a caller asks for.
 */
#include "game/economy/items/item_kinds.h"

#include "game/core/profile/player_info_manager.h"

namespace Game {

bool GameItemBonus::CanBeBought() const {
    switch (BonusType) {
        case BonusTypes::VIP: return PlayerInfoManager::VipLevel() < BonusValue;
        case BonusTypes::Money:
            // The sum is widened to 64 bits, so a large balance plus the bonus cannot overflow;
            // landing exactly on the maximum still passes.
            return std::int64_t{PlayerInfoManager::Money()} + BonusValue <=
                   PlayerInfoManager::Instance()->GetMaxValue(PlayerInfoType::Money);
        case BonusTypes::WeaponSlot:
        case BonusTypes::EXP: return true;
    }
    return true;
}

bool GameItemBonus::SameParametrWithOther(std::span<const ItemParameter> parameters) const {
    switch (parameters.size()) {
        case 1: return Parameter<BonusTypes>(parameters) == BonusType;
        case 2: return Parameter<BonusTypes>(parameters) == BonusType && Parameter<int>(parameters, 1) == BonusValue;
        default: return false;
    }
}

}  // namespace Game
