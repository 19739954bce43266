#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/input/named_input.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/camera/camera_manager.h"
#include "game/camera/input/control_names.h"
#include "game/character/player/player.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/missions/story/call_controller.h"
#include "game/services/triggers/ads_triggers.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// The game's own view, also while the shop shows its room instead.
float ViewHeading() { return Heading(CameraManager::Instance()->SorelCamera->Host().Forward()); }

/// Clicks the button as a player does, the cursor brought to it from wherever it stood, and tells whether the hero's
/// gun was asked to fire or the view turned meanwhile.
bool ClickReachesTheGame(GameDriver& game, std::string_view path) {
    const float heading = ViewHeading();
    bool fired = false;
    game.MoveMouseTo(game.PlaceOf(path));
    game.KeyDown(Key::MouseLeft);
    for (int i = 0; i < 12; ++i) {
        if (i == 5) game.KeyUp(Key::MouseLeft);
        game.RunFrames();
        fired |= NamedInput::IsHeld(ControlNames::FireName);
    }
    const float turned = std::abs(DeltaAngle(heading, ViewHeading()));
    return fired || turned > 1;
}

void CallTheBreak(GameDriver& game) {
    Scenes::Find<AdsTimer>()->CallAd();
    game.RunFrames(2);
    ASSERT_TRUE(game.Shows("AdsCaller/Offer/Card/Close"));
}

// A card that comes up over the city, wherever it stands, frees the cursor: a click on it is the card's, closes it,
// and neither fires the hero's gun nor turns the view. The screens that he opens do the same.
TEST(InterfaceClicks, ACardOverTheCityTakesTheClickThatClosesIt) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1500ms);
    CallTheBreak(game);
    EXPECT_FALSE(Mouse::IsLocked()) << "the card left the cursor locked, so it could not be clicked";
    EXPECT_FALSE(ClickReachesTheGame(game, "AdsCaller/Offer/Card/Close"));
    EXPECT_FALSE(game.Shows("AdsCaller/Offer"));
    game.RunFrames(2);
    EXPECT_TRUE(Mouse::IsLocked()) << "the view did not take the mouse back";

    // The phone's card asks for an answer too.
    CallController::Instance()->CallerPanel->SetActive(true);
    game.RunFrames(2);
    EXPECT_FALSE(Mouse::IsLocked()) << "a ringing call left the cursor locked";
    EXPECT_FALSE(ClickReachesTheGame(game, "CallerPanel/Reject"));
    EXPECT_FALSE(game.Shows("CallerPanel"));
    game.RunFrames(2);
    EXPECT_TRUE(Mouse::IsLocked());

    const std::tuple<Key, const char*, const char*> screens[] = {
        {Key::M, "FullMap", "FullMap/CloseMap"},
        {Key::Escape, "Pause/Card", "Pause/Card/Resume"},
        {Key::J, "QuestList/Card", "QuestList/Card/Header/Back"},
        {Key::Tab, "WeaponPanel/Card", "WeaponPanel/Card/Header/Close"},
        {Key::B, "ShopScreen", "ShopScreen/Close"},
    };
    for (const auto& [key, panel, close] : screens) {
        SCOPED_TRACE(panel);
        game.Press(key);
        game.WaitToShow(panel, 3s);
        EXPECT_FALSE(Mouse::IsLocked());
        EXPECT_FALSE(ClickReachesTheGame(game, close));
        game.Wait(1s);
        EXPECT_FALSE(game.Shows(panel));
        EXPECT_TRUE(Mouse::IsLocked());
    }
}

// While the break is offered the keys still play, and the view stays where the mouse left it: it does not swing
// round behind a hero who walks towards it, as it would for a finger.
TEST(InterfaceClicks, UnderACardTheViewStaysTheMousePlayersOwn) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1500ms);
    CallTheBreak(game);
    const float heading = ViewHeading();
    const Vec3 start = game.Hero().Position();
    game.Hold(Key::S, 2s);
    EXPECT_GT(Distance(game.Hero().Position(), start), 3) << "he walked back";
    EXPECT_LT(std::abs(DeltaAngle(heading, ViewHeading())), 5);
}

// A player who looks about or shoots while the break is offered or the phone rings turns it down first, as the
// driver of every play-through does for him: the look turns the view, and the click is a shot.
TEST(InterfaceClicks, APlayerTurnsTheBreakDownToLookAndToShoot) {
    GameDriver game = GameDriver::InCity();
    game.Wait(1500ms);
    CallTheBreak(game);
    CallController::Instance()->CallerPanel->SetActive(true);
    const float heading = ViewHeading();
    game.MoveMouseBy({300, 0}, 300ms);
    EXPECT_FALSE(game.Shows("AdsCaller/Offer"));
    EXPECT_FALSE(game.Shows("CallerPanel"));
    EXPECT_GT(std::abs(DeltaAngle(heading, ViewHeading())), 20);

    constexpr int kPistol = 108, kSlot = 2;
    WeaponController& weapons = *game.Hero().Get<WeaponController>();
    weapons.EquipWeapon(dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistol)), kSlot, false);
    weapons.ChooseSlot(kSlot);
    game.Wait(2s);
    CallTheBreak(game);
    const RangedWeapon& gun = *weapons.CurrentRangedWeapon();
    const int loaded = gun.AmmoInCartridgeCount();
    game.Press(Key::MouseLeft);
    game.Wait(300ms);
    EXPECT_FALSE(game.Shows("AdsCaller/Offer"));
    EXPECT_EQ(gun.AmmoInCartridgeCount(), loaded - 1);
}

}  // namespace
}  // namespace Testing
