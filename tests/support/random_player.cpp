#include "support/random_player.h"

#include "game/character/player/player_manager.h"

namespace Testing {
namespace {

constexpr float kShore = 440;
constexpr std::pair<Key, float> kOdds[] = {
    {Key::W, 0.7f},     {Key::A, 0.15f},         {Key::D, 0.15f}, {Key::S, 0.08f},
    {Key::Space, 0.3f}, {Key::LeftShift, 0.2f},  {Key::Q, 0.3f},  {Key::F, 0.08f},
    {Key::C, 0.05f},    {Key::MouseLeft, 0.15f}, {Key::X, 0.1f},  {Key::E, 0.05f},
};
constexpr Vec3 kStreet{0, 1, -150};

}  // namespace

void RandomPlayer::Play() {
    // A panel that has stopped the game is left, or the rest of the run would stand still.
    if (Time::Scale() == 0) LeaveHeldPanel();
    for (const auto& [key, chance] : kOdds) dice.Chance(chance) ? game.KeyDown(key) : game.KeyUp(key);
    // Now and then a look at a screen: the map, the weapons, the shop.
    if (dice.Chance(0.02f)) {
        constexpr Key kScreens[] = {Key::M, Key::Tab, Key::B};
        game.Press(dice.Pick(kScreens));
        game.Wait(Duration(dice.Range(0.3f, 2.0f)));
        game.Press(Key::Escape);
    }
    game.MoveMouseBy(dice.InsideUnitCircle() * 250.0f, Duration(dice.Range(0.1f, 1.5f)));
    if (habits.Travels && dice.Chance(0.005f)) return Travel();

    Game::Player& hero = *Game::PlayerManager::Instance()->Player;
    const Vec3 place = Game::PlayerManager::Instance()->PlayerAsTarget()->Position();
    if (Length(XZ(place)) > kShore && hero.IsLive()) hero.Host().SetPosition(kStreet);
}

void RandomPlayer::LeaveHeldPanel() {
    // The offer to get up again and the reward's card take no Esc: he picks one of their buttons.
    if (game.Shows("Revive/Card/GoDie"))
        return game.Touch(dice.Chance(0.5f) ? "Revive/Card/Revive" : "Revive/Card/GoDie");
    if (game.Shows("MissionComplete/Card/Close")) return game.Touch("MissionComplete/Card/Close");
    game.Press(Key::Escape);
}

void RandomPlayer::LetGo() {
    for (const auto& [key, chance] : kOdds) game.KeyUp(key);
    game.RunFrames();
}

void RandomPlayer::ToTheMenu() {
    LetGo();
    // A call or a screen may be in the way: each is left as in play, and then Esc pauses.
    for (int tries = 0; tries < 10 && !game.Shows("Pause/Card/MainMenu"); ++tries) {
        if (game.Shows("Skip"))
            game.Touch("Skip");
        else
            LeaveHeldPanel();
        game.Wait(1s);
    }
    if (!game.Eventually([&] { return game.Shows("Pause/Card/MainMenu"); }, 20s)) {
        game.Screenshot("random-play-no-pause");
        throw std::runtime_error("no way to the pause panel");
    }
    game.Wait(400ms);
    game.Click("MainMenu");
    game.WaitToShow("Yes");
    game.Click("Yes");
    game.WaitToShow("Home", 30s);
}

void RandomPlayer::Travel() {
    ToTheMenu();
    game.Click("OpenWorld");
    game.WaitToShow("Canvas/Game", 30s);
}

}  // namespace Testing
