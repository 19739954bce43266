#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/packs/buy_gems.h"
#include "game/economy/shop/weapon_dialog_panel.h"
#include "game/services/offers/rewarded_ads_controller.h"

namespace Game {
namespace {

/// The gem dialog's packs: what each costs in coins, and what it gives.
struct GemPack {
    int Coins;
    int Gems;
};

constexpr GemPack kGemPacks[] = {{10'000, 500}, {15'000, 500}, {25'000, 5'000}, {40'000, 10'000}};

}  // namespace

void DialogSlotHelper::FreeGemsRewardedVideo() {
    const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny();
    if (!adverts) return;
    GlobalContants->freeGems = true;
    adverts->ShowRewarded();
}

void DialogSlotHelper::PurchaseGemPack(int pack) {
    const GemPack& bought = kGemPacks[pack];
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    if (PlayerInfoManager::Money() < bought.Coins) {
        const Ref<BuyGems> panel = BuyGems::InstanceIfAny();
        if (panel && panel->outOfCashPanel) panel->outOfCashPanel->SetActive(true);
        return;
    }
    // Having the coins is not enough: the pack takes them.
    counters->ChangeInfoValue(PlayerInfoType::Money, -bought.Coins);
    counters->AddSpendMoney(-bought.Coins);
    counters->ChangeInfoValue(PlayerInfoType::Gems, bought.Gems);
}

}  // namespace Game
