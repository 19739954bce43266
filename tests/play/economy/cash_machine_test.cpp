/*
 * Takes the hero through one cash machine: drilling, collecting, and coming back to find nothing
 * left. The on-screen prompts and the machine's own state are checked side by side, and each stage
 * must finish before the next prompt can appear.
 */
#include <gtest/gtest.h>

#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/pickups/pickup_places.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TEST(CashMachine, TheHeroDrillsItOpenInAboutTenSecondsAndTakesItsCashOnce) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    const ATMLoot& machine = *Scenes::Find<ATMLoot>();
    const Object& root = machine.Host();
    // Before it and a little aside, facing it, so that the camera behind him sees it too.
    const Vec3 aside = root.Position() + root.Forward() * 2.2f + root.Right() * 1.1f;
    // The vector from the hero's spot to the machine gives the heading that faces it.
    game.PlaceHero(aside, Heading(root.Position() - aside));
    game.Wait(500ms);
    ASSERT_TRUE(game.Shows("CashMachine/Drill"));
    game.Screenshot("cash-machine");
    const int money = PlayerInfoManager::Money();

    game.Press(Key::E);
    EXPECT_FALSE(game.Shows("CashMachine/Drill"));
    ASSERT_TRUE(game.Shows("CashMachine/Drilling"));
    EXPECT_TRUE(machine.DrillParticle->IsActive());
    game.Wait(5s);
    EXPECT_TRUE(machine.IsDrilling());
    // Half full after five seconds means about ten in all. The wait below allows seven more, so
    // drilling must end within roughly twelve seconds.
    EXPECT_NEAR(machine.ImageSlider->FillAmount, 0.5f, 0.1f);
    game.Screenshot("cash-machine-drilling");
    game.WaitUntil([&] { return !machine.IsDrilling(); }, 7s);
    EXPECT_FALSE(game.Shows("CashMachine/Drilling"));
    EXPECT_TRUE(machine.AtmCash->IsActive());
    game.Screenshot("cash-machine-open");
    ASSERT_TRUE(game.Shows("CashMachine/Collect"));
    game.Touch("CashMachine/Collect");
    // Collecting pays 500 at once and hides the cash.
    EXPECT_EQ(PlayerInfoManager::Money(), money + 500);
    EXPECT_FALSE(machine.AtmCash->IsActive());

    // Drilled and emptied, it offers nothing when he comes back.
    game.PlaceHero(root.Position() + root.Forward() * 12.0f);
    game.Wait(500ms);
    game.PlaceHero(root.Position() + root.Forward() * 1.6f, Heading(-root.Forward()));
    game.Wait(500ms);
    EXPECT_FALSE(game.Shows("CashMachine/Drill") || game.Shows("CashMachine/Collect"));
}

}  // namespace
}  // namespace Testing
