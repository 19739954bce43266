/*
 * Checks path finding, obstacles and walking agents on a small ground built in code. The fixture
 * gives the geometry to a NavSurface; the tests then ask Navigation for paths or follow a
 * NavAgent. The agent merely states the velocity it wants, so the test moves its host and runs a
 * physics step in turn. The last test replaces Detour's allocator to measure what baked tiles
 * leave in memory.
 */
#include <DetourAlloc.h>

#include <unordered_map>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_obstacle.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

/// A square with a building in the middle and a canal along z = 30..40.
class NavigationTest : public SceneTest {
protected:
    NavigationTest() {
        Spawn<NavSurface>([](NavSurface& surface) {
            surface.Source = [] {
                NavGeometry ground;
                const auto strip = [&](float from, float to, NavArea area) {
                    ground.AddQuad({-50, 0, from}, {-50, 0, to}, {50, 0, to}, {50, 0, from}, area);
                };
                strip(-50, 30, NavArea::Terrain);
                strip(30, 40, NavArea::Water);
                strip(40, 50, NavArea::Terrain);
                // The box is given by centre and size: it covers -10 to 10 in x and z, and 0 to 10
                // in height.
                ground.AddSolidBox({0, 5, 0}, {20, 10, 20});
                return ground;
            };
        });
    }

    void ExpectWalkAround(NavAgent& agent, const Bounds& blocked, Vec3 goal) {
        // The walk ends when the agent wants to go no further. The cap of 2000 steps keeps one
        // that never arrives from hanging the test; the distance to the goal then fails it.
        for (int step = 0; step < 2000 && agent.DesiredVelocity() != kZero; ++step) {
            agent.Host().Move(agent.DesiredVelocity() * Time::kPhysicsStep);
            RunSteps();
            // The agent walks at ground level, on the very bottom of the blocked box. The point is
            // lifted to 0.5 so that it lies clearly within the box's height.
            ASSERT_FALSE(blocked.Contains(WithY(agent.Position(), 0.5f)));
        }
        EXPECT_THAT(agent.Position(), IsNear(goal, 0.3f));
    }
};

TEST_F(NavigationTest, AnAgentWalksRoundABuilding) {
    NavAgent& agent = Spawn<NavAgent>({}, {-20, 0, 0});
    EXPECT_TRUE(agent.IsOnMesh());
    ASSERT_TRUE(agent.SetDestination({20, 0, 0}));
    // The straight line is 40 long. Round the bare corners it is 14.1 + 20 + 14.1 = 48.3, and 55
    // leaves room for the agent's clearance but not for a long detour.
    EXPECT_LT(agent.Path().Length(), 55);
    ExpectWalkAround(agent, Bounds::Around({0, 5, 0}, {20, 10, 20}), {20, 0, 0});
}

TEST_F(NavigationTest, AnObstacleAddedLaterBendsThePathUntilItIsGone) {
    const Vec3 start{-10, 0, -25}, goal{10, 0, -25};
    NavAgent& agent = Spawn<NavAgent>({}, start);
    ASSERT_TRUE(agent.SetDestination(goal));

    // The van arrives after the path was set, and right across it. Turned by 90 degrees, its 8
    // units lie along z, which is why the blocked box below is 2 by 2 by 8.
    NavObstacle& van = Spawn<NavObstacle>([](NavObstacle& box) { box.Size = {8, 2, 2}; }, {0, 1, -25});
    van.Host().SetRotation(Yaw(90));
    ExpectWalkAround(agent, Bounds::Around({0, 1, -25}, {2, 2, 8}), goal);

    van.DestroyComponent();
    RunFrames();
    // A length near the straight 20 shows that the ground under the van is open again.
    EXPECT_NEAR(Navigation::FindPath(start, goal).Length(), 20, 1);
}

