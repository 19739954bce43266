/*
 * Checks the road graph from lane geometry to stored text. Small graphs built by hand are given to
 * TrafficManager for lane end points and route choice, a two-node street goes through
 * RoadMapPreprocessor to see how long links are split, and graphs are written as JSON and read
 * back. Links are raw pointers between points held by shared pointers, so the RoadPoints list has
 * to outlive any use of its links.
 */
#include <gmock/gmock.h>

#include "game/population/roads/road_map_preprocessor.h"
#include "game/population/traffic/traffic_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

/// Points linked both ways, in the order given.
struct Graph {
    // The reference stays valid when the vector grows, because each point has its own allocation
    // and only the shared pointers move.
    RoadPoint& Add(Vec3 position, int lines = 1) {
        auto& point = *points.emplace_back(std::make_shared<RoadPoint>());
        point.Point = position;
        point.LineCount = lines;
        return point;
    }
    // Links are appended, so the order of Join calls decides the index of each link in RoadLinks.
    static void Join(RoadPoint& a, RoadPoint& b, float width = 0) {
        a.RoadLinks.push_back({&b, width});
        b.RoadLinks.push_back({&a, width});
    }
    RoadPoints points;
};

class Roads : public SceneTest {
protected:
    /// Never started: only its lane geometry is used.
    TrafficManager& traffic = Spawn<TrafficManager>();
};

TEST_F(Roads, LanesLieBesideTheDividerAndStopShortOfJunctions) {
    Graph graph;
    // A street eastwards from a junction, through a point where it bends north.
    RoadPoint& junction = graph.Add({0, 0, 0}, 2);
    RoadPoint& bend = graph.Add({30, 0, 0}, 2);
    RoadPoint& north = graph.Add({30, 0, 30}, 2);
    Graph::Join(junction, bend, 1);
    Graph::Join(bend, north);
    // Two more arms give the junction three links, while the bend keeps two and is treated as a
    // plain turn.
    for (const Vec3& arm : {Vec3{-30, 0, 0}, Vec3{0, 0, 30}}) Graph::Join(junction, graph.Add(arm));
    traffic.RoadLineSize = 3;

    // One component of the unit vector pointing diagonally out of the corner, to the south-east.
    const float bendOut = std::sqrt(0.5f);
    const struct {
        int Line;
        Vec3 Start, End;
    } kCases[] = {
        // Heading east the lanes lie south of the divider (1 wide), one lane (3) apart. They start past the junction
        // by a lane width for each of its lanes, and end abreast of the bend, pushed out by its widening of sqrt 2.
        {1,
         {6, 0.5f, -2.5f},
         {30 + bendOut * (1 + 1.5f * std::sqrt(2.0f)), 0.5f, -bendOut * (1 + 1.5f * std::sqrt(2.0f))}},
        {2,
         {6, 0.5f, -5.5f},
         {30 + bendOut * (1 + 4.5f * std::sqrt(2.0f)), 0.5f, -bendOut * (1 + 4.5f * std::sqrt(2.0f))}},
    };
    // The start of lane 1 is 2 lanes * 3 = 6 along and 1 + 3 / 2 = 2.5 beside; lane 2 lies 3
    // further out, at 5.5. At the bend only the lane part is widened: 1 + 1.5 * 1.414 = 3.121
    // along the diagonal, or 2.207 on each axis, so lane 1 ends at (32.207, 0.5, -2.207).
    for (const auto& [line, start, end] : kCases) {
        Vec3 from, to;
        traffic.CalcTargetPoint(junction, bend, line, from, to);
        EXPECT_THAT(from, IsNear(start, 1e-4f)) << line;
        EXPECT_THAT(to, IsNear(end, 1e-4f)) << line;
    }
    Vec3 from, to;
    traffic.CalcTargetPoint(bend, junction, 1, from, to);
    EXPECT_GT(from.z, 0) << "the way back lies on the other side";
    // The figures fit a lane 0.3 wide: 2 * 0.3 = 0.6 along, and 1 + 0.3 / 2 = 1.15 beside.
    traffic.CalcTargetSidewalkPoint(junction, bend, 1, from, to);
    EXPECT_THAT(from, IsNear(Vec3{0.6f, 0, -1.15f}, 1e-4f)) << "sidewalk lanes are narrow and not lifted";
    float radius = 0;
    // The widening belongs to the point passed first: 1 / cos 45° at the right-angled bend, and 1
    // at the junction.
    TrafficManager::LineNormal(bend, junction, radius);
    EXPECT_NEAR(radius, std::sqrt(2.0f), 1e-5f);
    TrafficManager::LineNormal(junction, bend, radius);
    EXPECT_EQ(radius, 1);
    // Divider widths are the mean of both directions, or the one that exists.
    junction.RoadLinks[0].SpacerLineWidth = 3;
    // RoadLinks[0] leads to the bend, as that pair was joined first. One direction now says 3 and
    // the other still 1, so the mean is 2. The junction and the north point share no link, which
    // gives 0.
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(junction, bend), 2);
    EXPECT_EQ(TrafficManager::CalculateSpacerLineWidth(junction, north), 0);
}

