#include "engine/math/random.h"
#include "game/character/player/player_manager.h"
#include "support/game_driver.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

/// Holds a few keys at random while the mouse wanders. A panel that has stopped the game is left with Esc, as a
/// player would, or the rest of the run would stand still.
void Flail(GameDriver& game, Random& dice) {
    if (Time::Scale() == 0) game.Press(Key::Escape);
    constexpr std::pair<Key, float> kOdds[] = {
        {Key::W, 0.7f},     {Key::A, 0.15f},         {Key::D, 0.15f}, {Key::S, 0.08f},
        {Key::Space, 0.3f}, {Key::LeftShift, 0.2f},  {Key::Q, 0.3f},  {Key::F, 0.08f},
        {Key::C, 0.05f},    {Key::MouseLeft, 0.15f}, {Key::X, 0.1f},  {Key::E, 0.05f},
    };
    for (const auto& [key, chance] : kOdds) dice.Chance(chance) ? game.KeyDown(key) : game.KeyUp(key);
    game.MoveMouseBy(dice.InsideUnitCircle() * 250.0f, Duration(dice.Range(0.1f, 1.5f)));
}

class RandomPlay : public testing::TestWithParam<int> {};

TEST_P(RandomPlay, LogsNoErrorAndKeepsTheHeroAboveTheSeaBed) {
    constexpr float kSeconds = 300, kBelowEverything = -15, kShore = 440;
    GameDriver game = GameDriver::InCity({.Seed = static_cast<std::uint64_t>(GetParam())});
    Random dice(GetParam());
    Player& hero = *PlayerManager::Instance()->Player;
    hero.Immortal = true;
    Bounds visited;
    while (Time::RealNow() < kSeconds) {
        Flail(game, dice);
        const Vec3 place = PlayerManager::Instance()->PlayerAsTarget()->Position();
        visited.Include(place);
        ASSERT_GT(place.y, kBelowEverything) << testing::PrintToString(place) << " after " << Time::RealNow() << " s";
        if (Length(XZ(place)) > kShore && hero.IsLive()) hero.Host().SetPosition({0, 1, -150});
    }
    EXPECT_GT(Length(visited.Size()), 100);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, testing::Range(1, 4));

}  // namespace
}  // namespace Testing
