/*
 * Tests the map in its two forms, the small one in the corner and the full one opened by a key.
 * Both are one MiniMap whose Size changes with the form and the zoom, and whose host object moves
 * with the hero or his car. The cases turn city points into pixels, click or touch there, and
 * compare the waypoint, the marks and the drawn colours with what the same geometry predicts.
 */
#include "content/art/palette.h"
#include "content/screens/hud/mini_map.h"
#include "content/templates/vehicles/cars.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "engine/ui/rectangle.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/roads/road_point.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

// Drops the height. The map's host, the hero and the marks may stand at different heights, and
// only the distance on the ground counts here.
Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

class Map : public HeroScene {
protected:
    // The base class is constructed first, so its scene is already set up when the instance is
    // fetched.
    MiniMap& map = *MiniMap::Instance();

    /// The pixel at which the full map shows a point of the city.
    Vec2 PixelOf(Vec3 point) {
        const Rect shown = Scenes::FindObject("FullMap/Map")->Get<Ui::Rectangle>()->ScreenRect();
        const Vec2 fromCamera = Ground(point) - Ground(map.Host().Position());
        // Size is half the ground shown from edge to edge, hence the factor 2. With a Size of 100
        // and a map 500 pixels wide, a point 50 units east of the map's position lies 50 / 200 *
        // 500 = 125 pixels right of the centre. As Size changes with the zoom, a pixel has to be
        // worked out anew after each zoom.
        return shown.Center() + fromCamera / (2 * map.Size()) * shown.Size();
    }
    /// Where a tap on that point puts the waypoint: on the nearest road or sidewalk point.
    static Vec3 Snapped(Vec3 point) {
        const TrafficManager& traffic = *TrafficManager::Instance();
        return MiniMap::SnapToTraffic(point, traffic.FindClosestRoadPointFullSearch(point)->Point,
                                      traffic.FindClosestPedestrianPointFullSearch(point)->Point);
    }
};

TEST_F(Map, TheCornerMapFollowsTheHeroAndTurnsHisIconAndTheViewCone) {
    StandAt(street, 90);
    game.Wait(500ms);
    EXPECT_NEAR(Distance(Ground(map.Host().Position()), Ground(hero.Position())), 0, 0.5f);
    // Headings turn clockwise while the icon's z angle turns counterclockwise, so a heading of 90
    // reads as 360 - 90 = 270.
    EXPECT_NEAR(map.PlayerIcon->Host().LocalEulerAngles().z, 270, 2);
    EXPECT_EQ(map.Size(), map.MiniMapOrthographicSize);
    game.Screenshot("map-corner-16x9");
    for (const Int2& size : {Int2{960, 540}, Int2{1024, 768}, Int2{2560, 1080}, Int2{3840, 2160}}) {
        game.Resize(size);
        game.Wait(200ms);
        game.Screenshot(fmt::format("map-corner-{}x{}", size.x, size.y));
        const Rect corner = Scenes::FindObject("Game/MiniMap")->Get<Ui::Rectangle>()->ScreenRect();
        const Rect status = Scenes::FindObject("Game/Status")->Get<Ui::Rectangle>()->ScreenRect();
        // At every shape the corner map must end before the status panel begins and must not hang
        // below the screen's lower edge.
        EXPECT_LE(corner.x + corner.width, status.x) << size.x << "x" << size.y;
        EXPECT_GE(corner.y, 0);
    }
}

TEST_F(Map, ItFollowsTheCarHeDrivesAndHimAgainOnceHeIsOut) {
    StandAt(street);
    const Template taxi = Content::CarTemplate(Content::CarKind::Taxi);
    DrivableVehicle& car = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(taxi, street + Vec3{-3, 0.1f, 1});
    // The button appears once the car can be entered, so the key is pressed only then. Being in
    // the vehicle is waited for separately, as getting in takes time.
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return PlayerInteractionsManager::Instance()->inVehicle; }, 5s);
    EXPECT_EQ(map.Target, Ref<Object>(car.Host()));
    // Driving makes the check meaningful: a map left at the place where he got in would now be too
    // far away.
    game.Hold(Key::W, 2s);
    EXPECT_NEAR(Distance(Ground(map.Host().Position()), Ground(car.Position())), 0, 0.5f);
    game.Screenshot("map-corner-driving");

    // S works against the drive and the pause lets the car settle before he gets out.
    game.Hold(Key::S, 1s);
    game.Wait(3s);
    game.Press(Key::E);
    game.WaitUntil([&] { return !PlayerInteractionsManager::Instance()->inVehicle; }, 8s);
    EXPECT_EQ(map.Target, Ref<Object>(hero.Host()));
}

