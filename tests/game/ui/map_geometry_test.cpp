/*
 * Checks two pieces of map arithmetic that need no scene: where a line from the middle of the view
 * crosses its border, and which traffic point a tap snaps to. Both are static functions called
 * with plain points. Each returns a point even when there is nothing to cross or to snap to.
 */
#include <gtest/gtest.h>

#include "game/ui/map/mini_map.h"
#include "game/ui/marks/ui_mark_manager.h"

namespace Testing {
namespace {

using namespace Game;

TEST(MarkBorder, TheLineFromTheMiddleLeavesByTheFirstEdgeItCrosses) {
    constexpr Rect kView = UIMarkManager::m_RectView;
    const Vec2 middle{0.5f, 0.5f};
    struct Case {
        Vec2 Point, Expected;
    };
    const Case cases[] = {
        {{1.3f, 0.5f}, {0.9f, 0.5f}},   // right
        {{-0.3f, 0.5f}, {0.1f, 0.5f}},  // left
        {{0.5f, 2.0f}, {0.5f, 0.9f}},   // top
        {{0.5f, -1.0f}, {0.5f, 0.1f}},  // bottom
        {{1.3f, 1.3f}, {0.9f, 0.9f}},   // through the corner: the right edge is tried first
        {{0.6f, 0.6f}, {0, 0}},         // never leaves it
    };
    for (const auto& [point, expected] : cases) {
        // Zero stands for no crossing. Towards (1.3, 0.5) x has 0.8 to go and meets the edge at
        // 0.9 after 0.4, half way.
        const Vec2 crossing = UIMarkManager::LineIntersectionRect(middle, point, kView);
        EXPECT_NEAR(crossing.x, expected.x, 1e-5f) << point.x << "," << point.y;
        EXPECT_NEAR(crossing.y, expected.y, 1e-5f) << point.x << "," << point.y;
    }
}

TEST(MapWaypoint, ATapSnapsToTheNearerOfTheRoadAndTheSidewalk) {
    const Vec3 tap{0, 0, 0}, road{5, 0, 0}, sidewalk{3, 0, 0}, farSidewalk{-5, 0, 0};
    EXPECT_EQ(MiniMap::SnapToTraffic(tap, road, sidewalk), sidewalk);
    EXPECT_EQ(MiniMap::SnapToTraffic(tap, road, farSidewalk), road);  // a tie keeps the road
    EXPECT_EQ(MiniMap::SnapToTraffic(tap, std::nullopt, sidewalk), sidewalk);
    EXPECT_EQ(MiniMap::SnapToTraffic(tap, road, std::nullopt), road);
    EXPECT_EQ(MiniMap::SnapToTraffic(tap, std::nullopt, std::nullopt), tap);
}

}  // namespace
}  // namespace Testing
