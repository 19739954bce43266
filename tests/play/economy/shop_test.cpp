/*
 * Plays the shop as a customer would, by key and click, and checks the result in the managers
 * behind it: the preview room, the purse, the equipped weapons, the day's sales and the layout
 * beside advert banners. Small helpers turn an item id into the scene paths of its tab and its
 * list entry, and the fixture builds opening, selecting and closing on them. Level and money are
 * set before a purchase, and the shop is closed before the hero is used in the city. Two tests
 * relaunch the game to see what was saved.
 */
#include <gtest/gtest.h>

#include "engine/device/calendar.h"
#include "engine/online/adverts_local.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/camera/camera_manager.h"
#include "game/character/player/player_manager.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/equipment/player_store_profile.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/preview/preview_manager.h"
#include "game/economy/preview/preview_parts.h"
#include "game/economy/shop/sales_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/economy/shop/weapon_dialog_panel.h"
#include "game/services/online/tallyhubcall.h"
#include "play/economy/open_shop.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kRifle = 112;        // "Breakwater", for the main slot
constexpr int kRifleRounds = 202;  // its ammunition
constexpr int kHeroLanding = 508;  // a power for level 2
constexpr int kSuperKick = 503;    // a power that he has from the start
constexpr int kGullCape = 614;     // for level 4 and VIP 1
// Indexes into the hero's WeaponSet.Slots, which the slot dialog reports as SlotIndex too. The
// main slot's 3 also stands in the path "WeaponSlots/Slots/Slot3".
constexpr int kMainSlot = 3, kUniversalSlot = 5;

// These three look their object up on every call, so after a relaunch they give the one of the
// running game. Don't keep their results across a relaunch. The id must be a known one, as the
// result is dereferenced unchecked.
GameItem& Item(int id) { return *ItemsManager::Instance()->GetItem(id); }
WeaponController& Weapons() { return *PlayerManager::Instance()->WeaponController(); }
PreviewManager& Room() { return *PreviewManager::Instance(); }

/// What the shop's list shows for the item, as "Lists/Category/Viewport/Content/Entry".
std::string EntryPath(int id) {
    // An id without an entry throws, which ends the test with a clear message before any click is
    // tried.
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    if (!ShopManager::Instance()->GetShopItem(id, entry, category)) throw std::runtime_error("Not in the shop");
    return fmt::format("Lists/{}/Viewport/Content/{}", category->Host().Name(), entry->Host().Name());
}

// Uses the same category name that EntryPath puts after "Lists/", so the tab that is clicked and
// the list that is searched belong together.
std::string CategoryPath(int id) {
    Ref<ShopItem> entry;
    Ref<ShopCategory> category;
    ShopManager::Instance()->GetShopItem(id, entry, category);
    return "Categories/" + category->Host().Name();
}

// Each test gets its own fixture object, and with it a game newly placed in the city before the
// test body runs.
class Shopping : public ::testing::Test {
protected:
    void OpenShop() { OpenShopByKey(game); }

    // The tab comes first, since the entry can be clicked only in an open list, and the frames
    // between let that list appear. The long wait lets the preview camera arrive: the preview test
    // expects IsMoving() to be false right after this returns.
    void Select(int id) {
        game.Click(CategoryPath(id));
        game.RunFrames();
        game.Click(EntryPath(id));
        game.Wait(1500ms);
    }

    void CloseShop() {
        game.Click("ShopScreen/Close");
        // Returning only when the shop is closed lets a caller go straight on to the city's
        // cameras or the hero's weapons.
        game.WaitUntil([] { return !ShopManager::IsOpen(); }, 2s);
    }

    GameDriver game = GameDriver::InCity();
};