TEST_F(Map, TheKeyOpensTheFullMapWhoseWheelZoomsAndWhoseTapsSetAndClearTheWaypoint) {
    StandAt(street);
    game.Press(Key::M);
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("Canvas/FullMap"));
    EXPECT_EQ(map.Size(), map.FullMapOrthographicSize);
    EXPECT_TRUE(map.PlayerMark->IsActive());

    // At the map's own position PixelOf gives the centre of the shown rectangle.
    const Vec2 middle = PixelOf(map.Host().Position());
    game.MoveMouseTo(middle);
    // A few notches must zoom in somewhat, while the forty that follow go far past the end and
    // must stop exactly at the minimum.
    game.Scroll(4);
    game.RunFrames(2);
    EXPECT_LT(map.Size(), map.FullMapOrthographicSize);
    game.Scroll(40);
    game.RunFrames(2);
    EXPECT_EQ(map.Size(), map.MinOrthographicSize);

    const Vec3 spot = street + Vec3{60, 0, 80};
    game.ClickAt(PixelOf(spot));
    game.RunFrames(2);
    ASSERT_TRUE(map.UserMarkShown());
    // The waypoint is compared with the snapped place, since a tap beside a road moves it onto the
    // nearest road or sidewalk point.
    EXPECT_NEAR(Distance(Ground(map.UserMark->Position()), Ground(Snapped(spot))), 0, 0.1f);
    game.Screenshot("map-full-waypoint");

    // Another tap close by takes it away again.
    game.ClickAt(PixelOf(spot + Vec3{20, 0, 0}));
    game.RunFrames(2);
    EXPECT_FALSE(map.UserMarkShown());
    // With the mark gone, the same tap sets it anew. The corner map needs it further down.
    game.ClickAt(PixelOf(spot));
    game.RunFrames(2);
    EXPECT_TRUE(map.UserMarkShown());

    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_TRUE(game.Shows("Canvas/Game"));
    // Leaving the full map must undo the zoom as well, whatever Size the wheel had left behind.
    EXPECT_EQ(map.Size(), map.MiniMapOrthographicSize);
    EXPECT_FALSE(map.PlayerMark->IsActive());
    // The corner map shows it too, on its rim while it lies beyond its reach.
    const Ref<MarkForMiniMap> waypoint = map.UserMark->Get<MarkForMiniMap>();
    game.RunFrames(2);
    EXPECT_TRUE(waypoint->IconObject()->IsActive());
    game.Screenshot("map-corner-waypoint");
}

TEST_F(Map, OffWideScreensTheWaypointLandsUnderTheTapAndTwoFingersZoom) {
    StandAt(street);
    // The shape is changed before the map opens, so PixelOf measures the rectangle as laid out for
    // 4:3.
    game.Resize({1024, 768});
    game.Press(Key::M);
    game.Wait(300ms);
    const Vec3 spot = street + Vec3{-150, 0, 220};
    game.Tap(PixelOf(spot));
    game.RunFrames(2);
    ASSERT_TRUE(map.UserMarkShown());
    EXPECT_NEAR(Distance(Ground(map.UserMark->Position()), Ground(Snapped(spot))), 0, 0.1f);
    game.Screenshot("map-full-4x3");

    // Spread fingers zoom in, and the two fingers' drag does not set a waypoint.
    const Vec2 middle = PixelOf(map.Host().Position());
    const float before = map.Size();
    game.TouchDown(1, middle - Vec2{40, 0});
    game.TouchDown(2, middle + Vec2{40, 0});
    // Both fingers are down for a frame before they move, so the spread starts from a known
    // distance of 80 pixels.
    game.RunFrames();
    // Each finger moves out by 15 pixels a step, from 40 to 190 off the middle, so the gap grows
    // from 80 to 380.
    for (int step = 1; step <= 10; ++step) {
        game.TouchMove(1, middle - Vec2{40.0f + 15 * step, 0});
        game.TouchMove(2, middle + Vec2{40.0f + 15 * step, 0});
        game.RunFrames();
    }
    // Lifted where the last step left them, 40 + 15 * 10 = 190, so that the release adds no jump.
    game.TouchUp(1, middle - Vec2{190, 0});
    game.TouchUp(2, middle + Vec2{190, 0});
    game.RunFrames(2);
    // A smaller Size fits less ground into the same rectangle, which is zooming in.
    EXPECT_LT(map.Size(), before);
    EXPECT_TRUE(map.UserMarkShown());
}

