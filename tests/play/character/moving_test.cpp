#include "content/city/layout/places.h"
#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "support/game_driver.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

TEST(Probe, Run) {
    GameDriver game = GameDriver::InCity();
    auto& hero = *PlayerManager::Instance()->Player;
    auto& body = *PlayerManager::Instance()->AnimationController;
    auto trace = [&](const char* what, int n, int every = 12) {
        for (int i = 0; i < n; ++i) {
            game.RunFrames(every);
            const Vec3 p = hero.Position(), v = hero.MainRigidbody()->Velocity();
            fmt::print("{} p({:.2f},{:.2f},{:.2f}) v({:.1f},{:.1f},{:.1f}) st{} g{} {} hp{:.0f}\n", what, p.x, p.y, p.z, v.x, v.y, v.z, int(body.CurAnimState()), body.AnimOnGround(), body.MainAnimator->CurrentState().Name, hero.Health.Current);
        }
        game.Screenshot(what);
    };
    trace("idle", 2, 40);
    game.KeyDown(Key::W); trace("run", 4);
    game.KeyDown(Key::LeftShift); trace("sprint", 3); game.KeyUp(Key::LeftShift);
    game.Press(Key::Space); trace("jump", 5); trace("land", 10); game.KeyUp(Key::W);
    game.MoveMouseBy({150, 120}, 300ms); trace("aim", 1);
    game.Press(Key::Q); trace("rope", 5); trace("rope2", 12);
    game.KeyDown(Key::W); trace("climb", 8, 60); game.KeyUp(Key::W);
    game.Press(Key::Space); trace("off", 4);
    game.Press(Key::F); game.KeyDown(Key::W); trace("fly", 5, 30); game.KeyDown(Key::LeftShift); trace("fast", 4, 20);
}

}  // namespace
}  // namespace Testing
