/*
 * Turns a paid advert into whatever the set request flags in GlobalContants ask for.
 * RewardedAdWatched runs the grant helpers in a fixed order, and each one clears its flag through
 * Take before it looks for the screen or hero it needs, so a request that finds none is dropped
 * and not kept for the next advert. Advert packs also count towards a target, and their counters
 * are written to storage on each step. SetPrefs must load those counters before the first grant,
 * which OnCreate sees to.
 */
#include "game/services/offers/data_dravlock.h"

#include "engine/online/analytics.h"
#include "engine/storage/storage.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/debug_log.h"
#include "game/core/session/power_charges.h"
#include "game/economy/characters/character_selection.h"
#include "game/economy/packs/buy_gems.h"
#include "game/economy/pickups/pickup_places.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/wheel/fortune_wheel.h"
#include "game/services/offers/helpfull_ads_manager.h"
#include "game/services/offers/show_pick_up_ad.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {
namespace {

constexpr int kVideoMoney = 1000, kVideoGems = 50, kFreeGems = 100, kDailyPack = 1000;
// Read from ItemPickReward, so the sum paid here and the one defined there stay equal.
constexpr int kPickUpMoney = ItemPickReward::kCash, kPickUpGems = ItemPickReward::kGems;
constexpr int kThrowRefill = 2, kBeamRefill = 1;
constexpr float kRevivedHealth = 1000;

// The order matters: PurchasedGems takes cash pack n from index n - 1, so the four cash packs must
// stay in front. The keys name saved counters, and changing one loses the player's progress on
// that pack. The message repeats the amount as text and has to be edited along with it.
constexpr Data_Dravlock::AdPack kAdPacks[] = {
    {&GlobalRecord::cashPack1, &GlobalRecord::cashCounterPack1, "cashPack1Ad", 2, 1000, false,
     "You have got 1000 Cash"},
    {&GlobalRecord::cashPack2, &GlobalRecord::cashCounterPack2, "cashPack2Ad", 3, 5000, false,
     "You have got 5000 Cash"},
    {&GlobalRecord::cashPack3, &GlobalRecord::cashCounterPack3, "cashPack3Ad", 4, 10000, false,
     "You have got 10000 Cash"},
    {&GlobalRecord::cashPack4, &GlobalRecord::cashCounterPack4, "cashPack4Ad", 5, 20000, false,
     "You have got 20,000 Cash"},
    {&GlobalRecord::gemsPack1, &GlobalRecord::adCounterpack1, "pack1Ad", 2, 100, true, "You have got 100 Gems"},
    {&GlobalRecord::gemsPack2, &GlobalRecord::adCounterpack2, "pack2Ad", 3, 200, true, "You have got 200 Gems"},
    {&GlobalRecord::gemsPack3, &GlobalRecord::adCounterpack3, "pack3Ad", 4, 500, true, "You have got 500 Gems"},
    {&GlobalRecord::gemsPack4, &GlobalRecord::adCounterpack4, "pack4Ad", 5, 1000, true, "You have got 1000 Gems"},
};

/// Gems that the coins of each cash pack buy, when the pack is paid for with coins.
constexpr int kExchangedGems[] = {500, 1000, 5000, 10000};

/// A charge that an advert refills, and the flag that asked for it.
struct Refill {
    bool GlobalRecord::*flag;
    int GlobalRecord::*charges;
    int added;
};

constexpr Refill kRefills[] = {
    {&GlobalRecord::WebWatched, &GlobalRecord::WebThrowCount, kThrowRefill},
    {&GlobalRecord::BubbleWatched, &GlobalRecord::bubbleThrowCount, kThrowRefill},
    {&GlobalRecord::BallonWatched, &GlobalRecord::balloonThrowCount, kThrowRefill},
    {&GlobalRecord::FireWatched, &GlobalRecord::fireThrowCount, kBeamRefill},
    {&GlobalRecord::LaserWatched, &GlobalRecord::laserCount, kBeamRefill},
};

/// The ammunition that the no-bullets offer refills, in the order it is added.
constexpr AmmoTypes kRefilledAmmo[] = {
    AmmoTypes::mm9,   AmmoTypes::Magnum357, AmmoTypes::Battery, AmmoTypes::NATO556mm, AmmoTypes::mm762,
    AmmoTypes::cal12, AmmoTypes::HVBattery, AmmoTypes::Rocket,  AmmoTypes::Grenade,
};

/// Clears the flag and tells whether it was set, so that a grant that fails half-way cannot pay twice.
bool Take(bool GlobalRecord::*flag) {
    bool& value = (*GlobalContants).*flag;
    return std::exchange(value, false);
}

void Log(MessageType type, int value) {
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny())
        log->RegisterNewMessage(type, std::to_string(value));
}

