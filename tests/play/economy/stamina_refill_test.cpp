/*
 * Brings the hero to the end of his breath twice and answers the banner differently each time:
 * first a refill in return for a rewarded advert, then a refusal that an interstitial may follow.
 * The opening advert has to be closed first, and the helpful adverts kept quiet, so that the
 * banner can be reached.
 */
#include <gtest/gtest.h>

#include "engine/online/adverts_local.h"
#include "game/character/player/player.h"
#include "game/core/session/global_contants.h"
#include "game/services/offers/helpfull_ads_manager.h"
#include "game/services/online/check_internet_connection.h"
#include "game/services/online/tallyhubcall.h"
#include "game/ui/screen/ui_game.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;

TEST(StaminaRefill, TheLowStaminaBannerOffersARewardedAdvertOrGoesOnAfterAnInterstitial) {
    GameDriver game = GameDriver::InCity({.Adverts = true}, [] { *tallyhubcall::adShow = true; });
    game.WaitUntil([] { return Local().OpenCardFormat() == Format::AppOpen; }, 6s);
    game.Touch("AdvertCard/Corner/Close");
    game.Wait(500ms);
    CheckInternetConnection::Instance()->IsInternetConnected = true;
    // The helpful adverts' own offer of a second breath would cover the banner.
    HelpfullAdsManager::Instance()->IsReady = false;
    // SetAmount is given a change, not a new value: with 80 left, -80 + 1 takes 79 away and leaves
    // 1.
    const auto runOutOfBreath = [&] {
        CharacterStat& stamina = game.Hero().stats.stamina;
        stamina.SetAmount(-stamina.Current + 1);
        game.WaitUntil([] { return UIGame::Instance()->staminaPanel->IsActiveSelf(); }, 2s);
    };

    runOutOfBreath();
    game.Screenshot("low-stamina");
    game.Touch("LowStamina/Refill");
    EXPECT_FALSE(UIGame::Instance()->staminaPanel->IsActiveSelf());
    // The flag marks a refill that is promised but not yet given; it must be cleared once the
    // advert is closed.
    EXPECT_TRUE(GlobalContants->refillStamina);
    game.WaitUntil([] { return Local().IsCardOpen(); }, 2s);
    EXPECT_EQ(Local().OpenCardFormat(), Format::RewardedVideo);
    // A rewarded advert can't be closed at once, hence the longer limit for its button.
    game.WaitUntil([&] { return game.Shows("AdvertCard/Corner/Close"); }, 8s);
    game.Touch("AdvertCard/Corner/Close");
    game.RunFrames(3);
    EXPECT_FALSE(GlobalContants->refillStamina);
    EXPECT_EQ(game.Hero().stats.stamina.Current, game.Hero().stats.stamina.Max);

    // Stop the hero's own recovery from hiding the banner first.
    game.Wait(Duration(25s));
    runOutOfBreath();
    game.Touch("LowStamina/Later");
    EXPECT_FALSE(UIGame::Instance()->staminaPanel->IsActiveSelf());
    // The interstitial may stay away, so its format is checked only if a card opens within a
    // second.
    if (game.Eventually([] { return Local().IsCardOpen(); }, 1s)) {
        EXPECT_EQ(Local().OpenCardFormat(), Format::Interstitial);
    }
}

}  // namespace
}  // namespace Testing
