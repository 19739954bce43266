/*
 * Plays the interstitial advert that comes while the city loads, from the press in the menu to the
 * first view of the city. The helper launches with adverts on, makes the app-open units fail and
 * hands over a game standing at the menu. The test then follows a fixed order: loading begins, the
 * overlay appears, the advert card opens over it, the city finishes behind, and closing the card
 * uncovers the city.
 */
#include <gtest/gtest.h>

#include "engine/device/calendar.h"
#include "engine/online/adverts_local.h"
#include "engine/scene/scenes.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/base_profile.h"
#include "game/core/quality/quality_manager.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/services/network/advela_id.h"
#include "game/services/online/tallyhubcall.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;

/// At the menu of a measured device, as a player who has had today's gift, with adverts on. The app-open advert has
/// none to give, so that it does not cover the menu.
GameDriver InMenuWithAdverts() {
    GameDriver game({.Adverts = true, .Start = [] {
                         if (!PerformanceDetecting::IsDetected())
                             QualityManager::ChangeQuality(QualityLvls::High, false);
                         PerformanceDetecting::MarkDetected();
                         BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())),
                                                 DailyBonusesManager::bonusReceivingTimeKey);
                         // Both price levels must be made to fail before StartGame, or an app-open
                         // advert could be loaded before the failure is set.
                         for (const auto& unit : {LiveAppOpenUnits().HighAndMedium, LiveAppOpenUnits().AllPrice}) {
                             Local().FailLoads(unit, "No fill");
                         }
                         Content::StartGame();
                     }});
    game.WaitUntil([&] { return game.Shows("Home"); }, 20s);
    game.Wait(400ms);
    return game;
}

TEST(LoadingInterstitialPlay, TheOverlayAndItsAdvertStandWhileTheCityLoads) {
    GameDriver game = InMenuWithAdverts();
    game.Click("OpenWorld");
    // With the wait below, this pins the overlay to between 4.9 and 5.2 s after the press.
    game.Wait(4900ms);
    EXPECT_FALSE(game.Shows("AdsCanvas/Loading"));
    game.WaitUntil([&] { return game.Shows("AdsCanvas/Loading"); }, 300ms);
    game.Screenshot("loading-ad-overlay");
    // Pins the card in the same way, to between 1.4 and 1.7 s after the overlay.
    game.Wait(1400ms);
    EXPECT_FALSE(Local().IsCardOpen());
    game.WaitUntil([] { return Local().IsCardOpen(); }, 300ms);
    EXPECT_EQ(Local().OpenCardFormat(), Format::Interstitial);

    // The city goes on loading behind the card.
    game.WaitUntil([] { return static_cast<bool>(Scenes::Named("Environment")); }, 30s);
    game.Wait(1s);
    game.Screenshot("loading-ad-card");
    // The card must still be open although the city's scene exists: the end of loading does not
    // close it, the player does.
    EXPECT_TRUE(Local().IsCardOpen());
    EXPECT_TRUE(game.Shows("AdsCanvas/Loading"));
    game.Click("AdvertCard/Corner/Close");
    game.WaitUntil([&] { return !game.Shows("AdsCanvas/Loading"); }, 1s);
    game.WaitUntil([&] { return game.Shows("Canvas/Game"); }, 10s);
    game.Wait(1s);
    game.Screenshot("loading-ad-city");
    EXPECT_FALSE(Local().IsCardOpen());
}

}  // namespace
}  // namespace Testing
