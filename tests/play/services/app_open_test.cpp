/*
 * Checks when the advert shown at app start may appear. Both tests launch the whole game with
 * adverts on: one times the card and looks for the banners after it closes, the other holds it
 * back until the privacy panel is accepted.
 */
#include <gtest/gtest.h>

#include "engine/online/adverts_local.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/quality/quality_manager.h"
#include "game/services/online/tallyhubcall.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Engine::Adverts::Format;
using Engine::Adverts::Local;

/// A start of the whole game on a device that gets adverts.
GameDriver FreshStart() { return GameDriver({.Adverts = true}); }

TEST(AppOpenPlay, ACardFiveSecondsAfterStartThenTheTwoSmallBanners) {
    GameDriver game = FreshStart();
    game.Wait(4800ms);
    EXPECT_FALSE(Local().IsCardOpen());
    // Together with the check at 4.8 seconds this leaves the card a window of about half a second,
    // from 4.8 to 5.3 seconds after the start.
    game.WaitUntil([] { return Local().IsCardOpen(); }, 500ms);
    EXPECT_EQ(Local().OpenCardFormat(), Format::AppOpen);
    game.RunFrames(2);
    game.Screenshot("app-open-card");
    game.Click("AdvertCard/Corner/Close");
    game.RunFrames(3);
    EXPECT_TRUE(game.Shows("AdvertCanvas/Banner0"));
    EXPECT_TRUE(game.Shows("AdvertCanvas/Banner1"));
    EXPECT_FALSE(game.Shows("AdvertCanvas/Banner2")) << "the medium banner waits to be asked for";
    game.Wait(3s);
    EXPECT_FALSE(Local().IsCardOpen()) << "no advert follows the closing of another";
    game.Screenshot("app-open-banners");
}

TEST(AppOpenPlay, OnAFirstStartTheCardWaitsForTheConsentAndComesAfterAccept) {
    // A fresh install has no detected performance yet, so the start sets high quality itself and
    // marks detection as done before the game begins.
    GameDriver game({.Adverts = true, .FreshInstall = true, .Start = [] {
                         if (!PerformanceDetecting::IsDetected())
                             QualityManager::ChangeQuality(QualityLvls::High, false);
                         PerformanceDetecting::MarkDetected();
                         Content::StartGame();
                     }});
    game.WaitToShow("PrivacyPolicy/Card/Buttons/Accept");
    game.Wait(4s);
    EXPECT_FALSE(Local().IsCardOpen()) << "an advert covered the consent panel";
    EXPECT_TRUE(game.Shows("PrivacyPolicy/Card/Buttons/Accept"));
    game.Screenshot("consent-without-advert");

    game.Click("PrivacyPolicy/Card/Buttons/Accept");
    // The format is compared, not just whether a card is open, so an advert of another kind does
    // not end the wait.
    game.WaitUntil([] { return Local().OpenCardFormat() == Format::AppOpen; }, 1s);
    game.Screenshot("app-open-after-consent");
    game.Click("AdvertCard/Corner/Close");
    game.WaitToShow("Home");
    EXPECT_FALSE(Local().IsCardOpen());
}

}  // namespace
}  // namespace Testing
