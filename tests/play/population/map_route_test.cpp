#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "content/city/model/city_model.h"
#include "engine/navigation/navigation.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rectangle.h"
#include "game/core/session/game_manager.h"
#include "game/population/roads/road_point.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/ui/map/mini_map.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

Vec2 Ground(Vec3 point) { return {point.x, point.z}; }

/// Whether the stretch from `a` to `b` passes over the ground that `box` stands on.
bool CrossesPlan(Vec2 a, Vec2 b, const Bounds& box) {
    const Vec2 low = Ground(box.Min), high = Ground(box.Max);
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 2; ++axis) {
        const float step = b[axis] - a[axis];
        if (std::abs(step) < 1e-6f) {
            if (a[axis] < low[axis] || a[axis] > high[axis]) return false;
            continue;
        }
        // The list form keeps copies; the two-argument one would refer to quotients gone by the next line.
        const auto [near, far] = std::minmax({(low[axis] - a[axis]) / step, (high[axis] - a[axis]) / step});
        enter = std::max(enter, near);
        leave = std::min(leave, far);
    }
    return enter <= leave;
}

class MapRoute : public HeroScene {
protected:
    MiniMap& map = *MiniMap::Instance();
    const TrafficManager& traffic = *TrafficManager::Instance();
    LineRenderer& line = *GameManager::Instance()->line;

    Vec2 PixelOf(Vec3 point) {
        const Rect shown = Scenes::FindObject("FullMap/Map")->Get<Ui::Rectangle>()->ScreenRect();
        return shown.Center() + (Ground(point) - Ground(map.Host().Position())) / (2 * map.Size()) * shown.Size();
    }
    void ClickOnTheMap(Vec3 point) {
        game.ClickAt(PixelOf(point));
        game.RunFrames(4);
    }
};

TEST_F(MapRoute, AClickPutsTheWaypointOnTheNearestRoadOrSidewalkAndTheRouteRunsFromItToTheHero) {
    StandAt(street);
    game.Press(Key::M);
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("Canvas/FullMap"));

    // In the middle of a block, off every street: a sidewalk is nearer than any road.
    const auto& blocks = Content::Layout().Blocks;
    const Content::CityBlock& block = *std::ranges::min_element(blocks, {}, [&](const Content::CityBlock& each) {
        return Distance(Content::FromXZ(each.Land().Center()), street + Vec3{150, 0, 150});
    });
    const Vec3 inBlock = Content::FromXZ(block.Land().Center() + Vec2{-10, 4});
    const Vec3 sidewalk = traffic.FindClosestPedestrianPointFullSearch(inBlock)->Point;
    ASSERT_LT(Distance(sidewalk, inBlock), Distance(traffic.FindClosestRoadPointFullSearch(inBlock)->Point, inBlock));
    ClickOnTheMap(inBlock);
    ASSERT_TRUE(map.UserMarkShown());
    EXPECT_NEAR(Distance(Ground(map.UserMark->Position()), Ground(sidewalk)), 0, 0.1f)
        << inBlock.x << " " << inBlock.z << " " << sidewalk.x << " " << sidewalk.z << " mark "
        << map.UserMark->Position().x << " " << map.UserMark->Position().z;

    // The route runs along the streets, from the waypoint to where the hero stands.
    ASSERT_GE(line.Points.size(), 2u);
    const Vec3 start = line.Host().PointToWorld(line.Points.front()) - line.Host().Position();
    const Vec3 end = line.Host().PointToWorld(line.Points.back()) - line.Host().Position();
    EXPECT_LT(Distance(Ground(start), Ground(sidewalk)), 3);
    EXPECT_LT(Distance(Ground(end), Ground(hero.Position())), 3);
    for (const Vec3& corner : line.Points) EXPECT_TRUE(Navigation::SamplePosition(corner, 1, NavArea::Terrain));
    game.Screenshot("map-route-full");

    // He walks off; the route follows him.
    StandAt(street + Vec3{0, 0, 30});
    game.RunFrames(4);
    EXPECT_LT(Distance(Ground(line.Points.back()), Ground(hero.Position())), 3);

    // In the road itself the road's own point is the nearer.
    const Vec3 road = traffic.FindClosestRoadPointFullSearch(street + Vec3{0, 0, 100})->Point;
    ClickOnTheMap(road);
    EXPECT_NEAR(Distance(Ground(map.UserMark->Position()), Ground(road)), 0, 0.1f);

    // A click beside the waypoint clears it, and its route with it.
    ClickOnTheMap(road + Vec3{10, 0, 0});
    EXPECT_FALSE(map.UserMarkShown());
    EXPECT_TRUE(line.Points.empty());

    // The corner map shows it too.
    ClickOnTheMap(inBlock);
    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_FALSE(line.Points.empty());
    game.Screenshot("map-route-corner");
}

