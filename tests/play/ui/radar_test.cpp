/*
 * Sets people around the hero and checks what the corner map makes of them: who gets a marker,
 * where it sits and how strongly it shows. The fixture follows the path from a person to his
 * current controller, from there to the marker beneath it and on to its image, and turns places on
 * screen into offsets from the map's middle. World x and z are compared with screen x and y. A
 * last test turns the hero and looks for the heading notch on the rim.
 */
#include "content/templates/people/npcs.h"
#include "engine/ui/image.h"
#include "engine/ui/rectangle.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/ui/map/hunter_marker.h"
#include "game/ui/map/map_canvas_controller.h"
#include "game/ui/map/map_marker.h"
#include "game/ui/map/mini_map.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;
using Type = BaseNPC::NPCControllerType;

/// The hero on the empty street, and people put about him.
class Hunters : public HeroScene {
protected:
    // The offset is added along the world's axes and does not turn with the hero. The controller
    // is changed after the person leaves the pool, and the marker is later looked for under that
    // controller.
    BaseNPC& Put(NpcKind kind, Vec3 offset, Type controller) {
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), hero.Position() + offset);
        BaseNPC& root = *npc.Get<BaseNPC>();
        root.ChangeController(controller);
        return root;
    }
    static Ref<SmartHumanoidController> Brain(const BaseNPC& npc) {
        return npc.CurrentControllerAs<SmartHumanoidController>();
    }
    static Ref<MapMarker> MapMarkerOf(const BaseNPC& npc) {
        const Ref<BaseControllerNPC> brain = npc.CurrentController();
        // A person may have no controller at the moment, and then there is no marker to look for.
        // The callers below pass the empty result on.
        return brain ? brain->Host().GetInChildren<MapMarker>() : nullptr;
    }
    static Ref<Ui::Image> MarkerOf(const BaseNPC& npc) {
        const Ref<MapMarker> marker = MapMarkerOf(npc);
        return marker ? marker->markerImage : nullptr;
    }
    // False also when there is no controller or no marker, so it can be asked about anybody, even
    // a walker who never had one.
    static bool OnRadar(const BaseNPC& npc) {
        const Ref<Ui::Image> image = MarkerOf(npc);
        return image && image->Host().IsActive();
    }
    /// Pixels from the middle of the corner map to the marker.
    Vec2 FromMiddle(const BaseNPC& npc) {
        // Unlike OnRadar this takes the marker for granted, so ask it just about people who have
        // one.
        const Vec3 at = MarkerOf(npc)->Host().Position();
        return Vec2(at) - window.ScreenRect().Center();
    }
    /// Pixels a metre on the corner map.
    float Scale() { return window.ScreenRect().width / (2 * MiniMap::Instance()->MiniMapOrthographicSize); }

    // Member initializers run after the base class is built, so the scene of HeroScene has to hold
    // the window by then.
    Ui::Rectangle& window = *Scenes::FindObject("Game/MiniMap/Window")->Get<Ui::Rectangle>();
};

TEST_F(Hunters, TheCornerMapShowsWhoHuntsTheHeroWhereHeIsAndThoseBeyondItOnItsRimFainter) {
    StandAt(street);
    const Ref<MapCanvasController> radar = MapCanvasController::Instance();
    ASSERT_TRUE(radar);
    EXPECT_EQ(radar->playerTransform, Ref<Object>(hero.Host()));

    BaseNPC& walker = Put(NpcKind::Tourist, {16, 0, -12}, Type::Simple);
    // The tough stands about 17 m away and the far one about 178 m, one for each side of the map's
    // reach. Just the far one is handed the hero as a target here.
    BaseNPC& tough = Put(NpcKind::BrickyardsTough, {10, 0, 14}, Type::Smart);
    BaseNPC& far = Put(NpcKind::RustsideTough, {-110, 0, 140}, Type::Smart);
    far.CurrentControllerAs<SmartHumanoidController>()->AddPersonalTarget(&hero);
    // One who runs from him has him for his foe too, but is no danger to him.
    BaseNPC& scared = Put(NpcKind::Clerk, {-12, 0, 10}, Type::Smart);
    scared.CurrentControllerAs<SmartHumanoidController>()->AddPersonalTarget(&hero);
    // The two hunters are waited for first. By then the radar is at work, so the missing markers
    // of the others are not just late.
    game.WaitUntil([&] { return OnRadar(tough) && OnRadar(far); }, 5s);
    game.WaitUntil([&] { return Brain(scared)->CurrentActionState() == ActionState::RunOut; }, 2s);
    game.Screenshot("radar-hunters");
    EXPECT_FALSE(OnRadar(walker));
    EXPECT_FALSE(OnRadar(scared));

    // Within the map's reach he stands on the map where he is; beyond it, on the rim in his direction.
    const Vec3 near = tough.Position() - hero.Position();
    // With 2 pixels a metre, someone 10 m east and 14 m north belongs 20 pixels right of the
    // middle and 28 above it.
    EXPECT_THAT(Vec3(FromMiddle(tough), 0), IsNear(Vec3(near.x, near.z, 0) * Scale(), 2.0f));
    EXPECT_EQ(MarkerOf(tough)->RenderAlpha(), 1);
    const Vec3 away = far.Position() - hero.Position();
    const Vec2 onRim = FromMiddle(far);
    EXPECT_NEAR(Angle(onRim, Vec2(away.x, away.z)), 0, 1);
    const float pixelsPerUnit = window.ScreenRect().width / (2 * radar->innerMapRadius);
    // The marker's middle stays half its size inside the rim, so that the whole marker fits. A
    // radius of 50 and a size of 10 would put it at 45 units, which are then turned into pixels.
    EXPECT_NEAR(Length(onRim), (radar->innerMapRadius - MapMarkerOf(far)->markerSize / 2) * pixelsPerUnit, 2);
    EXPECT_LT(MarkerOf(far)->RenderAlpha(), 0.8f);
    EXPECT_GE(MarkerOf(far)->RenderAlpha(), radar->minimalOpacity);

    // Put away, he leaves the radar.
    const Ref<Ui::Image> gone = MarkerOf(tough);
    PoolManager::Instance()->ReturnToPool(tough.Host());
    game.RunFrames(2);
    EXPECT_FALSE(gone->Host().IsActive());
}

TEST_F(Hunters, TheHeadingNotchOnTheRimTurnsWithTheHero) {
    StandAt(street, 90);
    game.Wait(300ms);
    const Ref<MapCanvasController> radar = MapCanvasController::Instance();
    // Headings grow clockwise while the z angle on screen grows anticlockwise, so facing 90 shows
    // as 360 - 90 = 270.
    EXPECT_NEAR(radar->mapArrow->Host().LocalEulerAngles().z, 270, 2);
    const Rect notch =
        Scenes::FindObject("Game/MiniMap/Window/Radar/HeadingArrow/Notch")->Get<Ui::Rectangle>()->ScreenRect();
    // East of the middle, on the rim.
    EXPECT_GT(notch.Center().x - window.ScreenRect().Center().x, window.ScreenRect().width * 0.4f);
    EXPECT_NEAR(notch.Center().y, window.ScreenRect().Center().y, 2);
}

}  // namespace
}  // namespace Testing
