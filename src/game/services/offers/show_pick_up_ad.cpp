/*
 * Runs a pickup offer from the moment its component is enabled. The marks pick the text and
 * buttons, so they must be set before enabling; then a countdown asks for the rewarded advert.
 * Watching at once or pressing a buy button stops the countdown, and a completed purchase
 * withdraws the pickup request, hands over the goods and closes the panel. Disabling the component
 * stops the countdown too.
 */
#include "game/services/offers/show_pick_up_ad.h"

#include "engine/ui/text.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/shop/shop_manager.h"
#include "game/services/ads_shower.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

/// What each kind says, and which ways to take it are offered, in the order the kinds are tested.
struct Kind {
    // A pointer to member, so one constant table can test the marks of whichever instance runs
    // `SetUp`.
    bool ShowPickUpAd::*mark;
    const char* description;
    bool skip, coins, gems;
};

constexpr Kind kKinds[] = {
    {&ShowPickUpAd::isDiamond, "Watch a short video for <color=#FFA500>10 GEMS</color>", true, false, false},
    {&ShowPickUpAd::isCash, "Watch a short video for <color=#FFA500>100 CASH</color>", true, false, false},
    {&ShowPickUpAd::isGun, "A new weapon: watch a short video, or take it for 200 gems", false, false, true},
    {&ShowPickUpAd::isDragon, "Ride the dragon: watch a short video, or pay 200 cash", false, true, false},
    {&ShowPickUpAd::isDinosaur, "Ride the dinosaur: watch a short video, or pay 200 gems", false, false, true},
    {&ShowPickUpAd::isHorse, "Ride the horse: watch a short video, or pay 200 cash", false, true, false},
};

void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void ShowPickUpAd::OnEnable() {
    SetUp();
    count = kCountFrom;
    StartRoutine(CountDown());
}

void ShowPickUpAd::SetUp() {
    // The table's order decides, not the order of the fields: with `isCash` and `isDiamond` both
    // set, the diamond row is found first. With no mark set, the text and buttons stay as they
    // were.
    const auto kind = std::ranges::find_if(kKinds, [this](const Kind& each) { return this->*each.mark; });
    if (kind == std::end(kKinds)) return;
    if (description) description->Value = kind->description;
    ShowButtons(kind->skip, kind->coins, kind->gems);
}

void ShowPickUpAd::ShowButtons(bool skip, bool coins, bool gems) {
    Show(skipAdBtn, skip);
    Show(buyWithCoinsBtn, coins);
    Show(buyWithGemsBtn, gems);
}

Routine ShowPickUpAd::CountDown() {
    // The wait comes before the test, so zero is shown for a second as well: from 3 the texts are
    // 3, 2, 1, 0, and the advert is asked for after about four seconds.
    while (true) {
        if (countDownText) countDownText->Value = fmt::format("{}{}", kCountDownPrompt, count);
        co_await Seconds{1};
        if (count <= 0) break;
        --count;
    }
    // Asked for before closing, since closing disables the component, which stops this routine.
    RequestRewarded();
    Close();
}

void ShowPickUpAd::RequestRewarded() {
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
}

void ShowPickUpAd::ShowRewardAd() {
    // Without this the countdown would run on and ask for a second advert.
    StopCountDown();
    RequestRewarded();
}

bool ShowPickUpAd::CanPay(int purse, const Ref<Object>& button, const char* shortfall) {
    // The exact price is enough: 200 passes, 199 does not.
    if (purse >= kPrice) return true;
    // Short of it: that button goes, the text says why, and leaving without the offer is what remains.
    Show(button, false);
    if (description) description->Value = shortfall;
    Show(skipAdBtn, true);
    return false;
}

void ShowPickUpAd::BuyWithCoins() {
    StopCountDown();
    if (!CanPay(PlayerInfoManager::Money(), buyWithCoinsBtn, kNotEnoughCash)) return;
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() - kPrice);
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    if (isDragon) {
        // The request is withdrawn so that a later advert does not deliver the ride already paid
        // for.
        GlobalContants->dragonPickUp = false;
        if (screen) screen->ActivateDragon();
    } else if (isHorse) {
        GlobalContants->horsePickUp = false;
        if (screen) screen->ActivateHorse();
    } else {
        return;
    }
    Close();
}

void ShowPickUpAd::BuyWithGems() {
    StopCountDown();
    if (!CanPay(PlayerInfoManager::Gems(), buyWithGemsBtn, kNotEnoughGems)) return;
    PlayerInfoManager::SetGems(PlayerInfoManager::Gems() - kPrice);
    if (isGun) {
        GlobalContants->gunPickUp = false;
        const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
        if (shop && GlobalContants->item) shop->Give(*GlobalContants->item, true);
    } else if (isDinosaur) {
        GlobalContants->dinosaurPickUp = false;
        if (const Ref<UIGame> screen = UIGame::InstanceIfAny()) screen->ActivateDino();
    } else {
        return;
    }
    Close();
}

void ShowPickUpAd::ShowAD() { ADsShower::ShowInterstital(false); }

void ShowPickUpAd::DisableAll() {
    // Marks must go as well as requests: a leftover `isDiamond` stands before `isHorse` in the
    // table and would win over a new horse zone.
    isCash = isDiamond = isGun = isDragon = isDinosaur = isHorse = false;
    GlobalRecord& record = *GlobalContants;
    record.cashPickUp = record.gemsPickUp = record.gunPickUp = false;
    record.dragonPickUp = record.dinosaurPickUp = record.horsePickUp = false;
}

}  // namespace Game
