/*
 * Sells gem packs for coins and starts adverts that count towards gem and cash packs. For an
 * advert, a flag in the shared GlobalContants record marks the pack before ShowRewarded is called.
 * For coins, GemsBuy checks the balance, takes the price and calls Data_Dravlock with only the
 * bought pack's cash flag set. The stored advert counts are shown when the panel is first enabled.
 */
#include "game/economy/packs/buy_gems.h"

#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/services/offers/data_dravlock.h"
#include "game/services/offers/rewarded_ads_controller.h"

namespace Game {
namespace {

constexpr bool GlobalRecord::*kCashFlags[] = {&GlobalRecord::cashPack1, &GlobalRecord::cashPack2,
                                              &GlobalRecord::cashPack3, &GlobalRecord::cashPack4};
constexpr bool GlobalRecord::*kGemsFlags[] = {&GlobalRecord::gemsPack1, &GlobalRecord::gemsPack2,
                                              &GlobalRecord::gemsPack3, &GlobalRecord::gemsPack4};

void ShowCounter(const std::array<Ref<Ui::Text>, BuyGems::kFields>& fields, int counter, int totalAd) {
    // The number of adverts needed picks the field, so a totalAd of 3 writes to fields[2]; the
    // check keeps that index inside the array.
    if (totalAd < 1 || totalAd > BuyGems::kFields) return;
    if (const Ref<Ui::Text>& field = fields[totalAd - 1]) field->Value = fmt::format("{} /{}", counter, totalAd);
}

}  // namespace

std::string BuyGems::CounterKey(int pack, bool gems) {
    return gems ? fmt::format("pack{}Ad", pack) : fmt::format("cashPack{}Ad", pack);
}

void BuyGems::OnEnable() {
    // The store is read only at the first enabling; after that the fields change through the two
    // update methods.
    if (std::exchange(shownStored, true)) return;
    for (int pack = 1; pack <= kPacks; ++pack) {
        UpdateGemsCounterText(Storage::GetInt(CounterKey(pack, true)), pack + 1);
        UpdateCashCounterText(Storage::GetInt(CounterKey(pack, false)), pack + 1);
    }
}

void BuyGems::UpdateGemsCounterText(int counter, int totalAd) { ShowCounter(_gemsAdForPack, counter, totalAd); }

void BuyGems::UpdateCashCounterText(int counter, int totalAd) { ShowCounter(_cashAdForPack, counter, totalAd); }

void BuyGems::GemsBuy(int pack) {
    // packAmounts can hold fewer prices than kPacks, so its length is checked as well as the pack
    // number.
    if (pack < 1 || pack > kPacks || pack > std::ssize(packAmounts)) return;
    const int price = packAmounts[pack - 1];
    if (PlayerInfoManager::Money() < price) {
        if (outOfCashPanel) outOfCashPanel->SetActive(true);
        return;
    }
    // The cash-pack flags also wait for adverts: only the pack paid for is exchanged, and those requests stay.
    GlobalRecord& flags = *GlobalContants;
    std::array<bool, kPacks> waiting{};
    // Each flag is saved and cleared in one go. If cash packs 2 and 3 wait for adverts while gem
    // pack 1 is bought, only the first flag is set during the purchase, and the other two come
    // back afterwards.
    for (int i = 0; i < kPacks; ++i) waiting[i] = std::exchange(flags.*kCashFlags[i], false);
    flags.*kCashFlags[pack - 1] = true;
    PurchasedOnCash(price);
    Data_Dravlock::PurchasedGems(pack);
    // This also clears the bought pack's flag, unless an advert request had set it before.
    for (int i = 0; i < kPacks; ++i) flags.*kCashFlags[i] = waiting[i];
}

// Does not look at the balance, so the caller must compare it first, as GemsBuy does. The amount
// is given as a positive number: 500 reaches both counters as -500.
void BuyGems::PurchasedOnCash(int packAmount) {
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    counters->ChangeInfoValue(PlayerInfoType::Money, -packAmount);
    counters->AddSpendMoney(-packAmount);
    PlayerInfoManager::StorePlainMoney();
}

void BuyGems::ShowRewarded() { RewardedAdsController::Instance()->ShowRewarded(); }

void BuyGems::GemsRewardedVideo(int pack) {
    // Leaving before a flag is set keeps a request from waiting for an advert that cannot be
    // shown.
    if (!RewardedAdsController::InstanceIfAny()) return;
    if (pack == 0) GlobalContants->freeGems = true;
    if (pack >= 1 && pack <= kPacks) (*GlobalContants).*kGemsFlags[pack - 1] = true;
    ShowRewarded();
}

void BuyGems::CashRewardedVideo(int pack) {
    if (!RewardedAdsController::InstanceIfAny()) return;
    // Pack 0 sets the same flag as in GemsRewardedVideo, so free gems are one shared request.
    if (pack == 0) GlobalContants->freeGems = true;
    if (pack >= 1 && pack <= kPacks) (*GlobalContants).*kCashFlags[pack - 1] = true;
    ShowRewarded();
}

}  // namespace Game
