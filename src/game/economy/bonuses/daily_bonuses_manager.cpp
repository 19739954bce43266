/*
 * Loads the place in the gift cycle and the last collection time when the manager is created, then
 * opens the panel at the start if a new day has begun. Opening it rebuilds the day buttons and
 * selects the next gift, and selecting a button lists what that gift holds. `ProceedCurrentBonus`
 * pays, moves the index on and stores both values, which is what holds back a second payment on
 * the same day.
 */
#include "game/economy/bonuses/daily_bonuses_manager.h"

#include "engine/device/calendar.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/profile/time_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/items/game_item.h"
#include "game/economy/shop/shop_manager.h"
#include "game/services/offers/rewarded_ads_controller.h"
#include "game/services/online/tallyhubcall.h"

namespace Game {

void DailyBonusUIButton::OnClick() {
    constexpr int kTrackedDays = 7;
    // `BonusID` counts from 0, so IDs 0 to 6 are reported as days 1 to 7, and later days are
    // selected without a report.
    if (BonusID < kTrackedDays) {
        const std::string day = std::to_string(BonusID + 1);
        tallyhubcall::LogGAEvent("DailyReward_Collected_Day " + day);
        Online::DesignAnalytics::DesignEvent("Daily Reward Day =" + day);
    }
    // A press selects the day and shows its gift; paying is left to `ProceedCurrentBonus`.
    DailyBonusesManager::Instance()->SelectBonusUIButton(*this);
}

void DailyBonusUIButton::BonusViewState(bool gained) {
    if (m_Checkmark) m_Checkmark->SetEnabled(gained);
}

void DailyBonusesManager::Init() {
    if (std::exchange(inited, true)) return;
    // Both start equal. Payment moves `currentBonusIndex` on, while `todayBonusIndex` stays at the
    // gift that was due when loaded.
    currentBonusIndex = todayBonusIndex = BaseProfile::ResolveValue<int>(currentBonusIndexKey, 0);
    bonusReceivingTime = BaseProfile::ResolveValue<std::int64_t>(bonusReceivingTimeKey, 0);
}

void DailyBonusesManager::OnStart() {
    if (inited && SomeBonusAvailable()) ShowBonusesPanel();
}

bool DailyBonusesManager::SomeBonusAvailable() const { return TimeManager::AnotherDay(bonusReceivingTime); }

int DailyBonusesManager::FitIndex(int index) const {
    // With seven gifts, 7 and -1 both become 0. An empty cycle gives 0 too, which is no valid
    // index, so callers must check for that themselves.
    return index >= 0 && index < static_cast<int>(Bonuses.size()) ? index : 0;
}

const DailyBonus& DailyBonusesManager::GetTodayBonus() const {
    if (Bonuses.empty()) throw std::runtime_error("No daily bonuses");
    return Bonuses[FitIndex(todayBonusIndex)];
}

void DailyBonusesManager::ShowBonusesPanel() {
    Panel().SetActive(true);
    GenerateBonusList();
}

void DailyBonusesManager::HideBonusesPanel() { Panel().SetActive(false); }

void DailyBonusesManager::GenerateBonusList() {
    // A second showing builds the list afresh rather than adding to it.
    for (int i = BonusListRect->ChildCount() - 1; i >= 0; --i) {
        Object& old = BonusListRect->Child(i);
        // Detached before it is destroyed, so that `ChildCount` and `Child(collected)` below count
        // just the new buttons. Going backwards keeps the remaining indexes valid as children
        // leave.
        old.SetParent(nullptr);
        old.Destroy();
    }
    // It referred to a button just destroyed, and `SelectBonusUIButton` would try to rescale that
    // one.
    currentSelected = nullptr;
    // The next gift's index is also the number of days collected in this round: 2 marks days 1 and
    // 2 and selects day 3.
    const int collected = FitIndex(currentBonusIndex);
    for (int i = 0; i < static_cast<int>(Bonuses.size()); ++i) {
        DailyBonusUIButton& button = *EmptyBonus.Instantiate(*BonusListRect).Get<DailyBonusUIButton>();
        button.Host().SetLocalScale(Vec3{1});
        button.BonusID = i;
        const bool gained = i < collected;
        if (button.Image) button.Image->Sprite = gained ? Bonuses[i].ReceivedIcon : Bonuses[i].Icon;
        button.BonusViewState(gained);
    }
    // False when there are no gifts, so nothing is selected then.
    if (collected < BonusListRect->ChildCount())
        SelectBonusUIButton(*BonusListRect->Child(collected).Get<DailyBonusUIButton>());
}

void DailyBonusesManager::SelectBonusUIButton(DailyBonusUIButton& button) {
    // Shrinking the old button first makes a second press on the same one come out right: it goes
    // to 1 and back to the selected scale.
    if (currentSelected) currentSelected->Host().SetLocalScale(Vec3{1});
    currentSelected = button;
    button.Host().SetLocalScale({kSelectedScale, kSelectedScale, 1});
    ShowContents(Bonuses.at(button.BonusID));
}

void DailyBonusesManager::ShowContents(const DailyBonus& bonus) {
    struct Line {
        std::string Text;
        Ui::Sprite Icon;
    };
    const ShopIcons& icons = ShopManager::Instance()->ShopIcons;
    std::vector<Line> lines;
    // Empty parts get no line: 5 gems, no money and no item give the single line "Gems: 5".
    if (bonus.Gems != 0) lines.push_back({"Gems: " + std::to_string(bonus.Gems), icons.Gems});
    if (bonus.Money != 0) lines.push_back({kMoneyLabel + std::to_string(bonus.Money), icons.Money});
    if (bonus.Item) lines.push_back({bonus.Item->ShopVariables.Name, bonus.Item->ShopVariables.ItemIcon});

    const Ref<PoolManager> pools = PoolManager::Instance();
    // Taken from the last child down, so the indexes still to visit hold if a returned line leaves
    // the container.
    for (int i = ContentContainer->ChildCount() - 1; i >= 0; --i) pools->ReturnToPool(ContentContainer->Child(i));
    for (const Line& line : lines) {
        BonusInfoPrimitive& primitive = *pools->GetFromPool<BonusInfoPrimitive>(InfoPrimitivePrefab);
        primitive.Host().SetParent(ContentContainer, Keep::LocalPose);
        primitive.Host().SetLocalScale(Vec3{1});
        primitive.InfoText->Value = line.Text;
        primitive.IconImage->Sprite = line.Icon;
    }
}

void DailyBonusesManager::ProceedCurrentBonus() {
    // One gift a day, however often the button is pressed.
    if (!SomeBonusAvailable()) return;
    // Pays the gift due today, whichever button is selected, and throws before anything is paid if
    // the cycle is empty.
    const DailyBonus& bonus = GetTodayBonus();
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    counters->ChangeInfoValue(PlayerInfoType::Money, bonus.Money);
    PlayerInfoManager::StorePlainMoney();
    counters->ChangeInfoValue(PlayerInfoType::Gems, bonus.Gems);
    if (bonus.Item) ShopManager::Instance()->Give(*bonus.Item, false);

    // In a cycle of seven, index 2 leads to 3, while index 6 gives 7 and wraps to 0.
    const int next = FitIndex(todayBonusIndex) + 1;
    currentBonusIndex = next >= static_cast<int>(Bonuses.size()) ? 0 : next;
    // Midnight rather than the moment of collection, so a gift taken late in the evening doesn't
    // delay the next day's.
    bonusReceivingTime = Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today()));
    BaseProfile::StoreValue(currentBonusIndex, currentBonusIndexKey);
    BaseProfile::StoreValue(bonusReceivingTime, bonusReceivingTimeKey);
    HideBonusesPanel();
}

void DailyBonusesManager::WatchVideoAd() {
    GlobalContants->pack5 = true;
    if (const Ref<RewardedAdsController> adverts = RewardedAdsController::InstanceIfAny()) adverts->ShowRewarded();
}

void BonusInfoPanelManager::ShowInfo(std::span<const DailyBonus>, bool) {
    for (int i = ContentContainer->ChildCount() - 1; i >= 0; --i) ContentContainer->Child(i).Destroy();
}

}  // namespace Game
