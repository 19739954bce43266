#include "game/character/player/player.h"
#include "game/core/session/global_contants.h"
#include "game/missions/qwest_profile.h"
#include "game/missions/story/call_controller.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

bool Ringing(GameDriver& game) { return game.Shows("CallerPanel"); }

TEST(Phone, ACallWaitsWhileTheHeroIsDownAndRingsOnceHeIsUp) {
    // Calls come once the story's first quest is done.
    GameDriver game = GameDriver::InCity({}, [] {
        GlobalContants->loadOpenWorldMode = true;
        QwestProfile::SetQwestStatus({{"Tasko", true}});
    });
    CallController& phone = *CallController::Instance();
    game.WaitUntil([&] { return Ringing(game); }, Duration(phone.delay + 5));

    // Down while it rings: the card hides, and the call keeps off the offer however long he thinks.
    game.Hero().Die();
    game.RunFrames(2);
    EXPECT_FALSE(Ringing(game));
    game.Screenshot("phone-down");
    phone.ActiveCallerPanel();
    game.Wait(2s);
    EXPECT_FALSE(Ringing(game));

    ReviveWithAdvert(game);
    game.WaitUntil([&] { return Ringing(game); }, 10s);
    game.Screenshot("phone-up-again");

    // Giving up: nothing rings over the death screen either.
    game.Hero().Die();
    game.Wait(500ms);
    game.Click("GoDie");
    game.Wait(1s);
    phone.ActiveCallerPanel();
    game.RunFrames(2);
    EXPECT_FALSE(Ringing(game));
}

}  // namespace
}  // namespace Testing
