#include "engine/scene/scenes.h"
#include "game/character/player/player_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/random_player.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

constexpr float kBelowEverything = -15;

bool IsSound(Vec3 place) { return std::isfinite(place.x + place.y + place.z) && place.y > kBelowEverything; }

/// Everyone who moves: nobody under the ground, nobody at a position that is not a number.
void ExpectEveryoneSound() {
    for (const Ref<BaseNPC>& npc : Scenes::FindAll<BaseNPC>()) {
        EXPECT_TRUE(IsSound(npc->Host().Position()))
            << npc->Host().Name() << " at " << testing::PrintToString(npc->Host().Position());
    }
    for (const Ref<DrivableVehicle>& vehicle : Scenes::FindAll<DrivableVehicle>()) {
        EXPECT_TRUE(IsSound(vehicle->Host().Position()))
            << vehicle->Host().Name() << " at " << testing::PrintToString(vehicle->Host().Position());
    }
}

/// Five minutes of game time in the everyday run; `scripts/long` asks for an hour.
float PlaySeconds() {
    const char* const seconds = std::getenv("HARBORLIGHT_PLAY_SECONDS");
    return seconds ? std::strtof(seconds, nullptr) : 300;
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, LogsNoErrorAndLeavesNobodyUnderTheGroundOrStuck) {
    const float kSeconds = PlaySeconds();
    constexpr int kStuckPlays = 40;  // twenty seconds of a stopped game that Esc does not leave
    GameDriver game = GameDriver::InCity({.Seed = static_cast<std::uint64_t>(GetParam())});
    // The hero fights, falls and dies; now and then he goes to the menu and comes back.
    RandomPlayer player(game, GetParam(), {.Travels = true});
    Bounds visited;
    int stopped = 0;
    for (int play = 1; Time::RealNow() < kSeconds; ++play) {
        player.Play();
        const Vec3 place = PlayerManager::Instance()->PlayerAsTarget()->Position();
        visited.Include(place);
        ASSERT_TRUE(IsSound(place)) << testing::PrintToString(place) << " after " << Time::RealNow() << " s";
        stopped = Time::Scale() == 0 ? stopped + 1 : 0;
        if (stopped == kStuckPlays - 1) game.Screenshot(fmt::format("random-play-{}-stuck", GetParam()));
        ASSERT_LT(stopped, kStuckPlays) << "a screen with no way out, after " << Time::RealNow() << " s";
        if (play % 20 == 0) ExpectEveryoneSound();
    }
    EXPECT_GT(Length(visited.Size()), 100);
    EXPECT_EQ(game.Log().Count("exceed maximum object count"), 0);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 4));

}  // namespace
}  // namespace Testing
