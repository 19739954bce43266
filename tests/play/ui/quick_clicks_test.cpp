/*
 * Sends presses so short that both halves arrive between two frames, and checks that the game
 * neither loses nor doubles them. One helper taps a key, and another first moves the mouse to a
 * control and taps its left button. The tests repeat this at several frame rates, with a new game
 * for each, because a slow frame leaves more room for such a press to vanish.
 */
#include <gtest/gtest.h>

#include "game/character/player/player.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// A touchpad tap or a quick click: the press and its release both reach the window before the next frame.
void Tap(GameDriver& game, Key key) {
    // No frame may run between these two calls. The three frames afterwards give the game time to
    // act on the tap.
    game.KeyDown(key);
    game.KeyUp(key);
    game.RunFrames(3);
}

void TapOn(GameDriver& game, std::string_view path) {
    game.MoveMouseTo(game.PlaceOf(path));
    Tap(game, Key::MouseLeft);
}

TEST(QuickClicks, APressAndReleaseBetweenTwoFramesWorkTheMenusAtAnyFrameRate) {
    for (const float fps : {60.f, 25.f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", fps));
        // The rate becomes a frame length: 60 gives about 16.7 ms and 25 gives 40 ms.
        GameDriver game = GameDriver::InCity({.FrameSeconds = 1 / fps});
        game.Wait(1s);
        Tap(game, Key::Escape);
        game.WaitToShow("Pause/Card/MainMenu");
        TapOn(game, "Pause/Card/MainMenu");
        game.WaitToShow("Yes");
        TapOn(game, "No");
        game.Wait(500ms);
        EXPECT_FALSE(game.Shows("Yes"));
        // Opening the question a second time shows that the earlier tap on No left the menu
        // working.
        TapOn(game, "Pause/Card/MainMenu");
        game.WaitToShow("Yes");
    }
}

TEST(QuickClicks, APressAndReleaseBetweenTwoFramesFiresTheGunOnce) {
    for (const float fps : {60.f, 25.f, 10.f}) {
        SCOPED_TRACE(fmt::format("{} frames a second", fps));
        GameDriver game = GameDriver::InCity({.FrameSeconds = 1 / fps});
        WeaponController& weapons = *game.Hero().Get<WeaponController>();
        const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(108));
        weapons.EquipWeapon(item, 2, false);
        weapons.ChooseSlot(2);
        game.Wait(2s);
        const RangedWeapon& pistol = *weapons.CurrentRangedWeapon();
        for (int click = 1; click <= 3; ++click) {
            // Read anew for each click, so every click must cost exactly one round. From 12, say,
            // the first must leave 11: still 12 means a lost click, 10 a doubled one.
            const int loaded = pistol.AmmoInCartridgeCount();
            Tap(game, Key::MouseLeft);
            game.Wait(600ms);
            EXPECT_EQ(pistol.AmmoInCartridgeCount(), loaded - 1) << "click " << click;
        }
    }
}

}  // namespace
}  // namespace Testing