void AddMoney(int amount) {
    // The counter writes "Money" itself.
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + amount);
}

void AddGems(int amount) { PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + amount); }

// Ignores a null object, so callers can pass a panel link without testing it.
void Show(const Ref<Object>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Null when there is no player manager or it holds no player; callers must test the result.
Ref<Player> Hero() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players ? players->Player : nullptr;
}

void HidePickUpOffer() {
    if (const Ref<UIGame> screen = UIGame::InstanceIfAny(); screen && screen->pickUpPanel)
        screen->pickUpPanel->Host().SetActive(false);
}

void GrantMounts() {
    struct Mount {
        bool GlobalRecord::*flag;
        void (UIGame::*activate)();
    };
    static constexpr Mount kMounts[] = {
        {&GlobalRecord::dinosaurPickUp, &UIGame::ActivateDino},
        {&GlobalRecord::dragonPickUp, &UIGame::ActivateDragon},
        {&GlobalRecord::horsePickUp, &UIGame::ActivateHorse},
    };
    for (const Mount& mount : kMounts) {
        // Goes on to the next mount and does not return, as more than one flag may be set.
        if (!Take(mount.flag)) continue;
        const Ref<UIGame> screen = UIGame::InstanceIfAny();
        if (!screen || !Hero()) continue;
        ((*screen).*mount.activate)();
        HidePickUpOffer();
    }
}

void GrantCharacter() {
    if (!Take(&GlobalRecord::characterSelect)) return;
    // The unlock comes before the popup and the selection screen and needs neither; both are only
    // refreshed if they exist.
    CharacterSelection::Unlock(GlobalContants->characterNumber);
    if (const Ref<CongratulatePanel> popup = CongratulatePanel::InstanceIfAny())
        popup->Open(CharacterSelection::kUnlockedMessage);
    if (const Ref<CharacterSelection> selection = CharacterSelection::InstanceIfAny())
        selection->checkCharacterLockUnlock();
}

void GrantRevive() {
    if (!Take(&GlobalRecord::IsRevived)) return;
    // Done before the hero is looked up, so time runs at normal speed again even when there is
    // nobody to revive.
    Time::SetScale(1);
    const Ref<Player> hero = Hero();
    if (!hero) return;
    // Health is set up before Resurrect, so the hero already has 1000 when it runs.
    hero->Health.Setup(kRevivedHealth, kRevivedHealth);
    hero->Resurrect();
    if (const Ref<PlayerDieManager> death = PlayerDieManager::InstanceIfAny()) Show(death->Links.revivePanel, false);
}

void GrantRefills() {
    bool refilled = false;
    for (const Refill& refill : kRefills) {
        if (!Take(refill.flag)) continue;
        (*GlobalContants).*refill.charges += refill.added;
        refilled = true;
    }
    // Saved once after the loop, however many charges changed. With WebWatched and FireWatched
    // both set, the web charge gains 2, the fire charge gains 1, and there is a single store.
    if (refilled) PowerCharges::Store();
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    if (refilled && players && players->AnimationController) players->AnimationController->UpdatePowerUpUI();
}

void GrantProps() {
    if (!Take(&GlobalRecord::PropsWatched)) return;
    if (const Ref<CharacterPropsController> props = CharacterPropsController::InstanceIfAny()) props->PropHandles(true);
}

void GrantShopItem() {
    if (!Take(&GlobalRecord::shopItem)) return;
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny()) shop->GiveOffered();
}

void GrantStamina() {
    if (!Take(&GlobalRecord::refillStamina)) return;
    if (const Ref<Player> hero = Hero()) {
        CharacterStat& stamina = hero->stats.stamina;
        stamina.Setup(stamina.Max, stamina.Max);
    }
}

