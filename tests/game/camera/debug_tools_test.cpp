/*
 * Exercises the debug helpers: pooled spheres, a ring mesh, a health bar and a switch between
 * objects. The sphere test works on state that DebugDraw shares, so each of its steps builds on
 * the one before.
 */
#include "engine/ui/text.h"
#include "game/camera/debug/camera_switch.h"
#include "game/camera/debug/debug_draw.h"
#include "game/camera/debug/debug_shapes.h"
#include "game/camera/debug/health_bar.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using CameraDebugTools = SceneTest;

TEST_F(CameraDebugTools, SpheresExpireAndAFullPoolGivesUpTheOneNearestItsEnd) {
    const auto shown = [] {
        std::vector<int> places;
        for (const auto& sphere : DebugDraw::Instance()->Host().GetAllInChildren<Renderer>())
            places.push_back(RoundToInt(sphere->Position().x));
        return places;
    };
    // Twenty spheres fill the pool, and number 7 has the shortest time left, so the next request
    // takes its place.
    for (int i = 0; i < 20; ++i) DebugDraw::Sphere({i, 0, 0}, 1, Colors::Red, i == 7 ? 1 : 3);
    DebugDraw::Sphere({99, 0, 0}, 1, Colors::Red, 50);
    EXPECT_THAT(shown(), testing::AllOf(testing::SizeIs(20), testing::Not(testing::Contains(7))));

    DebugDraw::Enabled = false;
    RunFrames(4);
    EXPECT_THAT(shown(), testing::IsEmpty());
    DebugDraw::Enabled = true;
    RunFrames();
    // Lifetimes run on while drawing is off: the spheres given 3 are gone by now, and the one
    // given 50 remains.
    EXPECT_THAT(shown(), testing::ElementsAre(99));
}

TEST_F(CameraDebugTools, ARingHasAtLeastThreeSegmentsAndCloses) {
    const MeshData& ring = RingPrimitive::Create(2, 4, 0.5f, 2, Colors::Red).Get<MeshRenderer>()->Shape->Data();
    EXPECT_THAT(ring.Vertices.at(1).Position, IsNear(Vec3{0, 0, 3.5f}, 1e-5f));
    // Three segments of two triangles each use vertices 0 to 5. The last segment returns to 0 and
    // 1, which closes the ring without doubled vertices.
    EXPECT_THAT(ring.Indices, testing::ElementsAre(1, 0, 3, 0, 2, 3, 3, 2, 5, 2, 4, 5, 5, 4, 1, 4, 0, 1));
}

TEST_F(CameraDebugTools, TheHealthBarFillsFromTheBottom) {
    HealthBar& bar = Spawn<HealthBar>();
    // A lower health moves the top edge down: at 50 the area runs from 100 to 197.5.
    for (const auto& [health, area] : {std::pair{100.0f, Rect{0, 0, 50, 200}}, {50, {0, 100, 50, 97.5f}}}) {
        bar.SetHealth(health);
        EXPECT_EQ(bar.FilledArea(), area);
    }
}

TEST_F(CameraDebugTools, TheSwitchWrapsRound) {
    CameraSwitch& cameras = Spawn<CameraSwitch>([](CameraSwitch& it) {
        it.objects = {it.Host().AddChild("Near"), it.Host().AddChild("Far")};
        it.text = it.Host().Add<Ui::Text>();
    });
    // The first object counts as current at the start, so one step leads to Far and the next wraps
    // to Near.
    for (const char* name : {"Far", "Near"}) {
        cameras.NextCamera();
        EXPECT_EQ(cameras.text->Value, name);
        for (const Ref<Object>& object : cameras.objects) EXPECT_EQ(object->IsActive(), object->Name() == name);
    }
}

}  // namespace
}  // namespace Testing
