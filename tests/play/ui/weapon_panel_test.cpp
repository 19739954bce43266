/*
 * Works the weapon slots in three places: the panel opened by key, the shop's slot dialog and the
 * sign in the street that offers a weapon. Slots come in three states here, filled, empty and
 * locked, and the tests compare their icons, tints and readiness to be clicked. The panel tests
 * drive the real screen with keys and clicks, while the dialog is put together by hand and its
 * methods are called directly. Gems are set just before they are needed, so that the same slot can
 * be tried with too few and with enough.
 */
#include "content/templates/vehicles/cars.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/weapon_dialog_panel.h"
#include "game/ui/screen/universal_yes_no_panel.h"
#include "game/ui/weapons/show_different_weapon.h"
#include "game/ui/weapons/ui_weapon_helper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kPistol = 108;
// These are places in the weapon set as well as the numbers in the names of the panel's slots.
constexpr int kSidearm = 2, kHeavy = 4;

class WeaponPanel : public HeroScene {
protected:
    // The slot is looked up by name at each call, so the answers are as fresh as the scene. The
    // slot must exist, since the result is followed without a check.
    UIWeaponHelper& Slot(int index) { return *Scenes::FindObject(fmt::format("Slot{}", index))->Get<UIWeaponHelper>(); }
    bool Clickable(int index) { return Slot(index).Button->Interactable; }
    const Ui::Sprite& Icon(int index) { return Slot(index).WeaponIcon->Sprite; }

    void Open() {
        game.Press(Key::Tab);
        game.Wait(300ms);
    }

    // Built after the base class, whose hero it needs.
    WeaponController& weapons = *hero.Get<WeaponController>();
};

TEST_F(WeaponPanel, TheKeyPausesTheGameOnTheSlotsAndAPickResumesWithThatWeapon) {
    const auto& pistol = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistol));
    weapons.EquipWeapon(pistol, kSidearm, false);
    Open();
    EXPECT_TRUE(game.Shows("WeaponPanel"));
    EXPECT_EQ(Time::Scale(), 0);
    // Slot 0 is compared with the weapon he already carries there, the sidearm slot with the image
    // on the item's own weapon, as it was equipped just above.
    EXPECT_EQ(Icon(0), weapons.WeaponSet.Slots[0].WeaponInstance->image);
    EXPECT_EQ(Icon(kSidearm), pistol.Weapon.Get<Weapon>()->image);
    EXPECT_FALSE(game.Shows("Slot2/Empty"));
    EXPECT_TRUE(game.Shows("Slot3/Empty"));
    // An empty slot has nothing to pick, so it takes no click. The locked one has no weapon either
    // but does take one, since a click there leads to buying it.
    EXPECT_FALSE(Clickable(3));
    EXPECT_EQ(Icon(kHeavy), ShopManager::Instance()->ShopIcons.LockedSlotSprite);
    EXPECT_TRUE(Clickable(kHeavy));
    game.Screenshot("weapon-panel-16x9");
    for (const Int2& size : {Int2{1024, 768}, Int2{2560, 1080}}) {
        game.Resize(size);
        game.Wait(200ms);
        game.Screenshot(fmt::format("weapon-panel-{}x{}", size.x, size.y));
        game.PlaceOf("Slot0");
        game.PlaceOf("Slot5");
        game.PlaceOf("WeaponPanel/Card/Header/Close");
    }
    // Back to the starting size, so that the clicks that follow do not depend on the last shape
    // tried.
    game.Resize({1280, 720});
    game.Wait(200ms);

    game.Click("Slot2");
    EXPECT_FALSE(game.Shows("WeaponPanel"));
    EXPECT_EQ(Time::Scale(), 1);
    // The game runs again after the pick, and the change of weapon is given half a second to
    // finish.
    game.Wait(500ms);
    EXPECT_EQ(weapons.CurrentWeapon(), weapons.WeaponSet.Slots[kSidearm].WeaponInstance);
    game.Screenshot("weapon-panel-picked");

    Open();
    // Closing without a pick must end the pause just as a pick does.
    game.Press(Key::Escape);
    EXPECT_FALSE(game.Shows("WeaponPanel"));
    EXPECT_EQ(Time::Scale(), 1);
}

