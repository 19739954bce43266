#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/core/session/global_contants.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// The sign's countdown leaves him his keys: walking off, at any shape of window, is how he turns the offer down.
TEST(OfferWalkAway, HeWalksAwayFromAWeaponSignWhileItCountsDownAndNoAdvertComes) {
    GameDriver game = GameDriver::InCity();
    OpenAdverts(game);
    const Object& sign = *Scenes::FindObject("WeaponOffer");
    for (const Int2 size : {Int2{1024, 768}, Int2{1280, 720}, Int2{1680, 720}}) {
        SCOPED_TRACE(size.x);
        game.Resize(size);
        game.PlaceHero(sign.Position() + sign.Rotation() * Vec3{0.8f, 0, -0.8f}, sign.EulerAngles().y);
        game.Wait(500ms);
        ASSERT_TRUE(game.Shows("PickUpOffer"));
        ASSERT_TRUE(GlobalContants->gunPickUp);
        if (size.x == 1280) game.Screenshot("weapon-offer-counting-down");
        const Vec3 before = game.Hero().Host().Position();
        game.Hold(Key::S, 1500ms);
        EXPECT_GT(Distance(before, game.Hero().Host().Position()), 2.0f);
        EXPECT_FALSE(game.Shows("PickUpOffer"));
        EXPECT_FALSE(GlobalContants->gunPickUp);
    }
    // Past the end of the countdown that he walked away from.
    game.Wait(4s);
    EXPECT_FALSE(game.Shows("AdvertCard"));
}

}  // namespace
}  // namespace Testing
