#include <gtest/gtest.h>

#include "engine/online/adverts_local.h"
#include "game/services/online/tallyhubcall.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using Engine::Adverts::Format;
using Engine::Adverts::Local;

/// A start of the whole game on a device that gets adverts.
GameDriver FreshStart() { return GameDriver({.Adverts = true}); }

TEST(AppOpenPlay, ACardFiveSecondsAfterStartThenTheTwoSmallBanners) {
    GameDriver game = FreshStart();
    game.Wait(4800ms);
    EXPECT_FALSE(Local().IsCardOpen());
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

}  // namespace
}  // namespace Testing
