/*
 * Checks what a finished rewarded advert or a gem purchase pays out. Flags in the global record
 * say which rewards are due; one call then pays for the raised flags, counts adverts for the packs
 * that need several, and writes balances and counters to storage. Restarting the scene and
 * starting the components again shows which values come back from storage.
 */
#include "game/services/offers/data_dravlock.h"

#include "engine/storage/storage.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

/// The grants with the counters only: no in-game screen, no shop, no hero.
class Grants : public SceneTest {
protected:
    // Start is separate from the constructor because Restart takes the components away, and a test
    // must then spawn them again over the same storage.
    Grants() { Start(); }

    void Start() {
        Spawn<PlayerInfoManager>();
        Spawn<Data_Dravlock>();
        RunFrames();
    }

    static void Watch(bool GlobalRecord::*flag) {
        (*GlobalContants).*flag = true;
        // The flag has to be raised before the report, as it is the sole sign of which reward the
        // advert was for.
        Data_Dravlock::RewardedAdWatched();
    }
};

TEST_F(Grants, APackPaysOnItsLastAdvertAndItsCounterSurvivesARestart) {
    for (int advert = 1; advert <= 2; ++advert) {
        Watch(&GlobalRecord::gemsPack2);
        EXPECT_EQ(GlobalContants->adCounterpack2, advert);
        EXPECT_EQ(Storage::GetInt("pack2Ad"), advert);
    }
    EXPECT_EQ(PlayerInfoManager::Gems(), 0);
    // Two adverts are counted and nothing is paid. The third comes after the restart, so it can
    // complete the pack only if the 2 was read back from storage; it pays 200 gems and sets the
    // counter to 0.
    Restart();
    Start();
    EXPECT_EQ(GlobalContants->adCounterpack2, 2);
    Watch(&GlobalRecord::gemsPack2);
    EXPECT_EQ(PlayerInfoManager::Gems(), 200);
    EXPECT_EQ(Storage::GetInt("Gems"), 200);
    EXPECT_EQ(GlobalContants->adCounterpack2, 0);
    EXPECT_EQ(Storage::GetInt("pack2Ad"), 0);
    EXPECT_FALSE(GlobalContants->gemsPack2);
}

TEST_F(Grants, EveryPackNeedsItsOwnCountOfAdverts) {
    for (const Data_Dravlock::AdPack& pack : Data_Dravlock::AdPacks()) {
        SCOPED_TRACE(pack.key);
        const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
        // Stops one short of the count: for a pack of 3 it runs for adverts 1 and 2, which must
        // pay nothing, and the Watch after it pays.
        for (int advert = 1; advert < pack.adsNeeded; ++advert) Watch(pack.flag);
        EXPECT_EQ(PlayerInfoManager::Money(), money);
        EXPECT_EQ(PlayerInfoManager::Gems(), gems);
        Watch(pack.flag);
        // A pack pays in one currency, so the other difference has to be zero.
        EXPECT_EQ(PlayerInfoManager::Money() - money, pack.gems ? 0 : pack.amount);
        EXPECT_EQ(PlayerInfoManager::Gems() - gems, pack.gems ? pack.amount : 0);
    }
}

TEST_F(Grants, OneAdvertPaysEveryFlagOnceAndNothingAfter) {
    GlobalContants->isWatchVideoMoney = true;
    GlobalContants->freeGems = true;
    // Their screens belong to the city: these pay all the same, and are not paid again by the next advert.
    GlobalContants->cashPickUp = true;
    GlobalContants->gemsPickUp = true;
    Data_Dravlock::RewardedAdWatched();
    // Two rewards add up in each currency: 1000 + 100 money and 100 + 10 gems from one advert.
    EXPECT_EQ(PlayerInfoManager::Money(), 1000 + 100);
    EXPECT_EQ(PlayerInfoManager::Gems(), 100 + 10);
    EXPECT_EQ(Storage::GetInt("Money"), 1100);
    Data_Dravlock::RewardedAdWatched();
    EXPECT_EQ(PlayerInfoManager::Money(), 1100);
    EXPECT_EQ(PlayerInfoManager::Gems(), 110);
}

TEST_F(Grants, TheExchangeTakesOnlyThePackJustPaidFor) {
    // The first cash pack waits for its second advert.
    Watch(&GlobalRecord::cashPack1);
    // Raised again without a report, so that two packs are marked when the purchase of pack 3
    // comes in.
    GlobalContants->cashPack1 = true;
    GlobalContants->cashPack3 = true;
    Data_Dravlock::PurchasedGems(3);
    EXPECT_EQ(PlayerInfoManager::Gems(), 5000);
    EXPECT_FALSE(GlobalContants->cashPack3);
    EXPECT_EQ(GlobalContants->cashCounterPack3, 0);
    ASSERT_TRUE(GlobalContants->cashPack1);
    // Pack 1 kept both its flag and its first advert through the purchase, so this second one
    // completes it: 1000 money and no more gems.
    Data_Dravlock::RewardedAdWatched();
    EXPECT_EQ(PlayerInfoManager::Money(), 1000);
    EXPECT_EQ(PlayerInfoManager::Gems(), 5000);
}

TEST_F(Grants, ThePowerChargesStartFromStorageOrTwo) {
    // One charge is stored and another is not, so after the restart the first starts at 5 and the
    // second at its default of 2. The advert then adds 2, giving 4.
    Storage::SetInt("bubbleThrow", 5);
    Restart();
    Start();
    EXPECT_EQ(GlobalContants->bubbleThrowCount, 5);
    EXPECT_EQ(GlobalContants->WebThrowCount, 2);
    Watch(&GlobalRecord::WebWatched);
    EXPECT_EQ(GlobalContants->WebThrowCount, 4);
    EXPECT_FALSE(GlobalContants->WebWatched);
}

TEST_F(Grants, RefilledChargesAreStoredAndSurviveARestart) {
    Watch(&GlobalRecord::WebWatched);
    Watch(&GlobalRecord::BallonWatched);
    Watch(&GlobalRecord::BallonWatched);
    EXPECT_EQ(Storage::GetInt("WebThrow"), 4);
    // Two refills on top of the starting 2 make 6, while the bubbles, never refilled, are still at
    // 2 after the restart.
    EXPECT_EQ(Storage::GetInt("balloonThrow"), 6);
    Restart();
    Start();
    EXPECT_EQ(GlobalContants->WebThrowCount, 4);
    EXPECT_EQ(GlobalContants->balloonThrowCount, 6);
    EXPECT_EQ(GlobalContants->bubbleThrowCount, 2);
}

}  // namespace
}  // namespace Testing
