/*
 * Plays through a gem pack that is paid for with three adverts. The count on the pack's label must
 * grow with each advert, survive a relaunch between the second and the third, and start over once
 * the gems are paid.
 */
#include <gtest/gtest.h>

#include "engine/online/adverts_local.h"
#include "engine/storage/storage.h"
#include "engine/ui/text.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/shop/shop_manager.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Local;

// The city must be loaded and the shop closed, since the key press is what opens it.
void OpenGemPacks(GameDriver& game) {
    OpenAdverts(game);
    game.Wait(1s);
    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 2s);
    // The shop may open with an interstitial.
    if (game.Eventually([] { return Local().IsCardOpen(); }, 500ms)) WatchAdvert(game);
    game.Click("Purse/Gems/TopUp");
    ASSERT_TRUE(game.Shows("GemPacks"));
}

std::string Counter() { return Scenes::FindObject("GemAdverts2/Column/Adverts/Counter")->Get<Ui::Text>()->Value; }

TEST(AdPacks, AGemPackCountsItsAdvertsAcrossARestartAndPaysOnTheLast) {
    GameDriver game = GameDriver::InCity();
    OpenGemPacks(game);
    EXPECT_EQ(Counter(), "0 /3");
    for (const char* shown : {"1 /3", "2 /3"}) {
        game.Click("GemAdverts2");

        WatchAdvert(game);
        EXPECT_EQ(Counter(), shown);
    }

    game.Relaunch();
    // The city loads again before the shop can open.
    game.Wait(3s);
    OpenGemPacks(game);
    EXPECT_EQ(Counter(), "2 /3") << "the count was lost with the restart";
    // Read after the relaunch and just before the third advert, so the difference is this reward
    // alone.
    const int gems = PlayerInfoManager::Gems();
    game.Click("GemAdverts2");
    WatchAdvert(game);
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 200);
    // The purse in memory and the stored value are checked separately, as either could change
    // without the other.
    EXPECT_EQ(Storage::GetInt("Gems"), gems + 200);
    ASSERT_TRUE(game.Shows("CongratulationPopup"));
    EXPECT_EQ(Scenes::FindObject("CongratulationText")->Get<Ui::Text>()->Value, "You have got 200 Gems");
    game.Screenshot("gem-pack-two-paid");
    game.Click("CloseCongratulation");
    EXPECT_EQ(Counter(), "0 /3");
    // The stored count must return to zero too, or the next launch would bring the old one back.
    EXPECT_EQ(Storage::GetInt("pack2Ad"), 0);
}

}  // namespace
}  // namespace Testing