TEST_F(Roads, ARouteGoesOnAtAStraightAndBackAtADeadEnd) {
    Graph graph;
    RoadPoint& a = graph.Add({0, 0, 0}, 2);
    RoadPoint& b = graph.Add({10, 0, 0}, 2);
    RoadPoint& c = graph.Add({20, 0, 0}, 2);
    Graph::Join(a, b);
    Graph::Join(b, c);
    // Repeated because the lane taken after turning back may be either of the two; a single pass
    // could miss a value out of range.
    for (int i = 0; i < 10; ++i) {
        RoadPoint *from = &a, *to = &b;
        int line = 2;
        // All three arguments are updated in place, so the second call carries on from b to c,
        // where the only link leads back.
        TrafficManager::GetNextRoute(from, to, line);
        EXPECT_EQ(from, &b);
        EXPECT_EQ(to, &c);
        EXPECT_EQ(line, 2);
        TrafficManager::GetNextRoute(from, to, line);
        EXPECT_EQ(to, &b) << "a dead end sends him back";
        EXPECT_THAT(line, testing::AllOf(testing::Ge(1), testing::Le(2)));
    }
    EXPECT_EQ(TrafficManager::BestDestinationPoint(a), &b);
}

/// A two-node street of that length, baked.
RoadPoints BakeStreet(float length, float speedLimit = kInfinity) {
    Object& root = Object::Create("Bake");
    Node& west = root.AddChild("West").Add<Node>();
    Node& east = root.AddChild("East", {length, 0, 0}).Add<Node>();
    west.SpeedLimit = speedLimit;
    // One good link, one to nowhere and one to itself, to give CureNodes something to remove. East
    // starts with no link back.
    west.NodeLinks = {{east, 0}, {{}, 0}, {west, 0}};
    RoadMapPreprocessor& bake = root.Add<RoadMapPreprocessor>();
    Node* const nodes[] = {&west, &east};
    RoadMapPreprocessor::CureNodes(nodes);
    EXPECT_EQ(west.NodeLinks.size(), 1u) << "links to nowhere and to itself go";
    EXPECT_EQ(east.NodeLinks.size(), 1u) << "the way back is added";
    bake.NodeBypass(west);
    // Positions have to be set before the distance bypass, which splits links by their length.
    bake.PointOf(west)->Point = west.Position();
    bake.PointOf(east)->Point = east.Position();
    // Loops over a copy, because splitting a link adds points to the preprocessor's own list and
    // could invalidate the iterators.
    for (const auto& point : RoadPoints(bake.Points())) bake.RoadPointDistanceBypass(*point);
    const RoadPoints baked = bake.Points();
    // Encoding and decoding again means the callers check what survives storage, not just the
    // points in memory.
    return RoadMapPreprocessor::Decoder(bake.PrebuildRoadPoints(&baked));
}

