/*
 * Checks that cars' night lamps burn only at night and only with somebody driving. The helpers
 * gather the `NightLamps` objects under a car and sort the active cars into driven and parked, and
 * the tests then compare each car's lamps with the mode the city was started in. Traffic takes
 * time to appear, so the lists are gathered only after a wait.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/session/global_contants.h"
#include "game/population/drivers/traffic_driver.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Game::TrafficDriver;

/// Its night lamps, wherever its model keeps them.
std::vector<Ref<Object>> NightLampsOf(const Object& root) {
    std::vector<Ref<Object>> found;
    for (const Ref<Object>& child : root.Children()) {
        if (child->Name() == "NightLamps") found.push_back(child);
        // Searches the whole tree below the root, at any depth. Objects that are switched off have
        // to be among the children too, since `LampsLit` tells lit from dark by that very state.
        std::ranges::copy(NightLampsOf(*child), std::back_inserter(found));
    }
    return found;
}

bool LampsLit(const DrivableVehicle& car) {
    // One active group is enough. A car without any such lamps counts as dark.
    return std::ranges::any_of(NightLampsOf(car.Host()), [](const Ref<Object>& lamps) { return lamps->IsActive(); });
}

/// The cars on the streets with somebody at the wheel, and those that stand parked.
std::pair<std::vector<Ref<DrivableVehicle>>, std::vector<Ref<DrivableVehicle>>> DrivenAndParked() {
    std::vector<Ref<DrivableVehicle>> driven, parked;
    for (const Ref<DrivableVehicle>& car : Scenes::FindAll<DrivableVehicle>()) {
        // Leaves out cars that are switched off, and models without lamps, which would look dark
        // at any hour.
        if (!car->Host().IsActive() || NightLampsOf(car->Host()).empty()) continue;
        (car->Host().GetInChildren<TrafficDriver>() ? driven : parked).push_back(car);
    }
    return {driven, parked};
}

/// Until the traffic has put some cars on the streets.
std::pair<std::vector<Ref<DrivableVehicle>>, std::vector<Ref<DrivableVehicle>>> WaitForTraffic(GameDriver& game) {
    // Counts driven cars only. The lists are gathered anew after the extra half second, as cars
    // may have come or gone meanwhile, so callers still check that they aren't empty.
    game.WaitUntil([] { return DrivenAndParked().first.size() >= 3; }, 20s);
    game.Wait(500ms);
    return DrivenAndParked();
}

TEST(NightLamps, AtNightTheTrafficLightsTheRoadWhileParkedCarsStayDark) {
    GameDriver game = GameDriver::InCity({}, [] { GlobalContants->mode = "night"; });
    QualityManager::SetCountVehicles(10);
    const auto [driven, parked] = WaitForTraffic(game);
    // Loops over empty lists would pass without checking a thing, and `front()` below needs at
    // least one driven car.
    ASSERT_FALSE(driven.empty());
    ASSERT_FALSE(parked.empty());
    for (const Ref<DrivableVehicle>& car : driven) EXPECT_TRUE(LampsLit(*car)) << car->Host().Name();
    for (const Ref<DrivableVehicle>& car : parked) EXPECT_FALSE(LampsLit(*car)) << car->Host().Name();

    // Seen from the pavement ahead of one.
    const Object& car = driven.front()->Host();
    // 14 ahead and 4 to the side, turned half round from the car's heading so that he looks back
    // at it. Few frames follow, so the car is still ahead of him in the picture.
    game.PlaceHero(car.Position() + car.Forward() * 14.0f + car.Right() * 4.0f, car.EulerAngles().y + 180);
    game.RunFrames(3);
    game.Screenshot("night-lamps-oncoming");
}

TEST(NightLamps, HisOwnCarLightsUpAtNightAndGoesDarkWhenHeLeavesIt) {
    GameDriver game = GameDriver::InCity({}, [] { GlobalContants->mode = "night"; });
    const Content::Place& square = Content::PlaceNamed("Garage Forecourt");
    game.PlaceHero(square.Position, square.Heading);
    game.Wait(1s);
    // Beside him and facing the same way, close enough for the button to get in to appear.
    PoolManager::Instance()->GetFromPool<DrivableVehicle>(Content::CarTemplate(Content::CarKind::Taxi),
                                                          game.Hero().Position() + game.Hero().Host().Right() * 2.8f,
                                                          game.Hero().Rotation());
    game.Wait(1s);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 8s);
    // Read only once he is aboard. The reference is kept so that the same car can be checked after
    // he has left it.
    DrivableVehicle& car = *PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    game.Wait(2s);
    // Taking a new kind of car may bring an achievement's panel, which holds the game until closed.
    if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");
    EXPECT_TRUE(LampsLit(car));
    game.Screenshot("night-lamps-own-car");
    game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([] { return !PlayerInteractionsManager::Instance()->IsDrivingAVehicle(); }, 6s);
    game.Wait(2s);
    EXPECT_FALSE(LampsLit(car));
}

TEST(NightLamps, ByDayNoCarHasThem) {
    GameDriver game = GameDriver::InCity();
    // Only cars that do carry `NightLamps` get into these lists, so what is checked is that the
    // lamps are off, not that they are missing. The parked cars aren't looked at here.
    const auto [driven, parked] = WaitForTraffic(game);
    ASSERT_FALSE(driven.empty());
    for (const Ref<DrivableVehicle>& car : driven) EXPECT_FALSE(LampsLit(*car)) << car->Host().Name();
}

}  // namespace
}  // namespace Testing