TEST_F(Shopping, ThePreviewRoomTakesTheCitysPlaceAndTheDummyShowsWhatIsSelected) {
    // Compared again at the very end: dressing the dummy must not change what the hero himself
    // wears.
    const auto outfit = PlayerStoreProfile::CurrentLoadout().Skin;
    OpenShop();
    EXPECT_FALSE(CameraManager::Instance()->SorelCamera->Host().IsActive());
    EXPECT_TRUE(Room().ShopObject->IsActive());
    EXPECT_EQ(Room().PreviewCamera->Depth, 2);

    Select(kRifle);
    game.Screenshot("shop-rifle");
    // A reference to the live camera, so its position read after the next selection is the new
    // one, while `before` keeps a copy of the old.
    const Camera& camera = *Room().PreviewCamera;
    EXPECT_FALSE(Room().IsMoving());
    const Ref<Object> model = Room().CurrentPreviewObject();
    ASSERT_TRUE(model);
    const Object& dummy = *Room().PreviewDummy;
    // The rifle is held by the dummy, so its model hangs somewhere under the dummy's object. The
    // animator's number then tells whether the pose fits the thing held.
    EXPECT_TRUE(model->IsWithin(dummy));
    EXPECT_EQ(dummy.Get<Animator>()->GetInteger("AnimationType"), static_cast<int>(PreviewAnimType::Rifle));

    // Across the room to the wardrobe, where the power's pose shows.
    const Vec3 before = camera.Host().Position();
    Select(kHeroLanding);
    // A clear distance is asked for, so that a small shift of the same view does not pass for a
    // move across the room.
    EXPECT_GT(Distance(camera.Host().Position(), before), 3);
    EXPECT_EQ(dummy.Get<Animator>()->GetInteger("AnimationType"), static_cast<int>(PreviewAnimType::SuperLanding));
    game.Screenshot("shop-power");

    // Taken just before the drag, so that only the turn made by the finger counts, and it must
    // exceed 20 degrees.
    const Quat facing = dummy.Rotation();
    game.Drag("Turntable", {300, 0}, 400ms);
    EXPECT_GT(Angle(dummy.Rotation(), facing), 20);
    game.Screenshot("shop-spun");
    // The loop checks nothing itself; it leaves one picture for each shape of window. The last
    // size, 2560 by 1080, stays for the rest of the test.
    for (const Int2& size : {Int2{960, 540}, Int2{1024, 768}, Int2{2560, 1080}}) {
        game.Resize(size);
        game.Wait(300ms);
        game.Screenshot(fmt::format("shop-{}x{}", size.x, size.y));
    }

    CloseShop();
    EXPECT_TRUE(CameraManager::Instance()->SorelCamera->Host().IsActive());
    EXPECT_FALSE(Room().ShopObject->IsActive());
    EXPECT_EQ(PlayerStoreProfile::CurrentLoadout().Skin, outfit);
}

TEST_F(Shopping, ABoughtRifleGoesIntoAChosenSlotAndFiresAndAllIsThereAfterARestart) {
    // Level, money and gems are set before the shop opens, so that neither rank nor purse stands
    // in the way of the two purchases.
    PlayerInfoManager::SetLevel(6);
    PlayerInfoManager::SetMoney(20000);
    PlayerInfoManager::SetGems(30);
    OpenShop();
    Select(kRifle);
    game.Click("BuyPanel/Buy");
    game.RunFrames();
    // The price is asked of the shop and not written as a number, so the check holds whatever the
    // rifle costs today.
    EXPECT_EQ(PlayerInfoManager::Money(), 20000 - ShopManager::ShownPrice(Item(kRifle)));
    ASSERT_TRUE(game.Shows("ShopScreen/Dialogs/WeaponSlots"));
    game.Screenshot("shop-weapon-slots");
    // Gathers the slots whose button can be pressed, in the order of the dialog's helpers. The
    // comparison is by order too, so the main slot has to come before the universal one.
    std::vector<int> offered;
    for (const Ref<DialogSlotHelper>& helper : ShopManager::Instance()->Links.DialogPanelPrefabs[0]->DialogHelpers) {
        if (helper->Button->Interactable) offered.push_back(helper->SlotIndex);
    }
    EXPECT_EQ(offered, (std::vector{kMainSlot, kUniversalSlot}));
    game.Click("WeaponSlots/Slots/Slot3");
    game.RunFrames();
    EXPECT_FALSE(game.Shows("ShopScreen/Dialogs"));
    EXPECT_TRUE(StuffManager::Instance()->AlredyEquiped(Item(kRifle)));
    EXPECT_TRUE(game.Shows("Actions/Equip"));

    // He may own some of these rounds already, so the purchase is measured as a difference: one
    // buy adds one stack of PerStackAmount.
    const int rounds = ShopManager::Instance()->GetBIValue(kRifleRounds, false);
    Select(kRifleRounds);
    game.Click("BuyPanel/Buy");
    game.RunFrames();
    EXPECT_EQ(ShopManager::Instance()->GetBIValue(kRifleRounds, false),
              rounds + Item(kRifleRounds).ShopVariables.PerStackAmount);
    // Noted after both purchases, because this is the sum that the relaunched game has to show.
    const int money = PlayerInfoManager::Money();
    CloseShop();

    Weapons().ChooseSlot(kMainSlot);
    game.Wait(500ms);
    const Ref<RangedWeapon> rifle = Weapons().CurrentWeapon().As<RangedWeapon>();
    ASSERT_TRUE(rifle);
    EXPECT_EQ(rifle->WeaponNameInList, WeaponNameList::M4A1);
    // Only a drop from this count is asked for, not an exact number of shots, which would tie the
    // test to the rifle's rate of fire.
    const int loaded = rifle->AmmoCount();
    game.Hold(Key::MouseLeft, 1s);
    EXPECT_LT(rifle->AmmoCount(), loaded);

    // From here on the rifle fetched above belongs to the earlier run, so the checks below go
    // through Weapons() and Item() again.
    game.Relaunch();
    game.Wait(1s);
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    // Neither purchase may touch the gems, so all 30 must still be there.
    EXPECT_EQ(PlayerInfoManager::Gems(), 30);
    // Checked first, so that an empty slot is reported as such and the comparison of prefabs is
    // not reached.
    ASSERT_FALSE(Weapons().WeaponSlotIsEmpty(kMainSlot));
    EXPECT_EQ(Weapons().WeaponSet.Slots[kMainSlot].WeaponPrefab, Item(kRifle).Get<GameItemWeapon>()->Weapon);
}