TEST_F(MapRoute, APlanThatFindsNoWayClearsTheLineButOffTheStreetsTheLastRouteStays) {
    StandAt(street);
    game.Press(Key::M);
    game.Wait(300ms);
    const Vec3 road = traffic.FindClosestRoadPointFullSearch(street + Vec3{150, 0, 200})->Point;
    ClickOnTheMap(road);
    ASSERT_TRUE(map.UserMarkShown());
    ASSERT_GE(line.Points.size(), 2u);

    // High on a platform no street leads to: there is no way to him, and the line says so.
    AddBlock({0, 20, 40}, {6, 1, 6});
    StandAt(street + Vec3{0, 21, 40});
    game.Screenshot("map-route-no-way");
    EXPECT_TRUE(line.Points.empty());

    // Back on the street the route comes again; then the waypoint is carried off the streets, where no plan can
    // start, and the line keeps the route it last found.
    StandAt(street);
    ASSERT_GE(line.Points.size(), 2u);
    const std::vector<Vec3> last = line.Points;
    map.UserMark->SetPosition(map.UserMark->Position() + Vec3{0, 60, 0});
    StandAt(street + Vec3{0, 0, 30});
    game.Screenshot("map-route-kept");
    EXPECT_EQ(line.Points, last);
}

/// From a waypoint on one side of each metro station to the hero on the other, whichever way round: the route goes by
/// the entrance hall, never through its walls.
TEST_F(MapRoute, ARoutePastAMetroEntranceGoesRoundItsWalls) {
    // The waypoint lies on the map's picture, under the city; its route starts from the street above it.
    const float pictureDepth = map.UserMark->Position().y;
    for (const Content::Place& station : Content::Places()) {
        if (station.Kind != Content::PlaceKind::Metro) continue;
        const Vec2 hall = Ground(station.Offset({0, 0, -5.5f}));
        std::vector<Bounds> walls;
        for (const auto& [cell, tile] : Content::WholeCity().Tiles)
            std::ranges::copy_if(tile.Boxes, std::back_inserter(walls),
                                 [&](const Bounds& box) { return Distance(Ground(box.Center()), hall) < 8; });
        ASSERT_GE(walls.size(), 3u) << station.Name;
        for (const Vec3 side : {Vec3{-25, 0, 12}, Vec3{25, 0, 12}, Vec3{-20, 0, -20}, Vec3{0, 0, 25}}) {
            const Vec3 middle = Content::FromXZ(hall);
            StandAt(traffic.FindClosestPedestrianPointFullSearch(middle + side)->Point);
            map.UserMark->SetPosition(traffic.FindClosestPedestrianPointFullSearch(middle - side)->Point +
                                      Vec3{0, pictureDepth, 0});
            map.UserMark->SetActive(true);
            game.RunFrames(4);
            ASSERT_GE(line.Points.size(), 2u) << station.Name;
            for (std::size_t i = 1; i < line.Points.size(); ++i) {
                for (const Bounds& wall : walls)
                    EXPECT_FALSE(CrossesPlan(Ground(line.Points[i - 1]), Ground(line.Points[i]), wall))
                        << station.Name << " from " << side.x << ", " << side.z;
            }
            map.UserMark->SetActive(false);
        }
    }
}

}  // namespace
}  // namespace Testing