TEST_F(Map, AFarMarkRidesTheRimOfTheCornerMapAndItsIconsGoWithIt) {
    StandAt(street);
    // Places for AddBlock are counted from the street, which is why other cases subtract it from a
    // world position.
    Object& far = AddBlock({0, 0, 400}, Vec3(1));
    const Ref<MarkForMiniMap> mark = Content::AddMapMark(far, Content::MapIcon::Quest);
    game.RunFrames(3);
    ASSERT_TRUE(mark->ArrowObject());
    EXPECT_TRUE(mark->ArrowObject()->IsActive());
    EXPECT_FALSE(mark->IconObject()->IsActive());
    // The arrow rides at the corner map's half extent less the marks' offset, so it stays just
    // inside the rim.
    const float reach = map.MiniMapOrthographicSize - MarkForMiniMap::MarkVisibleOffset;
    EXPECT_NEAR(Distance(Ground(mark->ArrowObject()->Position()), Ground(hero.Position())), reach, 1);

    // 50 units off lies within that reach, so arrow and icon must change places.
    far.SetPosition(street + Vec3{0, 0, 50});
    game.RunFrames(3);
    EXPECT_FALSE(mark->ArrowObject()->IsActive());
    EXPECT_TRUE(mark->IconObject()->IsActive());

    // Fetched before the block is destroyed, because the mark goes with it. These references turn
    // false once their objects are gone.
    const Ref<Object> icon = mark->IconObject(), arrow = mark->ArrowObject();
    far.Destroy();
    game.RunFrames(2);
    EXPECT_FALSE(icon);
    EXPECT_FALSE(arrow);
}

// The one thing the player must find on the full map is himself, and then where he is going.
TEST_F(Map, OnTheFullMapTheHerosArrowStandsOverTheMarksAroundHimAndTheGoalOverThem) {
    StandAt(street);
    // A station under his feet and a quest's start beside him, and the goal a little way off, over a station too.
    const Vec3 at = hero.Position();
    Content::AddMapMark(AddBlock(at - street, Vec3(0.1f)), Content::MapIcon::Metro);
    Content::AddMapMark(AddBlock(at - street + Vec3{6, 0, 0}, Vec3(0.1f)), Content::MapIcon::Quest);
    const Vec3 far = at + Vec3{0, 0, 120};
    Content::AddMapMark(AddBlock(far - street, Vec3(0.1f)), Content::MapIcon::Metro);
    // The ring shares its place with the station above, so only the drawing order decides which of
    // the two is seen.
    const Ref<MarkForMiniMap> goal = Content::AddMapMark(AddBlock(far - street, Vec3(0.1f)), Content::MapIcon::Ring);
    game.Press(Key::M);
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("Canvas/FullMap"));
    game.RunFrames(2);
    game.Screenshot("map-full-hero-over-the-marks");

    // All samples below come from this one picture, taken after the map has settled.
    const Picture frame = Drawing::Capture();
    // A tolerance of 0.15 per channel accepts shading and smoothed edges but not the station's
    // white or blue.
    const auto isAmber = [&](Vec2 pixel) {
        const Color seen = frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
        return std::abs(seen.r - Content::Palette::Amber.r) < 0.15f &&
               std::abs(seen.g - Content::Palette::Amber.g) < 0.15f &&
               std::abs(seen.b - Content::Palette::Amber.b) < 0.15f;
    };
    // The middle of his arrow is amber, over the station's white letter and blue face.
    const Vec2 middle = PixelOf(at);
    int amber = 0;
    // Five pixels in a small cross, of which one may miss.
    for (const Vec2 step : {Vec2{0, 0}, Vec2{0, 2}, Vec2{0, -2}, Vec2{1, 0}, Vec2{-1, 0}})
        amber += isAmber(middle + step);
    EXPECT_GE(amber, 4);
    // The goal's ring stays whole round the station it stands on.
    const Rect shown = Scenes::FindObject("FullMap/Map")->Get<Ui::Rectangle>()->ScreenRect();
    // Half the icon's width in world units, turned into pixels by the map's scale and then reduced
    // by 54/64. An icon 32 units wide on a map of one pixel per unit gives 16 * 54 / 64 = 13.5
    // pixels.
    const float radius = goal->IconObject()->LocalScale().x / 2 * shown.width / (2 * map.Size()) * (54.0f / 64);
    int ring = 0;
    // Sixteen points, 22.5 degrees apart. Two may miss, but a ring partly covered by the station
    // would lose more.
    for (int i = 0; i < 16; ++i) {
        const float angle = static_cast<float>(i) / 16 * kTau;
        ring += isAmber(PixelOf(far) + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    EXPECT_GE(ring, 14);
}

}  // namespace
}  // namespace Testing
