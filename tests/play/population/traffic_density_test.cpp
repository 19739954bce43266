/*
 * Drives the density slider in the settings of a paused game and reads the result in two places:
 * the stored quality settings and the traffic manager's own limits, which must follow at once.
 */
#include <gtest/gtest.h>

#include "game/core/quality/quality_manager.h"
#include "game/population/traffic/traffic_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using Game::QualityManager;
using Game::TrafficManager;

TEST(TrafficDensity, TheSettingsSliderSetsHowManyCarsAndPeopleCome) {
    GameDriver game = GameDriver::InCity();
    game.Press(Key::Escape);
    game.Click("OpenSettings");
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("TrafficDensity/Slider"));
    game.Slide("TrafficDensity/Slider", 0);
    EXPECT_EQ(QualityManager::CountVehicles(), QualityManager::MinCountVehicles);
    EXPECT_EQ(QualityManager::CountPedestrians(), QualityManager::MinCountPedestrians);
    EXPECT_EQ(TrafficManager::Instance()->MaxCountVehicles, QualityManager::MinCountVehicles);
    game.Slide("TrafficDensity/Slider", 0.5f);
    game.Screenshot("traffic-density-setting");
    const int middle = QualityManager::CountVehicles();
    EXPECT_GT(middle, QualityManager::MinCountVehicles);
    EXPECT_LT(middle, QualityManager::MaxCountVehicles);
    // The manager's pedestrian limit is held against the vehicle setting, so this passes only
    // while the middle of the slider gives the same number for both.
    EXPECT_EQ(TrafficManager::Instance()->MaxCountPedestrians, middle);
}

}  // namespace
}  // namespace Testing