TEST_F(Roads, TheBakeSplitsLinksLongerThanFiftyIntoEqualPieces) {
    const struct {
        float Length;
        std::vector<float> Added;
    } kCases[] = {{50, {}}, {51, {25.5f}}, {120, {40, 80}}};
    // The number of pieces is the length over 50, rounded up: 50 stays whole, 51 gives two of
    // 25.5, and 120 gives three of 40.
    for (const auto& [length, added] : kCases) {
        const RoadPoints points = BakeStreet(length);
        ASSERT_EQ(points.size(), 2 + added.size()) << length;
        // Walk the chain from the west end.
        const RoadPoint* at = points[0].get();
        const RoadPoint* previous = nullptr;
        for (const float x : added) {
            // Takes the link that does not lead back. The west end has a single link, so front and
            // back are the same there.
            const RoadPoint* next =
                at->RoadLinks.back().Link == previous ? at->RoadLinks.front().Link : at->RoadLinks.back().Link;
            previous = std::exchange(at, next);
            EXPECT_NEAR(at->Point.x, x, 1e-3f) << length;
            EXPECT_EQ(at->RoadLinks.size(), 2u);
            EXPECT_EQ(at->SpeedLimit, RoadPoint::NoSpeedLimit);
        }
        for (const auto& point : points) {
            for (const RoadLink& link : point->RoadLinks) EXPECT_TRUE(link.Link->LinkTo(point.get()));
        }
    }
    // A node without a limit comes back with the largest finite float, while a real limit is kept
    // as it is.
    EXPECT_EQ(BakeStreet(10)[0]->SpeedLimit, kLargestFloat);
    EXPECT_EQ(BakeStreet(10, 30)[0]->SpeedLimit, 30);
}

TEST(RoadGraphText, SharedPointsAreWrittenOnceWhereFirstMetAndReadBackShared) {
    RoadPoints points{std::make_shared<RoadPoint>(), std::make_shared<RoadPoint>()};
    points[0]->Point = {1, 0, 2.5f};
    points[1]->LineCount = 2;
    points[1]->SpeedLimit = 40;
    points[0]->RoadLinks = {{points[1].get(), 0.5f}};
    points[1]->RoadLinks = {{points[0].get(), 0.5f}};
    const std::string text = SerializeRoadPoints(points);
    // Ids follow the order of first meeting. Point 0 gets 1, and point 1 is written in full inside
    // its link as 2, so the second entry of the list is only a reference.
    EXPECT_EQ(
        text,
        R"({"$content":[{"Point":{"x":1.0,"y":0.0,"z":2.5},"RoadLinks":[{"Link":{"Point":{"x":0.0,"y":0.0,"z":0.0},)"
        R"("RoadLinks":[{"Link":{"$ref":"1"},"SpacerLineWidth":0.5}],"LineCount":2,"SpeedLimit":40.0,"$id":"2"},)"
        R"("SpacerLineWidth":0.5}],"LineCount":1,"SpeedLimit":3.4028235e+38,"$id":"1"},{"$ref":"2"}],)"
        R"("$type":"Game.Traffic.RoadPoint*[]"})");
    const RoadPoints read = DeserializeRoadPoints(text);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_EQ(read[0]->RoadLinks[0].Link, read[1].get());
    EXPECT_EQ(read[1]->RoadLinks[0].Link, read[0].get());
    EXPECT_EQ(read[0]->SpeedLimit, kLargestFloat);
    EXPECT_THROW(DeserializeRoadPoints(R"({"$content":7,"$type":"System.Int32"})"), std::runtime_error);
    EXPECT_THROW(DeserializeRoadPoints(""), std::runtime_error);
}

TEST(RoadGraphText, AStreetOfFortyThousandPointsSurvivesTheTrip) {
    // Each point is first met through the link of the one before, so the text nests forty thousand
    // points deep. One level of call stack per point could overflow.
    constexpr int kCount = 40'000;
    RoadPoints points;
    for (int i = 0; i < kCount; ++i) {
        points.push_back(std::make_shared<RoadPoint>());
        points.back()->Point = {static_cast<float>(i), 0, 0};
    }
    for (int i = 0; i + 1 < kCount; ++i) {
        points[i]->RoadLinks.push_back({points[i + 1].get()});
        points[i + 1]->RoadLinks.push_back({points[i].get()});
    }
    const RoadPoints read = DeserializeRoadPoints(SerializeRoadPoints(points));
    ASSERT_EQ(read.size(), kCount);
    EXPECT_EQ(read.back()->Point.x, kCount - 1);
    // The link back was added first, so the last link of the point before the end leads forward.
    EXPECT_EQ(read[kCount - 2]->RoadLinks.back().Link, read.back().get());
}

}  // namespace
}  // namespace Testing