// Counts one advert and pays when the target is reached. For cashPack3, which needs 4, the first
// three adverts leave the counter at 1, 2 and 3; the fourth brings it to 4, resets it to 0 and
// adds 10000 money.
void GrantPack(const Data_Dravlock::AdPack& pack) {
    if (!Take(pack.flag)) return;
    int& counter = (*GlobalContants).*pack.counter;
    ++counter;
    // Compares with at least, not equal, so a stored counter already past the target still pays
    // and returns to 0.
    if (counter >= pack.adsNeeded) {
        counter = 0;
        if (pack.gems) {
            AddGems(pack.amount);
            // The log line carries the balance after the grant, not the amount added, so the gems
            // must be added first.
            Log(MessageType::Gems, PlayerInfoManager::Gems());
        } else {
            AddMoney(pack.amount);
            Log(MessageType::Money, PlayerInfoManager::Money());
        }
        if (const Ref<CongratulatePanel> popup = CongratulatePanel::InstanceIfAny()) popup->Open(pack.text);
    }
    // Runs on every advert, paid out or not. The counter has already been reset by then, so the
    // panel shows 0 after a payout.
    if (const Ref<BuyGems> panel = BuyGems::InstanceIfAny()) {
        if (pack.gems) {
            panel->UpdateGemsCounterText(counter, pack.adsNeeded);
        } else {
            panel->UpdateCashCounterText(counter, pack.adsNeeded);
        }
    }
    // Written on every step, so progress towards a pack outlasts the run, and the reset after a
    // payout is saved too.
    Storage::SetInt(pack.key, counter);
}

// Pays on a single advert, with no counter to fill.
void GrantDailyPack() {
    if (!Take(&GlobalRecord::pack5)) return;
    AddMoney(kDailyPack);
    if (const Ref<ShopManager> shop = ShopManager::InstanceIfAny()) Show(shop->Links.cashCollectPanel, true);
    Log(MessageType::Money, PlayerInfoManager::Money());
}

void ClosePickUpPanels() {
    HidePickUpOffer();
    if (const Ref<UIGame> screen = UIGame::InstanceIfAny()) Show(screen->dropRewardPanel, false);
}

void ShowPickUpReward(void (ItemPickReward::*reward)()) {
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    if (!screen || !screen->itemPickPanel) return;
    // The panel is made active before the reward method is called on it. Passing that method as a
    // member pointer lets cash and gems share the same null checks.
    screen->itemPickPanel->Host().SetActive(true);
    ((*screen->itemPickPanel).*reward)();
}

void GrantPickUps() {
    if (Take(&GlobalRecord::gemsPickUp)) {
        AddGems(kPickUpGems);
        Log(MessageType::Gems, PlayerInfoManager::Gems());
        ShowPickUpReward(&ItemPickReward::GemsReward);
        ClosePickUpPanels();
    }
    // Tested on its own, not as an alternative to the gems, so one call can pay both pick-ups.
    if (Take(&GlobalRecord::cashPickUp)) {
        AddMoney(kPickUpMoney);
        ShowPickUpReward(&ItemPickReward::CashReward);
        ClosePickUpPanels();
        Log(MessageType::Money, PlayerInfoManager::Money());
    }
}

void GrantBullets() {
    if (!Take(&GlobalRecord::getBullets)) return;
    if (const Ref<AmmoManager> ammo = AmmoManager::InstanceIfAny()) {
        for (const AmmoTypes type : kRefilledAmmo) ammo->AddAmmo(type);
    }
    // The panel closes even when there was no ammo manager to refill.
    if (const Ref<UIGame> screen = UIGame::InstanceIfAny()) Show(screen->noBulletsPanel, false);
}

void GrantGun() {
    if (!Take(&GlobalRecord::gunPickUp)) return;
    const Ref<ShopManager> shop = ShopManager::InstanceIfAny();
    // The item is optional; with none chosen nothing is given, yet the offer still closes.
    if (shop && GlobalContants->item) shop->Give(*GlobalContants->item, true);
    HidePickUpOffer();
}

void GrantTrialVehicle() {
    if (!Take(&GlobalRecord::tryVehicle)) return;
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::InstanceIfAny();
    // The flag is already cleared here, so without a last vehicle the trial is dropped.
    if (!interactions || !interactions->LastDrivableVehicle) return;
    interactions->LastDrivableVehicle->Host().SetTag("Untagged");
    interactions->GetIntoVehicle();
}

