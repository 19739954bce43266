/*
 * Keeps interface elements in step with the player's counters. On creation a display subscribes to
 * its counter and then draws the current value by hand; after that each change stores the new
 * value and calls the subclass's Display, which reads it back from InfoValue. The upgrade button
 * follows the same pattern without the base class.
 */
#include "game/ui/displays/player_info_display.h"

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/items/item_kinds.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/stats/level_manager.h"

namespace Game {

void PlayerInfoDisplayBase::OnCreate() {
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    // The counters hold the listener only as long as this display lives.
    counters->AddOnValueChangedEvent(GetInfoType(), this, &PlayerInfoDisplayBase::OnChangeValue);
    // Subscribing is not relied on to report the present value, so the first one is fetched here;
    // otherwise the display could stay blank until the counter next changed.
    OnChangeValue(counters->GetInfoValue(GetInfoType()));
}

void PlayerInfoDisplayBase::OnChangeValue(int newValue) {
    InfoValue = newValue;
    Display();
}

void PlayerIntInfoDisplay::Display() {
    if (TextLink) TextLink->Value = BeforeText + std::to_string(InfoValue);
}

void PlayerExperienceDisplay::Display() {
    const Ref<LevelManager> levels = LevelManager::Instance();
    // Worked out anew at each change, since the level may have risen. Without a level manager the
    // need is 0, and 50 points read "50/0".
    need = levels ? levels->CalculateExpForLvl(PlayerInfoManager::Level(), levels->ExpForFirstLevel) : 0;
    if (TextLink) TextLink->Value = fmt::format("{}/{}", InfoValue, need);
    if (SliderLink) {
        SliderLink->SetMaxValue(static_cast<float>(need));
        SliderLink->SetValue(static_cast<float>(InfoValue));
    }
}

void PlayerVipLevelDisplay::Display() {
    if (!ImageLink) return;
    Ref<GameItemBonus> badge;
    // Level 0 skips the search, so the badge stays empty and the image is hidden below, just as
    // when the shop has no match.
    if (InfoValue > 0 && ShopManager::Instance()) {
        const std::array<ItemParameter, 2> wanted{BonusTypes::VIP, InfoValue};
        Ref<ShopCategory> category;
        Ref<ShopItem> item;
        badge = ShopManager::Instance()->GetShopItemByType<GameItemBonus>(ItemsTypes::Bonus, wanted, category, item);
    }
    ImageLink->Host().SetActive(static_cast<bool>(badge));
    if (badge) ImageLink->Sprite = badge->ShopVariables.ItemIcon;
}

void LevelUpedButton::OnCreate() {
    PlayerInfoManager::Instance()->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this,
                                                          &LevelUpedButton::Activator);
    Activator(PlayerInfoManager::UpgradePoints());
}

void LevelUpedButton::Activator(int upgradePoints) { Host().SetActive(upgradePoints > 0); }

}  // namespace Game