// A slot still to be bought holds nothing to take up: it must not stand out brighter than the empty slots beside it,
// though it still answers the pointer.
TEST_F(WeaponPanel, ALockedSlotRestsAsDimAsTheEmptyOnesAndLightsUnderThePointer) {
    const auto& pistol = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistol));
    weapons.EquipWeapon(pistol, kSidearm, false);
    Open();
    // Reads the look the button has at that moment, so the same call gives the resting tint before
    // the pointer moves and the lit one after.
    const auto tint = [&](int index) { return Slot(index).Button->CurrentLook().Tint; };
    constexpr int kMain = 3, kSpare = 5;
    ASSERT_TRUE(Slot(kHeavy).SlotIsLocked());
    ASSERT_TRUE(Slot(kSpare).SlotIsLocked());
    for (const int locked : {kHeavy, kSpare}) {
        // At rest a locked slot may be dimmer than the empty one but not brighter. The 0.001
        // allows for rounding.
        EXPECT_LE(tint(locked).a, tint(kMain).a + 1e-3f) << "slot " << locked;
        EXPECT_LE(tint(locked).r, tint(kMain).r + 1e-3f) << "slot " << locked;
        EXPECT_TRUE(Clickable(locked));
    }
    // The filled slot must stand out clearly. Without this check, a panel with every slot equally
    // dim would pass.
    EXPECT_GT(tint(kSidearm).a, tint(kHeavy).a + 0.3f);
    game.Screenshot("weapon-panel-locked-rest");

    game.MoveMouseTo(game.PlaceOf(fmt::format("Slot{}", kHeavy)));
    // Gives the button time to change its look. The other locked slot is then checked to have
    // stayed dim, so the light belongs to the pointer and not to locked slots as a whole.
    game.Wait(300ms);
    EXPECT_GT(tint(kHeavy).a, tint(kMain).a + 0.3f);
    EXPECT_LE(tint(kSpare).a, tint(kMain).a + 1e-3f);
}

TEST_F(WeaponPanel, ALockedSlotIsBoughtWithGemsAndThenStandsEmpty) {
    Open();
    // He has too few gems at first, so the same click that later brings an offer brings just a
    // message.
    game.Click("Slot4");
    game.Wait(300ms);
    // Too dear: a message with only the button that closes it.
    EXPECT_FALSE(game.Shows("Dialog/Card/Answers/Yes"));
    EXPECT_TRUE(game.Shows("Dialog/Card/Answers/No"));
    game.Screenshot("weapon-slot-too-dear");
    game.Click("Dialog/Card/Answers/No");

    PlayerInfoManager::SetGems(100);
    game.Click("Slot4");
    game.Wait(300ms);
    game.Screenshot("weapon-slot-offer");
    game.Click("Dialog/Card/Answers/Yes");
    game.Wait(300ms);
    // 100 before and 60 after: the slot cost 40 and was paid for once.
    EXPECT_EQ(PlayerInfoManager::Gems(), 60);
    EXPECT_FALSE(Slot(kHeavy).SlotIsLocked());
    // Bought, the slot turns into an ordinary empty one: it shows the empty icon and no longer
    // takes clicks, because there is nothing left to buy and nothing yet to pick.
    EXPECT_EQ(Icon(kHeavy), Slot(kHeavy).EmptySlotIcon);
    EXPECT_FALSE(Clickable(kHeavy));
    EXPECT_TRUE(game.Shows("WeaponPanel"));
}