TEST_F(Shopping, TodaysSalesStayAfterARestartAndAnItemAboveHisLevelIsBlocked) {
    // Collected in the order of Items(). The list made after the relaunch is compared element by
    // element, so it needs the same order as well as the same ids.
    std::vector<int> onSale;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        if (SalesManager::GetSale(id) > 0) onSale.push_back(id);
    }
    EXPECT_EQ(onSale.size(), 2u);
    for (const int id : onSale)
        EXPECT_TRUE(SalesManager::GetSale(id) == 10 || SalesManager::GetSale(id) == 20 ||
                    SalesManager::GetSale(id) == 30);

    // Plenty of money, so that a missing buy panel can't be put down to the price.
    PlayerInfoManager::SetMoney(50000);
    OpenShop();
    // The panel names each thing that keeps a level 1 player without VIP from the item, and only those.
    const auto needed = [&](std::string_view line) {
        // A cause that isn't shown gives an empty text, so one comparison covers both cases: for
        // the power, "Level" gives "2" and "Vip" gives "", meaning that VIP is no obstacle.
        const std::string path = fmt::format("Info/Blocked/Causes/{}", line);
        return game.Shows(path) ? Scenes::FindObject(path + "/Needed")->Get<Ui::Text>()->Value : "";
    };
    Select(kHeroLanding);
    EXPECT_TRUE(game.Shows("Info/Blocked"));
    EXPECT_FALSE(game.Shows("BuyPanel"));
    EXPECT_EQ(needed("Level"), "2");
    EXPECT_EQ(needed("Vip"), "");
    game.Screenshot("shop-blocked");
    Ref<ShopItem> cape;
    Ref<ShopCategory> clothes;
    ASSERT_TRUE(ShopManager::Instance()->GetShopItem(kGullCape, cape, clothes));
    game.Click("Categories/" + clothes->Host().Name());
    // Selected through the manager and not by a click, so this doesn't depend on where the entry
    // lies in its list.
    ShopManager::Instance()->SelectItem(*cape);
    game.Wait(1500ms);
    EXPECT_FALSE(game.Shows("BuyPanel"));
    EXPECT_EQ(needed("Level"), "4");
    EXPECT_EQ(needed("Vip"), "1");
    EXPECT_TRUE(game.Shows("Info/Blocked/Causes/Vip/Badge"));
    game.Screenshot("shop-blocked-level-and-vip");
    CloseShop();

    game.Relaunch();
    game.Wait(1s);
    std::vector<int> again;
    for (const auto& [id, item] : ItemsManager::Instance()->Items()) {
        if (SalesManager::GetSale(id) > 0) again.push_back(id);
    }
    EXPECT_EQ(again, onSale);
}

