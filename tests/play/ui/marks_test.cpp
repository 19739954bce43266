/*
 * Tests the marks that lead the player: the quest mark over a target in the world, the marks added
 * by type, and the rings in the shop. A target is moved around the hero or the camera, a few
 * frames run, and the mark's place is read back as a share of the screen. In the shop the
 * highlights are followed click by click, from category to item to buy button.
 */
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/economy/shop/shop_manager.h"
#include "game/ui/marks/ui_highlights_manager.h"
#include "game/ui/marks/ui_mark_manager.h"
#include "game/ui/marks/ui_mark_view.h"
#include "game/ui/screen/universal_yes_no_panel.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

// Every case begins with a block ahead of the hero as the target of the active quest mark.
class Marks : public HeroScene {
protected:
    // Uses members declared further down, which is fine because all of them are initialised before
    // a constructor's body runs.
    Marks() {
        StandAt(street);
        marks.SetTargetStaticMark(target);
        marks.ActivateStaticMark(true);
    }

    // Looks the view up on each call and dereferences it at once, so the static mark must exist
    // and be a UIMarkView.
    UIMarkView& quest() { return *marks.m_StaticMark.mark.As<UIMarkView>(); }
    /// Where the mark stands, in shares of the screen.
    Vec2 Spot(const UIMarkViewBase& view) {
        const Rect pixels = camera.PixelRect();
        const Vec3 at = view.Host().Position();
        // The mark's position is in pixels and the result runs from 0 to 1: x = 960 in a view 1280
        // pixels wide from 0 gives 0.75. A small y is near the bottom.
        return {(at.x - pixels.x) / pixels.width, (at.y - pixels.y) / pixels.height};
    }
    std::string Label() { return quest().m_DistanceLabel->Value; }

    UIMarkManager& marks = *UIMarkManager::Instance();
    Object& target = AddBlock({0, 0, 57.6f}, Vec3(1));
};

TEST_F(Marks, TheQuestMarkStandsOverItsTargetAndTellsTheWholeMetres) {
    game.Wait(300ms);
    game.Screenshot("marks-quest-ahead");
    EXPECT_FALSE(quest().IsHidden());
    // The cast cuts the fraction off, so a distance of 57.6 has to read "57 M" and not 58.
    EXPECT_EQ(Label(), fmt::format("{} M", static_cast<int>(Distance(hero.Position(), target.Position()))));
    const Vec3 onScreen = camera.WorldToViewport(target.Position());
    EXPECT_NEAR(Distance(Spot(quest()), Vec2{onScreen.x, onScreen.y}), 0, 0.01f);

    // Within its three metres it hides, and shows again from further off.
    target.SetPosition(hero.Position() + Vec3{0, 0, 2});
    game.RunFrames(2);
    EXPECT_TRUE(quest().IsHidden());
    target.SetPosition(hero.Position() + Vec3{0, 0, 10});
    game.RunFrames(2);
    EXPECT_FALSE(quest().IsHidden());

    // The target is ten metres off and the mark was just visible, so only the dialog can be what
    // hides it.
    UniversalYesNoPanel::Instance()->DisplayOffer("Hold on", [] {});
    game.RunFrames(3);
    EXPECT_TRUE(quest().IsHidden());
}

TEST_F(Marks, OffScreenOrBehindTheMarkKeepsToTheBorder) {
    // Far to the right and far to the left: on the side's border, a tenth in.
    for (const float side : {1.0f, -1.0f}) {
        // 200 to the side and 20 ahead is about 84 degrees off the view's axis: in front of the
        // camera, yet outside the picture.
        target.SetPosition(camera.Host().Position() + camera.Host().Right() * side * 200.0f +
                           camera.Host().Forward() * 20.0f);
        game.RunFrames(2);
        EXPECT_NEAR(Spot(quest()).x, side > 0 ? 0.9f : 0.1f, 0.01f) << side;
    }
    // Straight behind the camera there is no side: it points down, from the bottom at the middle, or from above
    // the power buttons that stand there.
    const Vec3 behind = camera.Host().Position() - camera.Host().Forward() * 30.0f;
    target.SetPosition(behind);
    game.RunFrames(1);
    EXPECT_NEAR(Spot(quest()).x, 0.5f, 0.02f);
    EXPECT_GE(Spot(quest()).y, 0.1f - 0.01f);
    EXPECT_LT(Spot(quest()).y, 0.3f);
    // Place alone gives the plain spot on the border, 0.1 from the bottom. The shown mark may
    // stand higher than that, up to 0.3, because it makes way for the controls.
    EXPECT_NEAR(UIMarkManager::Place(camera, behind, behind).x, 0.5f, 0.05f);
    EXPECT_NEAR(UIMarkManager::Place(camera, behind, behind).y, 0.1f, 0.01f);
    game.Screenshot("marks-quest-behind");
}

