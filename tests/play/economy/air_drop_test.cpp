/*
 * Follows a supply crate from its timed arrival to the paid offer, and checks the plane that drops
 * crates elsewhere. The first test plays the whole path with real waiting and walking, while the
 * two after it set up the open offer by hand to look only at how it closes. They share one rule:
 * an open offer holds the time scale at 0, and every way of closing it must bring the scale back
 * to 1.
 */
#include <gtest/gtest.h>

#include "game/character/player/player.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/bonuses/air_drop.h"
#include "game/ui/screen/ui_game.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using namespace std::chrono_literals;

// The open world flag is set in the function handed to InCity, not after it returns, as the city
// is already running by then.
GameDriver InOpenWorld() {
    return GameDriver::InCity({}, [] { GlobalContants->loadOpenWorldMode = true; });
}

TEST(AirDrop, ACrateComesDownAheadAfterThirtySecondsAndTouchingItStopsTheGameUntilAnOfferIsTaken) {
    GameDriver game = InOpenWorld();
    const DropMovement& crate = *Scenes::Find<DropMovement>();
    const Object& box = *crate.box;
    EXPECT_FALSE(box.IsActive());
    game.Wait(29s);
    EXPECT_FALSE(box.IsActive());
    // Place and heading are taken just before the crate appears, because its expected spot is
    // worked out from them: 10 units ahead of the hero. Height is checked apart from the ground
    // distance.
    const Vec3 hero = game.Hero().Position();
    const Vec3 ahead = game.Hero().Host().Forward();
    game.WaitUntil([&] { return box.IsActive(); }, 2s);
    EXPECT_NEAR(box.Position().y - hero.y, DropMovement::kSpawnHeight, 0.5f);
    const Vec3 spot = hero + ahead * 10.f;
    EXPECT_NEAR(Distance(Vec2{box.Position().x, box.Position().z}, Vec2{spot.x, spot.z}), 0, 0.5f);
    game.Wait(1s);
    game.Screenshot("crate-coming-down");

    // It settles on the ground under its balloon; the hero walks up to it.
    game.WaitUntil([&] { return box.Position().y < hero.y + 0.5f; }, 12s);
    game.Screenshot("crate-landed");
    game.KeyDown(Key::W);
    // Eventually reports the result instead of ending the test, so the key is let go before the
    // assertion can return early.
    const bool stopped = game.Eventually([] { return Time::Scale() == 0; }, 5s);
    game.KeyUp(Key::W);
    ASSERT_TRUE(stopped);
    game.RunFrames(10);
    EXPECT_TRUE(game.Shows("DropReward"));
    game.Screenshot("crate-offer");

    OpenAdverts(game);
    const int money = PlayerInfoManager::Money();
    game.Click("DropReward/Card/Offers/FreeCoins");
    // Time runs again as soon as the offer is taken, before the advert is watched; the 100 coins
    // come after it.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(game.Shows("DropReward"));
    WatchAdvert(game);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 100);
    EXPECT_FALSE(GlobalContants->cashPickUp);
    game.Screenshot("crate-paid");
    const Vec3 before = game.Hero().Position();
    game.Hold(Key::W, 1s);
    EXPECT_GT(Distance(game.Hero().Position(), before), 1) << "play goes on";
}

TEST(AirDrop, LeavingTheCratesZoneClosesItsOfferAndGivesTheGameBack) {
    GameDriver game = InOpenWorld();
    game.Wait(1s);
    // Closing a panel that was never opened must do no harm, so this comes before the panel is
    // shown.
    DropRewardPanel::Close();
    UIGame::Instance()->dropRewardPanel->SetActive(true);
    Time::SetScale(0);
    DropRewardPanel::Close();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(UIGame::Instance()->dropRewardPanel->IsActive());
}

TEST(AirDrop, EscLeavesTheCrateRatherThanPausing) {
    GameDriver game = InOpenWorld();
    game.Wait(1s);
    // Panel and stopped time are set together, as touching a crate would leave them. Escape must
    // then close the offer without also opening the pause menu.
    UIGame::Instance()->dropRewardPanel->SetActive(true);
    Time::SetScale(0);
    game.RunFrames(2);
    game.Press(Key::Escape);
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("DropReward"));
    EXPECT_FALSE(game.Shows("Pause/Card/Resume"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST(AirDrop, ThePlaneFliesItsLinesAndDropsNearThePlayer) {
    GameDriver game = InOpenWorld();
    PlaneDropManager& drops = *Scenes::Find<PlaneDropManager>();
    ASSERT_EQ(drops.spawnPoints.size(), 4u);
    const Vec3 start = drops.airplane->Position();
    game.Wait(2s);
    // More than 60 units in two seconds means the plane averages over 30 a second.
    EXPECT_GT(Distance(drops.airplane->Position(), start), 60);
    game.Wait(19s);
    // The hero starts by one drop point, which the crate is sent to.
    ASSERT_TRUE(drops.dropPrefab->target);
    EXPECT_LT(Distance(drops.dropPrefab->target->Position(), game.Hero().Position()), PlaneDropManager::kNearPlayer);
    game.Screenshot("plane-drop");
}

}  // namespace
}  // namespace Testing
