/*
 * Checks the baked road and sidewalk graphs and the traffic lights inside a running city. The
 * graph test holds the manager's point lists against the ways of the layout: links must be short
 * and two-way, and linked nodes must be joined by a chain of points. The lights test sorts the
 * lights by nearest junction, samples their colours over time, then follows one light to see its
 * stop line switch with the colour.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "content/city/city_maps.h"
#include "content/city/layout/city_layout.h"
#include "content/city/layout/ways.h"
#include "engine/render/drawing.h"
#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/core/world/sector_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/traffic/traffic_light.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Content;
using Game::RoadPoint;
using Game::TrafficLight;
using Game::TrafficManager;
using Color3 = std::array<std::uint8_t, 3>;

Game::TrafficManager& Traffic() { return *TrafficManager::Instance(); }

/// Walks on from `previous` through the points that the bake added, to the next of the network's own nodes.
const RoadPoint* FollowStreet(const RoadPoint* previous, const RoadPoint* next,
                              const std::set<const RoadPoint*>& nodes) {
    // A point with exactly two links has one way onwards. The walk ends at a node, or at a dead
    // end or fork that is no node, and then the result matches no node and the caller sees the
    // street as broken.
    while (!nodes.contains(next) && next->RoadLinks.size() == 2) {
        const RoadPoint* onwards =
            next->RoadLinks[0].Link == previous ? next->RoadLinks[1].Link : next->RoadLinks[0].Link;
        // Both pointers move one step: `next` takes `onwards` and its old value becomes
        // `previous`. With A-p-q-B and nodes A and B, the pair goes (A, p), (p, q), (q, B) and
        // stops, since B is a node.
        previous = std::exchange(next, onwards);
    }
    return next;
}

/// Whether the graph joins the two nodes of every link of the network, through a chain of two-link points.
void ExpectCovers(const std::vector<RoadPoint*>& graph, const Ways& ways) {
    const auto pointAt = [&](Vec3 position) -> const RoadPoint* {
        for (const RoadPoint* point : graph) {
            // Matched by distance, not equality, so that rounding in the bake does not hide a
            // point.
            if (Distance(point->Point, position) < 0.01f) return point;
        }
        return nullptr;
    };
    // The set must be full before the first walk. A node in the middle of a street may itself have
    // two links, and a walk that did not know it would run on past it.
    std::set<const RoadPoint*> nodes;
    for (const WayNode& node : ways) nodes.insert(pointAt(node.Position));
    for (const WayNode& node : ways) {
        const RoadPoint* from = pointAt(node.Position);
        // A failed ASSERT returns from this helper alone; the test that called it carries on with
        // its next statement.
        ASSERT_TRUE(from) << node.Position.x << ", " << node.Position.z;
        for (const int link : node.Links) {
            const RoadPoint* to = pointAt(ways[link].Position);
            ASSERT_TRUE(to);
            const bool joined = std::ranges::any_of(from->RoadLinks, [&](const Game::RoadLink& each) {
                return each.Link == to || FollowStreet(from, each.Link, nodes) == to;
            });
            EXPECT_TRUE(joined) << "no way from " << node.Position.x << ", " << node.Position.z << " to "
                                << ways[link].Position.x << ", " << ways[link].Position.z;
        }
    }
}

void ExpectSoundLinks(const std::vector<RoadPoint*>& graph) {
    for (const RoadPoint* point : graph) {
        ASSERT_FALSE(point->RoadLinks.empty()) << "a point without links";
        EXPECT_GE(point->LineCount, 1);
        for (const Game::RoadLink& link : point->RoadLinks) {
            // The small margin allows for rounding in links that are exactly as long as the limit.
            EXPECT_LE(Distance(point->Point, link.Link->Point), TrafficManager::NodesMaxDistance + 0.01f);
            EXPECT_TRUE(link.Link->LinkTo(point)) << "a one-way link";
        }
    }
}

/// The map picture with the road graph in blue and the sidewalks in orange, saved beside the screenshots.
void SaveGraphPicture(const TrafficManager& traffic) {
    // Pictures are optional: with the variable unset or empty nothing is drawn or written, and the
    // checks of the test are unaffected.
    const char* const folder = std::getenv("HARBORLIGHT_SHOTS");
    if (!folder || !*folder) return;
    const TexturePtr map = CityMapPicture();
    Picture picture{map->Size(), map->Pixels()};
    const auto toPixel = [&](Vec3 world) {
        // The world position becomes a share of the mapped area, 0 to 1 on each axis, and then a
        // pixel. A quarter of the way across a picture 1000 pixels wide is column 250. A point on
        // the far edge lands one past the last pixel, which `plot` skips.
        const Vec2 share = (XZ(world) - kMappedArea.Min()) / kMappedArea.Size();
        return Int2(share * Vec2(picture.Size));
    };
    const auto plot = [&](Int2 at, Color3 color) {
        if (at.x < 0 || at.y < 0 || at.x >= picture.Size.x || at.y >= picture.Size.y) return;
        // Pixels take four bytes, of which the first three are written and the fourth is kept. In
        // a picture 100 wide, the pixel at (3, 2) starts at byte 4 * (2 * 100 + 3) = 812.
        std::copy(color.begin(), color.end(), picture.Pixels.begin() + 4 * (at.y * picture.Size.x + at.x));
    };
    const auto draw = [&](const std::vector<RoadPoint*>& graph, Color3 line, Color3 dot) {
        for (const RoadPoint* point : graph) {
            for (const Game::RoadLink& link : point->RoadLinks) {
                for (int step = 0; step <= 40; ++step) {
                    const Int2 at = toPixel(Lerp(point->Point, link.Link->Point, step / 40.0f));
                    plot(at, line);
                    // A second pixel, one down the diagonal, thickens the line.
                    plot(at + Int2{1, 1}, line);
                }
            }
        }
        // The dots, five pixels square, come in a pass of their own after all the lines of this
        // graph, or later links would paint over them.
        for (const RoadPoint* point : graph) {
            const Int2 at = toPixel(point->Point);
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) plot(at + Int2{dx, dy}, dot);
        }
    };
    draw(traffic.RoadPointsList(), {255, 40, 200}, {255, 255, 255});
    draw(traffic.SidewalkPointsList(), {255, 230, 0}, {20, 20, 20});
    std::filesystem::create_directories(folder);
    picture.SavePng(std::filesystem::path(folder) / "traffic-graphs-over-map.png");
}

TEST(Traffic, TheBakedGraphsCoverEveryStreetAndSidewalkWithShortTwoWayLinks) {
    GameDriver game = GameDriver::InCity();
    const TrafficManager& traffic = Traffic();
    ASSERT_TRUE(traffic.Awaked());
    ExpectSoundLinks(traffic.RoadPointsList());
    ExpectSoundLinks(traffic.SidewalkPointsList());
    ExpectCovers(traffic.RoadPointsList(), RoadWays());
    ExpectCovers(traffic.SidewalkPointsList(), SidewalkWays());
    SaveGraphPicture(traffic);

    // Wherever the viewer stands there are points far enough away to spawn at unseen.
    const Ref<Game::SectorManager> sectors = Game::SectorManager::Instance();
    const Vec3 centre = sectors->DynamicWorldCenter();
    int farPoints = 0;
    for (const int sector : sectors->GetAllActiveSectors()) {
        // An active sector without road points may have no entry in the map, which is no failure
        // as long as some other sector has a point far enough away.
        const auto found = traffic.SectorToRoadPoints().find(sector);
        if (found == traffic.SectorToRoadPoints().end()) continue;
        // Each comparison adds 0 or 1, so this counts the points more than 45 from the centre.
        for (const RoadPoint* point : found->second) farPoints += Distance(point->Point, centre) > 45;
    }
    EXPECT_GT(farPoints, 0);
}

/// Lights by the junction that they stand at.
std::map<int, std::vector<Ref<TrafficLight>>> LightsByJunction() {
    std::map<int, std::vector<Ref<TrafficLight>>> byJunction;
    const auto& junctions = Layout().Junctions;
    // Lights in sleeping sectors are inactive, and a search without them would leave junctions
    // short of their four lights.
    for (const Ref<TrafficLight>& light : Scenes::FindAll<TrafficLight>(Inactive::Include)) {
        const auto nearest = std::ranges::min_element(
            junctions, {}, [&](const Junction& junction) { return Distance(junction.Centre, XZ(light->Position())); });
        // The key is the junction's index in `Layout().Junctions`, which lets callers look the
        // junction up again.
        byJunction[static_cast<int>(nearest - junctions.begin())].push_back(light);
    }
    return byJunction;
}

TEST(Traffic, LightsAtACrossingRunInStepAndNeverShowTwoGreens) {
    GameDriver game = GameDriver::InCity();
    // Gang members walk near their quarters, and would set upon him while he watches the lights.
    game.Hero().Immortal = true;
    const auto byJunction = LightsByJunction();
    ASSERT_FALSE(byJunction.empty());
    const Junction& first = Layout().Junctions[byJunction.begin()->first];
    game.PlaceHero(FromXZ(first.Centre - Vec2{12, 12}, kGroundLevel), 45);
    // Their objects wake with the sectors around the hero.
    for (const auto& [junction, lights] : byJunction) {
        // The samples below read every junction, also those far from the hero, so the lights there
        // are switched on by hand.
        for (const Ref<TrafficLight>& light : lights) light->Host().SetActive(true);
    }

    using Colour = TrafficLight::TrafficLightColor;
    std::set<Colour> seen;
    // A hundred samples half a second apart cover 50 seconds of game time, which has to be enough
    // for all three colours to come up.
    for (int sample = 0; sample < 100; ++sample) {
        game.Wait(500ms);
        for (const auto& [junction, lights] : byJunction) {
            ASSERT_EQ(lights.size(), 4u);
            std::map<bool, std::set<Colour>> byDirection;
            for (const Ref<TrafficLight>& light : lights) byDirection[light->RedFirst].insert(light->CurrentColor());
            // Lights that share `RedFirst` form one direction and must agree on a single colour.
            // Both directions must exist before they are indexed below: `operator[]` would add an
            // empty set for a missing one, and its `begin()` could not be read.
            ASSERT_EQ(byDirection.size(), 2u);
            for (const auto& [redFirst, colours] : byDirection) EXPECT_EQ(colours.size(), 1u) << "out of step";
            const Colour one = *byDirection[false].begin(), other = *byDirection[true].begin();
            EXPECT_FALSE(one == Colour::Green && other == Colour::Green) << "two greens at junction " << junction;
            // One direction is enough here, as it has to pass through the whole cycle by itself.
            seen.insert(one);
        }
    }
    EXPECT_EQ(seen, (std::set<Colour>{Colour::Red, Colour::Yellow, Colour::Green}));

    // Red and yellow block the lanes that arrive at a light; green clears them.
    const Ref<TrafficLight> light = byJunction.begin()->second.front();
    const Ref<Object> stop = light->Host().Find("Stop Line");
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->GetLayer(), Layer::TrafficPseudoObstacles);
    // Seen as a driver who comes up to it.
    game.PlaceHero(light->Host().PointToWorld({-3, 0, -24}), light->Host().EulerAngles().y);
    // The sampling may have ended in any phase, hence the long wait. The stop line is read before
    // the extra second for the screenshot, so it has to change along with the colour.
    game.WaitUntil([&] { return light->CurrentColor() == Colour::Green; }, 50s);
    EXPECT_FALSE(stop->IsActiveSelf());
    game.Wait(1s);
    game.Screenshot("traffic-light-green");
    game.WaitUntil([&] { return light->CurrentColor() == Colour::Red; }, 50s);
    EXPECT_TRUE(stop->IsActiveSelf());
    game.Wait(1s);
    game.Screenshot("traffic-light-red");
}

}  // namespace
}  // namespace Testing