/// The pixels that an object and everything shown below it take up.
Rect Footprint(const Object& object) {
    // The object itself must have a rectangle, since its own is the start that the children's are
    // joined to.
    Rect around = object.Get<Ui::Rectangle>()->ScreenRect();
    for (const Ref<Object>& child : object.Children()) {
        // A child that is inactive or has no rectangle is left out together with everything below
        // it.
        if (!child->IsActive() || !child->Get<Ui::Rectangle>()) continue;
        const Rect part = Footprint(*child);
        // The joined rectangle reaches from the smaller corner to the larger one: x from 10 to 50
        // and from 40 to 90 become 10 to 90.
        around = Rect::Between(glm::min(around.Min(), part.Min()), glm::max(around.Max(), part.Max()));
    }
    return around;
}

TEST_F(Marks, OnTheBorderTheQuestMarkAndItsDistanceKeepOffTheControlsAndPanelsAndStillPointTheWay) {
    // What a thumb or an eye is on: the walking controls with their key caps, and the corner panels.
    constexpr const char* kInUse[] = {"Walking/MoveStick/Base",
                                      "Walking/AimPad/Base",
                                      "Walking/Jump",
                                      "Walking/Sprint",
                                      "Walking/Crouch",
                                      "Walking/ShootRope",
                                      "Walking/Fly",
                                      "Walking/SuperKick",
                                      "Walking/SuperSlap",
                                      "Character/Laser",
                                      "Character/Flame",
                                      "Character/Webthrow",
                                      "Character/Ballonthrow",
                                      "Character/Bubblethrow",
                                      "Game/MiniMap",
                                      "Game/Purse",
                                      "Game/PauseButton",
                                      "Game/Status"};
    // Metres from the camera: right, up and forward. Behind, beside, and off each corner.
    const Vec3 kWays[] = {{0, 0, -30},     {-20, 0, -30},  {20, 0, -30},   {200, 0, 20},  {-200, 0, 20},
                          {-100, -60, 20}, {100, -60, 20}, {-100, 80, 20}, {100, 80, 20}, {-30, -80, 20}};
    const Object& view = quest().Host();
    // Goes through all the ways for the current screen shape. The label and the touch flag only
    // name failures and screenshots; resizing and touching are up to the caller.
    const auto check = [&](const std::string& shape, bool byTouch) {
        const Rect screen = camera.PixelRect();
        for (const Vec3 way : kWays) {
            const Object& eye = camera.Host();
            // The offset is laid along the camera's own axes and worked out afresh each time, so
            // it stays right if the camera has moved or turned.
            target.SetPosition(eye.Position() + eye.Right() * way.x + eye.Up() * way.y + eye.Forward() * way.z);
            game.RunFrames(2);
            const std::string where = fmt::format("{} {} {}{}", shape, way.x, way.y, byTouch ? " by touch" : "");
            // A failure here leaves this lambda only, and the caller goes on with the next shape.
            ASSERT_FALSE(quest().IsHidden()) << where;
            // Still pointing the target's way, as the arrow over his head does, on the border or in from it.
            const Vec2 spot = Spot(quest());
            // Where the mark would be pinned with no controls in the way, used as the direction to
            // compare with.
            const Vec3 pinned =
                UIMarkManager::Place(camera, target.Position() + marks.m_StaticMark.offset, target.Position());
            // Shares are turned into pixels before normalising, or wide screens would bend the
            // angle. At 2560x1080 the share offset (0.4, 0.4) is 1024 by 432 pixels, which is
            // about 23 degrees and not 45.
            const auto bearing = [&](Vec2 share) {
                return Normalized((share - Vec2{0.5f, 0.5f}) * Vec2{screen.width, screen.height});
            };
            // Rounding can push the dot product slightly past 1, where acos has no result, so it
            // is clamped first.
            const float turn =
                std::acos(std::clamp(Dot(bearing(spot), bearing({pinned.x, pinned.y})), -1.0f, 1.0f)) * kRadToDeg;
            // Twice the largest turn is allowed, plus one degree for rounding.
            EXPECT_LE(turn, 2 * UIMarkManager::kMostTurn + 1) << where;
            // The mark may move in from the border but not out over it: a tenth from each edge,
            // with a little slack.
            const bool inside = spot.x >= 0.1f - 0.005f && spot.x <= 0.9f + 0.005f && spot.y >= 0.1f - 0.005f &&
                                spot.y <= 0.9f + 0.005f;
            EXPECT_TRUE(inside) << where;
            const Rect mark = Footprint(view);
            // Cutting a rectangle by the screen leaves it unchanged only if it lies wholly inside.
            EXPECT_EQ(mark.Intersection(screen), mark) << where;
            for (const char* control : kInUse) {
                // Not found is not shown.
                const Ref<Object> found = Scenes::FindObject(control);
                if (found && found->IsActive()) {
                    EXPECT_FALSE(mark.Overlaps(Footprint(*found))) << control << " at " << where;
                }
            }
            // Pictures are taken of three ways only: straight behind, low on the left and high on
            // the left.
            if (way == kWays[0] || way == kWays[5] || way == kWays[7]) {
                game.Screenshot(fmt::format("marks-border-{}-{}-{}{}", way.x, way.y, shape, byTouch ? "-touch" : ""));
            }
        }
    };
    for (const Int2 size : {Int2{1024, 768}, Int2{1280, 720}, Int2{2560, 1080}}) {
        game.Resize(size);
        game.Wait(300ms);
        check(fmt::format("{}x{}", size.x, size.y), false);
    }
    // A thumb on the stick.
    const Vec2 stick = Footprint(*Scenes::FindObject("Walking/MoveStick/Base")).Center();
    game.TouchDown(0, stick);
    game.RunFrames(2);
    // Pushed 30 pixels up and held there through the whole check, so the touch layout stays in use
    // until the finger is lifted.
    game.TouchMove(0, stick + Vec2{0, 30});
    game.RunFrames(2);
    check("2560x1080", true);
    game.TouchUp(0, stick + Vec2{0, 30});
}

