/*
 * Looks at the same controls under several window shapes and checks by their rectangles that they
 * stay on screen and apart. Some tests start a new game for each shape, others resize a running
 * one, which also tries whether the layout follows a change. The tutorial tests share a helper
 * that walks the hero to the lesson where the shop's button is lifted onto a layer of its own.
 * Screenshots are taken along the way, named by the shape.
 */
#include "engine/online/adverts_local.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rectangle.h"
#include "game/core/session/global_contants.h"
#include "game/missions/tutorial/tutorial_script.h"
#include "game/services/network/advela_ads_manager.h"
#include "game/services/online/tallyhubcall.h"
#include "support/adverts.h"
#include "support/game_driver.h"

// What stands together on the screen stays apart, at the narrowest, the commonest and the widest shape.

namespace Testing {
namespace {

using namespace Game;

// Width to height these are about 1.33, 1.78 and 2.37. The tests below pick some by index, so the
// order matters.
constexpr Int2 kShapes[] = {{1024, 768}, {1280, 720}, {2560, 1080}};

Rect RectOf(std::string_view path) {
    const Ref<Object> found = Scenes::FindObject(path);
    // Throws with the path in the message, so that a renamed control is told apart from a
    // misplaced one and no empty reference is followed.
    if (!found) throw std::runtime_error(fmt::format("No {}", path));
    return found->Get<Ui::Rectangle>()->ScreenRect();
}

std::string Shape(Int2 size) { return fmt::format("{}x{}", size.x, size.y); }

/// A lesson at its first lifted control, the shop's button.
GameDriver AtTheShopLesson(Int2 size) {
    GameDriver game = GameDriver::InCity({.ScreenSize = size}, [] { GlobalContants->loadTutorial = true; });
    game.Wait(1s);
    tutorialScript& script = *Scenes::FindAll<tutorialScript>().front();
    const Vec3 point = Scenes::FindObject("CheckPoint")->Position();
    // He starts 12 short of the check point, facing it, and walks in by key, since reaching it is
    // what moves the lesson on to step 1.
    game.PlaceHero(point - kForward * 12.0f, 0);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return script.Step() == 1; }, 6s);
    // Let go as soon as the step is reached, or he would walk on during the waits below.
    game.KeyUp(Key::W);
    game.WaitUntil([&] { return game.Shows("Tutorial Layer/Active Controls/ShopButton"); }, 2s);
    game.Wait(300ms);
    return game;
}

TEST(ScreenShapes, TheTutorialsShopHintStandsClearOfThePurseAndTheStars) {
    for (const Int2 size : kShapes) {
        GameDriver game = AtTheShopLesson(size);
        game.Screenshot("tutorial-shop-hint-" + Shape(size));
        const Rect pill = RectOf("ShopButton/TutorialHint(Clone)/Pill");
        // Cutting the pill to the screen changes nothing only if it lies wholly inside. One
        // reaching from x = -10 to 90 would come back as 0 to 90 and fail.
        EXPECT_EQ(pill.Intersection(Rect::Between({0, 0}, Vec2(size))), pill) << Shape(size);
        // Touching counts too.
        for (const char* neighbour : {"Game/Purse", "Game/Wanted", "ShopButton", "Walking/LookPad/Guide"})
            EXPECT_FALSE(pill.Expanded(2).Overlaps(RectOf(neighbour))) << neighbour << " at " << Shape(size);
    }
}

TEST(ScreenShapes, AWindowResizedMidLessonKeepsTheLiftedControlOverItsPlace) {
    GameDriver game = AtTheShopLesson(kShapes[1]);
    // The last size has the proportions of the starting 1280x720 at three quarters of the scale,
    // so it tries a change of size after two changes of shape.
    for (const Int2 size : {kShapes[0], kShapes[2], Int2{960, 540}}) {
        game.Resize(size);
        game.Wait(300ms);
        game.Screenshot("tutorial-resized-" + Shape(size));
        const Rect lifted = RectOf("Tutorial Layer/Active Controls/ShopButton");
        // The button was lifted out of the game's layout, and its place there still moves with the
        // window. The two middles must stay within 2 pixels of each other.
        EXPECT_LT(Distance(lifted.Center(), RectOf("Game/ShopButton Place").Center()), 2) << Shape(size);
        EXPECT_EQ(lifted.Intersection(Rect::Between({0, 0}, Vec2(size))), lifted) << Shape(size);
        // Still there to be pressed.
        EXPECT_TRUE(game.Shows("Tutorial Layer/Active Controls/ShopButton")) << Shape(size);
    }
}

TEST(ScreenShapes, TheWeaponOfferCardLeavesTheLookGuideInSight) {
    GameDriver game = GameDriver::InCity();
    const Object& sign = *Scenes::FindObject("WeaponOffer");
    // The offset is turned with the sign, so he stands in the same spot before it whichever way it
    // faces.
    game.PlaceHero(sign.Position() + sign.Rotation() * Vec3{0.8f, 0, -0.8f}, sign.EulerAngles().y);
    game.WaitUntil([&] { return game.Shows("PickUpOffer/Card"); }, 3s);
    for (const Int2 size : kShapes) {
        game.Resize(size);
        game.Wait(300ms);
        game.Screenshot("weapon-offer-and-guide-" + Shape(size));
        ASSERT_TRUE(game.Shows("Walking/LookPad/Guide"));
        const Rect card = RectOf("PickUpOffer/Card");
        for (const char* neighbour : {"Walking/LookPad/Guide", "Game/Purse", "MiniMap"})
            EXPECT_FALSE(card.Overlaps(RectOf(neighbour))) << neighbour << " at " << Shape(size);
    }
}

TEST(ScreenShapes, AFullScreenAdvertHidesTheBannersAndShowsItsCloseAtEveryShape) {
    GameDriver game = GameDriver::InCity({.Adverts = true}, [] { *tallyhubcall::adShow = true; });
    // An advert card opens at the start and has to be closed first. The banner is then checked to
    // be showing, as the state that the later card must hide and give back.
    game.WaitUntil([] { return Adverts::Local().OpenCardFormat() == Adverts::Format::AppOpen; }, 6s);
    game.Click("AdvertCard/Corner/Close");
    game.Wait(500ms);
    const Ref<Object> banner = Scenes::FindObject("AdvertCanvas/Banner0");
    ASSERT_TRUE(banner && banner->IsActive());

    OpenAdverts(game);
    AdvelaAdsManager::Instance()->ShowRewardedVideo([] {});
    game.WaitUntil([] { return Adverts::Local().IsCardOpen(); }, 3s);
    EXPECT_FALSE(banner->IsActive());
    game.Wait(3500ms);
    for (const Int2 size : kShapes) {
        // The card stays open through the resizes. Three frames let the layout settle, and a
        // banner brought back by the new size would be caught here.
        game.Resize(size);
        game.RunFrames(3);
        game.Screenshot("advert-card-" + Shape(size));
        EXPECT_FALSE(banner->IsActive()) << Shape(size);
        // Esc does not close a card: its X must always be there to be clicked.
        EXPECT_TRUE(game.Shows("AdvertCard/Corner/Close")) << Shape(size);
    }
    game.Click("AdvertCard/Corner/Close");
    game.RunFrames(2);
    EXPECT_FALSE(Adverts::Local().IsCardOpen());
    EXPECT_TRUE(banner->IsActive());
}

}  // namespace
}  // namespace Testing
