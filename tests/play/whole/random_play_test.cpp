#include "game/character/player/player_manager.h"
#include "support/random_player.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, LogsNoErrorAndKeepsTheHeroAboveTheSeaBed) {
    constexpr float kSeconds = 300, kBelowEverything = -15;
    GameDriver game = GameDriver::InCity({.Seed = static_cast<std::uint64_t>(GetParam())});
    RandomPlayer player(game, GetParam());
    PlayerManager::Instance()->Player->Immortal = true;
    Bounds visited;
    while (Time::RealNow() < kSeconds) {
        player.Play();
        const Vec3 place = PlayerManager::Instance()->PlayerAsTarget()->Position();
        visited.Include(place);
        ASSERT_GT(place.y, kBelowEverything) << testing::PrintToString(place) << " after " << Time::RealNow() << " s";
    }
    EXPECT_GT(Length(visited.Size()), 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 4));

}  // namespace
}  // namespace Testing