TEST_F(NavigationTest, AreasLimitPathsAndSamples) {
    const Vec3 near{0, 0, 20}, far{0, 0, 45};
    EXPECT_EQ(Navigation::FindPath(near, far).State, NavPath::Status::Complete);
    const NavPath dry = Navigation::FindPath(near, far, NavArea::Terrain);
    // With water ruled out the far bank cannot be reached, and the path ends at the near one, z =
    // 30.
    ASSERT_EQ(dry.State, NavPath::Status::Partial);
    EXPECT_LT(dry.Corners.back().z, 30.5f);

    // From z = 38 the far bank is 2 away and the near one 8, so the nearest dry point is at z =
    // 40.
    EXPECT_NEAR(Navigation::SamplePosition({0, 0, 38}, 100, NavArea::Terrain).value().Position.z, 40, 0.6f);
    NavAgent& agent = Spawn<NavAgent>({}, near);
    agent.SetDestination(far);
    // Fifteen units on from z = 20 is z = 35, within the canal's 30 to 40.
    EXPECT_EQ(agent.SampleAlongPath(15).value().Area, NavArea::Water);
}

TEST_F(NavigationTest, RequestsOffTheMeshFailCleanly) {
    NavAgent& agent = Spawn<NavAgent>({}, {-20, 0, 0});
    // In turn: beyond the square, inside the building, 40 above the ground, and not a finite place
    // at all. A refused destination must leave the agent standing.
    for (const Vec3& nowhere : {Vec3(500, 0, 0), Vec3(0, 0, 0), Vec3(20, 40, 0), Vec3(kInfinity)}) {
        EXPECT_FALSE(agent.SetDestination(nowhere));
        EXPECT_FALSE(Navigation::FindPath(nowhere, agent.Position()).IsValid());
        EXPECT_EQ(agent.DesiredVelocity(), kZero);
    }
}

/// The bytes that Detour keeps, counted from its creation to its end.
class DetourHoldings {
public:
    DetourHoldings() { dtAllocSetCustom(&Allocate, &Free); }
    // Null pointers give Detour its own malloc and free back. Blocks may therefore be freed on the
    // other side of the swap, as both sides use the same heap.
    ~DetourHoldings() { dtAllocSetCustom(nullptr, nullptr); }
    std::size_t Kept() const { return kept; }

private:
    static void* Allocate(std::size_t size, dtAllocHint hint) {
        void* block = std::malloc(size);
        // Detour marks its scratch memory as temporary. Counting the permanent blocks alone leaves
        // what a bake holds on to.
        if (block && hint == DT_ALLOC_PERM) {
            sizes[block] = size;
            kept += size;
        }
        return block;
    }
    static void Free(void* block) {
        // A block that is not in the table was temporary, or older than the counting. It is freed
        // without touching the sum.
        if (const auto known = sizes.find(block); known != sizes.end()) {
            kept -= known->second;
            sizes.erase(known);
        }
        std::free(block);
    }

    // Detour takes plain function pointers with no room for an object, so the counts have to be
    // static.
    static inline std::unordered_map<void*, std::size_t> sizes;
    static inline std::size_t kept = 0;
};

TEST_F(NavigationTest, BakedTilesKeepOnlyThePackedBytesOfTheirLayers) {
    // This query comes before the counting starts, so that what it makes Detour set up is left out
    // of the sum.
    ASSERT_TRUE(Navigation::SamplePosition({-45, 0, -45}, 1));
    const DetourHoldings holdings;
    // Across the whole square: some forty tiles of flat ground, water and the building's edges.
    ASSERT_EQ(Navigation::FindPath({-45, 0, -45}, {45, 0, 45}).State, NavPath::Status::Complete);
    // The other diagonal brings in tiles that the first path had no need of. Forty tiles at 25 KB
    // would hold a megabyte, five times the limit below; at 2 KB they hold 80 KB.
    ASSERT_TRUE(Navigation::FindPath({45, 0, -45}, {-45, 0, 45}).IsValid());
    // The layer builder leaves room for the coder's worst case, some 25 KB a tile; runs of one value need a
    // kilobyte or two, and whatever is kept stays for the rest of the run.
    EXPECT_LT(holdings.Kept(), 200'000u);
}

}  // namespace
}  // namespace Testing