TEST_F(Marks, DynamicMarksComeAndGoByType) {
    const MarkContainer kill = marks.AddDinamicMark(target, "Kill");
    game.RunFrames(2);
    EXPECT_FALSE(kill.mark->IsHidden());
    // The colour must be the one that the marks data holds for this type.
    EXPECT_EQ(kill.mark->IconColor(), marks.m_MarksData.GetMarkByType("Kill").color);
    game.Screenshot("marks-kill");
    // An inactive target only hides its mark. The mark itself lives on until it is removed below.
    target.SetActive(false);
    game.RunFrames(1);
    EXPECT_TRUE(kill.mark->IsHidden());

    // A reference of its own, kept to see that removing the mark destroys the view and does not
    // merely drop it from the list.
    const Ref<UIMarkViewBase> view = kill.mark;
    marks.RemoveDinamicMarks(kill);
    game.RunFrames(2);
    EXPECT_FALSE(view);
    EXPECT_EQ(marks.DinamicMarkCount(), 0);
    // A type without an entry is refused with an exception.
    EXPECT_THROW(marks.AddDinamicMark(target, "Nothing"), std::out_of_range);
}

TEST_F(Marks, TheShopsRingsLeadToTheItemAndThenToItsBuyButton) {
    constexpr int kPistol = 108;
    UIHighlightsManager& rings = *UIHighlightsManager::Instance();
    ShopManager& shop = *ShopManager::Instance();
    const Ref<GameItem> pistol = ItemsManager::Instance()->GetItem(kPistol);
    PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, 1000);
    game.Press(Key::B);
    game.Wait(500ms);
    rings.SetTargetItem(pistol);
    // Both the category and the entry must be found, as everything below dereferences them.
    ASSERT_TRUE(rings.m_TargetShopCategory && rings.m_TargetShopItem);
    for (const Ref<ShopCategory>& category : shop.GetShopCategores()) {
        // A category without an item counts as None, so it is expected to be hidden unless it is
        // the target's own.
        const ItemsTypes kind = category->GameItem ? category->GameItem->Type : ItemsTypes::None;
        const bool offered =
            kind == ItemsTypes::Bonus || kind == ItemsTypes::Money || category == rings.m_TargetShopCategory;
        // The object's own flag is compared, which does not depend on whether its parents are
        // active.
        EXPECT_EQ(category->Host().IsActiveSelf(), offered);
    }

    const auto clickOn = [&](const ShopElement& element) {
        game.ClickAt(element.Host().Get<Ui::Rectangle>()->ScreenRect().Center());
        game.Wait(300ms);
    };
    game.RunFrames(2);
    // The shop may already stand on the right category. Then there is no ring to look for at this
    // step and no click is needed.
    if (shop.activeCategory != rings.m_TargetShopCategory) {
        EXPECT_TRUE(rings.m_DinamicHighLights->IsActive());
        const Rect category = rings.m_TargetShopCategory->Host().Get<Ui::Rectangle>()->ScreenRect();
        // The ring has to be centred on the category, with only rounding allowed.
        EXPECT_LT(Distance(Vec2(rings.m_DinamicHighLights->Position()), category.Center()), 0.01f);
        game.Screenshot("shop-ring-category");
        clickOn(*rings.m_TargetShopCategory);
    }
    ASSERT_EQ(shop.activeCategory, rings.m_TargetShopCategory);
    // The same holds for the entry: if it is already selected, the ring has nothing left to lead
    // to.
    if (shop.currentItem != rings.m_TargetShopItem) {
        EXPECT_TRUE(rings.m_DinamicHighLights->IsActive());
        game.Screenshot("shop-ring-entry");
        clickOn(*rings.m_TargetShopItem);
    }
    game.RunFrames(2);
    // Once the item is selected, the moving ring goes and the buy button's highlight takes over.
    EXPECT_FALSE(rings.m_DinamicHighLights->IsActive());
    EXPECT_TRUE(rings.m_BuyShopButton->IsActiveSelf());
    game.Screenshot("shop-ring-buy");

    // An empty reference ends the guidance, which must also bring back the categories hidden
    // before.
    rings.SetTargetItem({});
    game.RunFrames(2);
    EXPECT_FALSE(rings.m_BuyShopButton->IsActiveSelf());
    for (const Ref<ShopCategory>& category : shop.GetShopCategores()) EXPECT_TRUE(category->Host().IsActiveSelf());
}

}  // namespace
}  // namespace Testing
