/*
 * Checks the sky and the street lamps by day and by night, and that progress outlives a relaunch.
 * The first test speeds up the cycle and waits for its stages in order: sun low, stars out, lamps
 * at full strength. The second starts at night, through a mode set in the callback handed to the
 * game.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "engine/render/lighting.h"
#include "game/core/environment/day_night_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// The sky's glow colour stands for the stars, and its red must be nearly full to count.
bool StarsAreOut() { return Lighting::Current().Sky->GetColor(Property::kEmissionColor).r > 0.9f; }

TEST(CityDay, RunsFromMorningThroughDuskIntoNight) {
    GameDriver game = GameDriver::InCity();
    game.Wait(3s);
    EXPECT_FALSE(StarsAreOut());
    game.Screenshot("sky-day");

    DayNightManager& cycle = *DayNightManager::Instance();
    // A day of half a minute brings dusk and night within the time limits of the waits below.
    cycle.secondsInDay = 30;
    game.WaitUntil([&] { return cycle.SunAngle > 177; }, 15s);
    game.Screenshot("sky-dusk");
    game.WaitUntil(StarsAreOut, 10s);
    // The stars come out in the afterglow; the night proper follows once the sun is well down.
    game.WaitUntil([] { return Lighting::Current().LampStrength == 1; }, 5s);
    game.Screenshot("sky-night");
}

TEST(CityDay, BeginsAtNightWhenTheMenuSaysSo) {
    GameDriver game = GameDriver::InCity({}, [] { GlobalContants->mode = "night"; });
    game.Wait(5s);
    EXPECT_TRUE(StarsAreOut());
    EXPECT_EQ(Lighting::Current().LampStrength, 1);
    game.Screenshot("night-plaza");
    // Away from the square, where only the street lamps light the way.
    for (const char* place : {"Town Hall", "Suburb"}) {
        const Content::Place& spot = Content::PlaceNamed(place);
        game.PlaceHero(spot.Position, spot.Heading);
        game.Wait(2s);
        game.Screenshot(std::string("night-") + place);
    }
}

TEST(Progress, IsAsItWasLeftAfterARelaunch) {
    GameDriver game = GameDriver::InCity();
    PlayerInfoManager::SetMoney(900);
    PlayerInfoManager::SetGems(30);
    // Going from 30 down to 12 is spending: the gems in hand become 12, while the total ever
    // received stays at 30.
    PlayerInfoManager::SetGems(12);
    PlayerInfoManager::SetLevel(4);
    game.Relaunch();
    EXPECT_EQ(PlayerInfoManager::Money(), 900);
    EXPECT_EQ(PlayerInfoManager::Gems(), 12);
    EXPECT_EQ(PlayerInfoManager::AllRecievedGems(), 30);
    EXPECT_EQ(PlayerInfoManager::Level(), 4);
}

}  // namespace
}  // namespace Testing