TEST_F(WeaponPanel, ItDoesNotOpenWhileHeDrives) {
    const Template taxi = Content::CarTemplate(Content::CarKind::Taxi);
    PoolManager::Instance()->GetFromPool<DrivableVehicle>(taxi, street + Vec3{-3, 0.1f, 1});
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    // Getting in takes time, so the key is not tried until he counts as being in the vehicle.
    // Pressed earlier, it might find him still on foot.
    game.WaitUntil([&] { return PlayerInteractionsManager::Instance()->inVehicle; }, 5s);
    Open();
    EXPECT_FALSE(game.Shows("WeaponPanel"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(WeaponPanel, TheShopsSlotDialogOffersOnlyFittingSlotsAndAsksToBuyALockedOne) {
    constexpr int kRifle = 112, kMain = 3, kUniversal = 5;
    Object& root = Scenes::Current().Add("Dialog Panel");
    WeaponDialogPanel& dialog = root.Add<WeaponDialogPanel>();
    // One helper is made for each slot of the weapon set, in the same order. The checks below rely
    // on it, as they use slot numbers to index DialogHelpers.
    for (int i = 0; i < std::ssize(weapons.WeaponSet.Slots); ++i) {
        Object& button = root.AddChild(fmt::format("DialogSlot{}", i));
        auto& helper = button.Add<DialogWeaponSlotHelper>();
        helper.SlotIndex = i;
        helper.DialogPanel = dialog;
        helper.isWeapons = true;
        helper.Button = button.Add<Ui::Button>();
        helper.ButtonIcon = button.Add<Ui::Image>();
        helper.ItemIcon = button.AddChild("Item").Add<Ui::Image>();
        dialog.DialogHelpers.emplace_back(helper);
    }
    dialog.UpdatePanel(ItemsManager::Instance()->GetItem(kRifle));
    std::vector<bool> open;
    for (const Ref<DialogSlotHelper>& helper : dialog.DialogHelpers) open.push_back(helper->Button->Interactable);
    // Of the six slots the rifle fits 3 and 5. Slot 4 is closed because the rifle does not belong
    // there, whereas 5 is locked too but stays open to a click, marked as one to buy first.
    EXPECT_THAT(open, ::testing::ElementsAre(false, false, false, true, false, true));
    EXPECT_TRUE(dialog.DialogHelpers[kUniversal]->BuyFirst);
    EXPECT_EQ(dialog.DialogHelpers[kUniversal]->ItemIcon->Sprite, ShopManager::Instance()->ShopIcons.LockedSlotSprite);
    EXPECT_FALSE(dialog.DialogHelpers[kMain]->ItemIcon->Host().IsActiveSelf());

    // With enough gems the click on the locked slot asks a question with a Yes, not the message
    // for a purse too small.
    PlayerInfoManager::SetGems(100);
    dialog.DialogHelpers[kUniversal]->OnClick();
    game.RunFrames();
    EXPECT_TRUE(game.Shows("Dialog/Card/Answers/Yes"));
    // The question is refused, so the rifle is still without a slot when the free one is clicked.
    // That click equips it at once and closes the dialog.
    UniversalYesNoPanel::Instance()->NoClick();
    dialog.DialogHelpers[kMain]->OnClick();
    EXPECT_EQ(weapons.WeaponSet.Slots[kMain].WeaponPrefab,
              ItemsManager::Instance()->GetItem(kRifle)->Get<GameItemWeapon>()->Weapon);
    EXPECT_FALSE(root.IsActiveSelf());
}

TEST(WeaponOffer, StandingAtTheSignPutsItsWeaponOnOfferUntilHeLeaves) {
    GameDriver game = GameDriver::InCity();
    const Object& sign = *Scenes::FindObject("WeaponOffer");
    const Ref<GameItem> offered = sign.GetInChildren<ShowDifferentWeapon>()->OfferedItem();
    // The rest compares against this item, so it must be there and be a weapon, or an empty offer
    // could match an empty one.
    ASSERT_TRUE(dynamic_cast<GameItemWeapon*>(offered.Get()));
    game.PlaceHero(sign.Position() + sign.Rotation() * Vec3{0, 0, -6}, sign.EulerAngles().y);
    game.Wait(1s);
    EXPECT_FALSE(GlobalContants->item);
    // He goes from 6 away to about 1.1 from the sign and then back to 4. The offer has to appear
    // at the near spot and be gone at both of the others.
    game.PlaceHero(sign.Position() + sign.Rotation() * Vec3{0.8f, 0, -0.8f}, sign.EulerAngles().y);
    game.Wait(500ms);
    EXPECT_EQ(GlobalContants->item, offered);
    game.PlaceHero(sign.Position() + sign.Rotation() * Vec3{0, 0, -4}, sign.EulerAngles().y);
    game.Wait(1s);
    game.Screenshot("weapon-offer-sign");
    EXPECT_FALSE(GlobalContants->item);
}

}  // namespace
}  // namespace Testing
