/*
 * Checks the built city against its own layout data: places, roads, sidewalks and coast are taken
 * from the layout, and rays and overlaps tell whether the physical world agrees. FloorUnder and
 * IsClear do that probing for places and ways. Each test starts from InWholeCity, since a prop
 * switched off for distance could be missed as an obstacle.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/city/layout/coast.h"
#include "content/city/layout/places.h"
#include "content/city/layout/ways.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Content;

constexpr LayerMask kFirm{Layer::Terrain, Layer::SimpleStaticObject, Layer::ComplexStaticObject};
constexpr LayerMask kObstacles{Layer::SimpleStaticObject, Layer::ComplexStaticObject, Layer::SmallDynamic};

/// With every prop standing, also those far from the camera.
GameDriver InWholeCity() {
    GameDriver game = GameDriver::InCity();
    game.RunFrames(2);
    // This comes after the first frames, and no frame follows it here, so the tests that never
    // advance the game find the props still standing.
    for (const Ref<Object>& prop : Scenes::FindObject("City/Props")->Children()) prop->SetActive(true);
    return game;
}

float FloorUnder(Vec3 point) {
    // The ray starts one metre above the point and so reaches 19 metres below it. Where it meets
    // nothing, minus infinity fails both the near and the at-least checks.
    const auto hit = Physics::Raycast(point + kUp, kDown, 20, kFirm);
    return hit ? hit->Point.y : -kInfinity;
}

/// Whether a ball of that radius could roll along just above the ground.
testing::AssertionResult IsClear(Vec3 from, Vec3 to, float radius) {
    // With a radius of 1 the axis runs 1.2 metres up, which leaves 0.2 metres free below the ball,
    // so things lower than that do not count.
    const Vec3 lift = kUp * (radius + 0.2f);
    for (const Ref<Collider>& found : Physics::OverlapCapsule(from + lift, to + lift, radius, kObstacles)) {
        if (found->IsTrigger()) continue;
        const Vec3 at = found->ClosestPointOnBounds(Lerp(from, to, 0.5f));
        return testing::AssertionFailure() << fmt::format("{} near ({}, {})", found->Host().Path(), at.x, at.z);
    }
    return testing::AssertionSuccess();
}

// Walks the links outwards from node 0 with a stack; insert reports true only for a node not yet
// seen, which keeps loops in the network from running for ever. For links 0-1 and 1-2 beside a
// lone node 3 it gives 3 of 4. The network must have a node 0.
std::size_t CountReachable(const Ways& ways) {
    std::set<int> seen{0};
    for (std::vector<int> open{0}; !open.empty();) {
        const int node = open.back();
        open.pop_back();
        std::ranges::copy_if(ways[node].Links, std::back_inserter(open),
                             [&](int next) { return seen.insert(next).second; });
    }
    return seen.size();
}

TEST(City, EveryPlaceIsOnFirmGroundWithRoomForItsUse) {
    const GameDriver game = InWholeCity();
    for (const Place& place : Places()) {
        SCOPED_TRACE(place.Name);
        EXPECT_NEAR(FloorUnder(place.Position), place.Position.y, 0.03f);
        const auto along = [&](float metres) { return place.Offset(kForward * metres); };
        switch (place.Kind) {
            case PlaceKind::Parking: EXPECT_TRUE(IsClear(along(-1.5f), along(4), 1)); break;
            case PlaceKind::Pad: EXPECT_TRUE(IsClear(along(-3), along(3), 4)); break;
            case PlaceKind::Ramp:
                EXPECT_TRUE(IsClear(along(-35), along(75), 1.5f));
                EXPECT_GE(FloorUnder(along(75)), kRoadLevel - 0.03f) << "nothing to land on";
                break;
            default: EXPECT_TRUE(IsClear(along(0), along(1), 0.6f));
        }
    }
}

TEST(City, RoadsAndSidewalksAreJoinedUpAndFreeOfObstacles) {
    const GameDriver game = InWholeCity();
    const struct {
        Ways Network;
        float Lane, Radius;
    } cases[] = {{RoadWays(), kLaneWidth / 2, 1.5f}, {SidewalkWays(), 0.15f, 0.35f}};
    for (const auto& [ways, lane, radius] : cases) {
        EXPECT_EQ(CountReachable(ways), ways.size());
        for (const WayNode& node : ways) {
            EXPECT_GE(node.Links.size(), 2u);
            EXPECT_NEAR(FloorUnder(node.Position), node.Position.y, 0.03f)
                << node.Position.x << ", " << node.Position.z;
            for (const int link : node.Links) {
                // The side is square to the way of travel and changes over with it, so a link
                // followed back is tested along its other lane.
                const Vec3 to = ways[link].Position, side = Cross(kUp, Normalized(to - node.Position)) * lane;
                EXPECT_TRUE(IsClear(node.Position + side, to + side, radius));
            }
        }
    }
}

TEST(City, WaterLiesOverSeabedAndPondButNotOverStreets) {
    const GameDriver game = InWholeCity();
    const auto surfaceAt = [](Vec3 point) {
        const auto volumes = Physics::OverlapSphere(point, 0.1f, Layer::Water);
        return volumes.empty() ? -kInfinity : volumes.front()->Position().y;
    };
    for (const CoastPoint& point : Coast()) {
        // The probe lies 1.1 metres under the surface, so that its small sphere is inside the
        // water volume, whose own position gives the surface height.
        const Vec3 offshore = FromXZ(point.Out(point.ShoreWidth() + 14), kSeaLevel - 1.1f);
        EXPECT_EQ(surfaceAt(offshore), kSeaLevel);
        EXPECT_GE(FloorUnder(offshore), kSeabedLevel - 0.03f);
    }
    const Vec3 pond = FromXZ(BoundsOf(PondOutline()).Center(), kPondLevel - 1);
    EXPECT_EQ(surfaceAt(pond), kPondLevel);
    EXPECT_NEAR(FloorUnder(pond), kPondLevel - kPondDepth, 0.03f);
    for (const WayNode& node : RoadWays()) EXPECT_EQ(surfaceAt(node.Position), -kInfinity);
}

TEST(City, APathLeadsRoundTheBuildings) {
    const GameDriver game = InWholeCity();
    const Vec3 goal = PlaceNamed("Garage").Position;
    const NavPath path = Navigation::FindPath(PlaceNamed("Start").Position, goal);
    // A straight walk has just a start and an end, so a third corner shows that the path turns.
    ASSERT_GT(path.Corners.size(), 2u);
    EXPECT_LT(Distance(path.Corners.back(), goal), 1);
    for (std::size_t i = 1; i < path.Corners.size(); ++i) {
        EXPECT_FALSE(Physics::Linecast(path.Corners[i - 1] + kUp, path.Corners[i] + kUp, Layer::SimpleStaticObject));
    }
}

TEST(City, AKickedLampFallsOntoTheStreet) {
    GameDriver game = InWholeCity();
    const Ref<Object> lamp = Scenes::FindObject("City/Props/Street Lamp");
    lamp->Get<Game::PseudoDynamicObject>()->ReplaceOnDynamic(-lamp->Forward() * 200.0f, -lamp->Right() * 900.0f);
    game.Wait(5s);
    // The height of its up direction is the cosine of the lean: below 0.2 it has tipped by more
    // than about 78 degrees.
    EXPECT_LT(std::abs(lamp->Up().y), 0.2f);
    EXPECT_NEAR(lamp->Position().y, kGroundLevel, 0.5f);
}

}  // namespace
}  // namespace Testing
