/*
 * Checks what the free cash and free gems buttons of the menu pay once their adverts have been
 * watched. The helper starts the game with adverts on and closes the app-open advert, so that the
 * test begins at an uncovered menu. Each press then goes through the same steps: click, watch,
 * compare the balance with the one read at the beginning.
 */
#include "engine/device/calendar.h"
#include "engine/online/adverts_local.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "support/adverts.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;

/// At the menu with adverts to give, as a player who has had today's gift, once the advert of the start is closed.
GameDriver MenuWithAdverts() {
    GameDriver game({.Adverts = true, .Start = [] {
                         if (!PerformanceDetecting::IsDetected())
                             QualityManager::ChangeQuality(QualityLvls::High, false);
                         PerformanceDetecting::MarkDetected();
                         // A gift time that is already stored is left alone; without one, today's
                         // midnight is written so that the gift is not due.
                         if (!BaseProfile::HasKey(DailyBonusesManager::bonusReceivingTimeKey)) {
                             BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())),
                                                     DailyBonusesManager::bonusReceivingTimeKey);
                         }
                         *tallyhubcall::adShow = true;
                         Content::StartGame();
                     }});
    game.WaitUntil([&] { return game.Shows("Home"); }, 20s);
    // This start does bring an app-open advert, so the helper has to wait for it: going on sooner
    // would let the card open over a later click.
    game.WaitUntil([] { return Local().OpenCardFormat() == Format::AppOpen; }, 8s);
    game.Click("AdvertCard/Corner/Close");
    game.Wait(500ms);
    return game;
}

TEST(MenuRewards, EachFreeCashAdvertPaysAThousandAndFreeGemsFifty) {
    GameDriver game = MenuWithAdverts();
    game.Screenshot("menu-with-free-rewards");
    bool toldOffline = false;
    // Looks for the offline message before and after the advert. The flag is joined with |=, so
    // one sighting in any round is kept until the check at the end.
    const auto watch = [&](std::string_view button) {
        game.Click(button);
        toldOffline |= game.Shows("internetMsg");
        WatchAdvert(game);
        toldOffline |= game.Shows("internetMsg");
    };
    const int money = PlayerInfoManager::Money(), gems = PlayerInfoManager::Gems();
    // Compares with the starting sum, so after the third advert 3000 more is expected. Six in a
    // row also show that no waiting time or limit steps in that early.
    for (int advert = 1; advert <= 6; ++advert) {
        watch("FreeCash");
        EXPECT_EQ(PlayerInfoManager::Money(), money + 1000 * advert);
    }
    watch("FreeGems");
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 50);
    EXPECT_FALSE(toldOffline);
    game.Screenshot("menu-free-rewards");
}

}  // namespace
}  // namespace Testing