/// A rifle on sale today: its entry in the list, the buy panel and the purse all tell the same price.
// A sale keeps its discount all day, but the badge offers it only on what he can still buy: not on the rifle once
// he has it, nor on a power that he has had from the start.
TEST(ShopSales, TheListShowsTheSalePriceAndBuyingTakesExactlyThat) {
    GameDriver game = GameDriver::InCity({}, [] {
        // Dating the stored sales to today's midnight makes them count as today's, so the game
        // keeps these two and doesn't draw its own.
        BaseProfile::StoreValue(Calendar::ToFileTime(Calendar::LocalMidnight(Calendar::Today())), "SalesUpdateTime");
        BaseProfile::StoreValue(OrderedMap<int, int>{{kRifle, 30}, {kSuperKick, 30}}, "CurrentSales");
    });
    // The check for a missing badge means something only if he owns the power, so the test stops
    // here if he doesn't.
    ASSERT_TRUE(ShopManager::Instance()->BoughtAlredy(kSuperKick));
    PlayerInfoManager::SetLevel(6);
    PlayerInfoManager::SetMoney(20000);
    OpenShopByKey(game);
    game.Click(CategoryPath(kSuperKick));
    game.RunFrames();
    // The entry itself must be visible first; in a hidden list the badge would be missing for the
    // wrong reason.
    EXPECT_TRUE(game.Shows(EntryPath(kSuperKick)));
    EXPECT_FALSE(game.Shows(EntryPath(kSuperKick) + "/Sale")) << "a power owned from the start offers a sale";
    game.Screenshot("shop-owned-power-no-sale");
    game.Click(CategoryPath(kRifle));
    game.RunFrames();
    const std::string entry = EntryPath(kRifle);
    // 30 percent off 4000 is 1200, which leaves 2800. The same number is expected in the list, in
    // the buy panel and in what leaves the purse.
    EXPECT_EQ(Scenes::FindObject(entry + "/Price/Amount")->Get<Ui::Text>()->Value, "2800");
    EXPECT_TRUE(game.Shows(entry + "/Sale"));
    EXPECT_EQ(Scenes::FindObject(entry + "/Sale/Label")->Get<Ui::Text>()->Value, "-30%");
    game.Click(entry);
    game.Wait(1500ms);
    EXPECT_EQ(ShopManager::Instance()->Links.Price->Value, "2800");
    game.Screenshot("shop-rifle-on-sale");
    game.Click("BuyPanel/Buy");
    game.RunFrames();
    // The purse must hold 17200.
    EXPECT_EQ(PlayerInfoManager::Money(), 20000 - 2800);
    EXPECT_FALSE(game.Shows(entry + "/Sale")) << "a bought rifle still offers its sale";
}

/// The small advert banners take the top corners; the back button, the categories and the purse stay below them.
TEST(ShopScreen, TheTopBarStaysClearOfTheAdvertBannersAtEveryShape) {
    // This game runs with adverts on, so the card shown at the start has to be waited for and
    // closed before the shop's key is pressed.
    GameDriver game = GameDriver::InCity({.Adverts = true}, [] { *tallyhubcall::adShow = true; });
    game.WaitUntil([] { return Engine::Adverts::Local().OpenCardFormat() == Engine::Adverts::Format::AppOpen; }, 6s);
    game.Click("AdvertCard/Corner/Close");
    game.Wait(500ms);
    game.Press(Key::B);
    game.WaitUntil([] { return ShopManager::IsOpen(); }, 2s);
    // Opening the shop may bring a full-screen advert first.
    if (game.Eventually([&] { return game.Shows("AdvertCard/Corner/Close"); }, 2s))
        game.Click("AdvertCard/Corner/Close");
    // Throws with the path in the message when an object isn't found, so a renamed control is
    // reported by name and no empty reference is followed.
    const auto rectOf = [](std::string_view path) {
        const Ref<Object> found = Scenes::FindObject(path);
        if (!found) throw std::runtime_error(fmt::format("No {}", path));
        return found->Get<Ui::Rectangle>()->ScreenRect();
    };
    // Three shapes, two banners and three controls make 18 comparisons. The wait after each resize
    // lets the layout settle, or the rectangles could still be those of the old shape.
    for (const Int2& size : {Int2{1024, 768}, Int2{1280, 720}, Int2{2520, 1080}}) {
        game.Resize(size);
        game.Wait(300ms);
        game.Screenshot(fmt::format("shop-banners-{}x{}", size.x, size.y));
        for (const char* banner : {"AdvertCanvas/Banner0", "AdvertCanvas/Banner1"}) {
            // A banner that isn't shown would make the overlap checks say nothing, so the test
            // stops instead.
            ASSERT_TRUE(game.Shows(banner)) << banner;
            for (const char* control : {"ShopScreen/Close", "ShopScreen/Categories", "ShopScreen/Purse"})
                EXPECT_FALSE(rectOf(control).Overlaps(rectOf(banner)))
                    << control << " under " << banner << " at " << size.x << "x" << size.y;
        }
    }
}

}  // namespace
}  // namespace Testing