void GrantWheel() {
    // Both flags are taken before the wheel is looked up; otherwise one could stay set without a
    // wheel and pay on some later, unrelated advert.
    const bool spin = Take(&GlobalRecord::spinWheel), doubled = Take(&GlobalRecord::spinDoubleReward);
    const Ref<FortuneWheel> wheel = FortuneWheel::InstanceIfAny();
    if (!wheel) return;
    if (spin) wheel->AddSpin();
    if (doubled) wheel->GiveDoubleReward();
}

}  // namespace

// The span points at a constant table with static storage, so callers may keep it.
std::span<const Data_Dravlock::AdPack> Data_Dravlock::AdPacks() { return kAdPacks; }

// One advert pays every request that is set. With freeGems and gemsPack1 both set and that pack's
// counter at 1, the call adds 100 gems, then brings the counter to 2 and adds 100 more, 200 in
// all.
void Data_Dravlock::RewardedAdWatched() {
    LogDebug("Reward Received");
    GrantCharacter();
    GrantMounts();
    if (Take(&GlobalRecord::isWatchVideoMoney)) AddMoney(kVideoMoney);
    if (Take(&GlobalRecord::isWatchVideoGems)) AddGems(kVideoGems);
    if (Take(&GlobalRecord::freeGems)) {
        AddGems(kFreeGems);
        Log(MessageType::Gems, PlayerInfoManager::Gems());
    }
    GrantRevive();
    GrantRefills();
    GrantProps();
    GrantShopItem();
    GrantStamina();
    for (const AdPack& pack : kAdPacks) GrantPack(pack);
    GrantDailyPack();
    GrantPickUps();
    GrantBullets();
    GrantGun();
    GrantTrialVehicle();
    GrantWheel();
    // Called last and whatever the flags held, even if nothing was granted.
    HelpfullAdsManager::AdvertPaid();
}

void Data_Dravlock::PurchasedGems(int pack) {
    // Pack numbers start at 1; anything outside 1 to 4 would index past the tables, so it is
    // ignored.
    if (pack < 1 || pack > static_cast<int>(std::size(kExchangedGems))) return;
    // Only the pack just paid for: another one may be waiting for its advert.
    (*GlobalContants).*kAdPacks[pack - 1].flag = false;
    // Uses the same index as the flag above: pack 2 clears cashPack2 and adds 1000 gems. The
    // pack's advert counter is left as it was.
    AddGems(kExchangedGems[pack - 1]);
    Log(MessageType::Gems, PlayerInfoManager::Gems());
}

void Data_Dravlock::SetPrefs() {
    // Reads the keys that GrantPack writes; a pack with nothing saved starts at 0.
    for (const AdPack& pack : kAdPacks) (*GlobalContants).*pack.counter = Storage::GetInt(pack.key, 0);
    PowerCharges::Load();
}

namespace {

/// No service takes these reports, so they end here.
void Report(const std::vector<Online::Parameter>& parameters) { static_cast<void>(parameters); }

}  // namespace

void Data_Dravlock::SendMissionComplete(int Level) { Report({{"Level", Level}}); }

void Data_Dravlock::SendGameOver(int Level) { Report({{"Level", Level}}); }

void Data_Dravlock::SendDeathReason(DethType type) { Report({{"DeathReason", static_cast<std::int64_t>(type)}}); }

void Data_Dravlock::SendScreenName(std::string_view currentScene) {
    Report({{"ScreenName", std::string(currentScene)}});
}

// The co_return is what makes this a coroutine; with an empty body there would be no Routine to
// return.
Routine Data_Dravlock::Delay() { co_return; }

void Data_Dravlock::CoinsAddition(int coins) { LogDebug(fmt::format("{} Coins Added", coins)); }

void Data_Dravlock::GoldAddition(int coins) { LogDebug(fmt::format("{} Gold Added", coins)); }

void Data_Dravlock::OnCreate() {
    // When registration is refused, nothing is loaded, so counters already in use are not
    // overwritten from storage.
    if (!RegisterForWholeRun()) return;
    SetPrefs();
    Online::DesignAnalytics::Initialize();
}

}  // namespace Game
