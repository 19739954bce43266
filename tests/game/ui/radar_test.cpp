#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "game/ui/map/map_canvas_controller.h"
#include "game/ui/map/map_marker.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

constexpr float kFace = 200;  ///< Canvas units across the inner map.
constexpr float kMarker = 10;

/// A radar in the middle of a screen, a player at the origin facing north, and markers put around him.
class Radar : public SceneTest {
protected:
    Radar() {
        Build([this](Object& root) {
            root.Add<Ui::Rectangle>();
            root.Add<Ui::Canvas>();
            Object& frame = Ui::AddRectangle(root, "Radar", Ui::At(Ui::Anchor::Center, Vec2(kFace + 40)));
            Object& face = Ui::AddRectangle(frame, "InnerMap", Ui::At(Ui::Anchor::Center, Vec2(kFace)));
            face.Add<InnerMap>();
            Ui::AddRectangle(face, "Markers").Add<MarkerGroup>();
            Ui::AddRectangle(frame, "Arrow").Add<MapArrow>();
            MapCanvasController& controller = frame.Add<MapCanvasController>();
            controller.playerTransform = player;
            radar = controller;
        });
    }

    MapMarker& Put(Vec3 at, bool withSprite = true) {
        return Spawn<MapMarker>(
            [&](MapMarker& marker) {
                marker.markerSize = kMarker;
                if (withSprite) marker.markerSprite = Ui::RoundedBox{.Radius = 5};
            },
            at);
    }
    static bool Shown(const MapMarker& marker) { return marker.markerImage->Host().IsActive(); }
    static Vec2 Spot(const MapMarker& marker) { return marker.markerImage->Frame().AnchoredPosition(); }

    Object& player = Object::Create("Player");
    Ref<MapCanvasController> radar;
};

TEST_F(Radar, MarkersStandWhereTheyAreWithinReachAndWaitOnTheRimFadingUpToTheRange) {
    radar->radarDistance = 10;
    radar->scale = 2;  // 20 m to the rim
    radar->maxRadarDistance = 15;
    radar->hideOutOfRadius = false;
    EXPECT_EQ(radar->innerMapRadius, kFace / 2);
    const float rim = kFace / 2 - kMarker / 2;

    struct Case {
        Vec2 Offset;
        std::optional<Vec2> Position;
        float Opacity;
    };
    const Case cases[] = {
        {{0, 0}, Vec2{0, 0}, 1},                        // on the player
        {{0, 10}, Vec2{0, rim / 2}, 1},                 // half way, north is up
        {{-12, 16}, Vec2{-0.6f * rim, 0.8f * rim}, 1},  // just at the rim
        {{25, 0}, Vec2{rim, 0}, 0.5f},                  // a quarter of the way from the rim to the range's end
        {{0, -29}, Vec2{0, -rim}, 0.3f},                // never fainter than the least
        {{0, 31}, std::nullopt, 0},                     // out of range
    };
    for (const auto& [offset, position, opacity] : cases) {
        const std::optional<RadarSpot> spot = radar->Locate(offset, kMarker);
        ASSERT_EQ(spot.has_value(), position.has_value()) << offset.x << "," << offset.y;
        if (!spot) continue;
        EXPECT_THAT(Vec3(spot->Position, 0), IsNear(Vec3(*position, 0), 1e-3f)) << offset.x << "," << offset.y;
        EXPECT_NEAR(spot->Opacity, opacity, 1e-4f) << offset.x << "," << offset.y;
    }

    radar->useOpacity = false;
    EXPECT_EQ(radar->Locate({25, 0}, kMarker)->Opacity, 1);
    radar->hideOutOfRadius = true;
    EXPECT_FALSE(radar->Locate({21, 0}, kMarker));
    radar->radarDistance = 0;  // a radar that reaches nowhere still shows what stands on the player
    EXPECT_EQ(radar->Locate({0, 0}, kMarker)->Position, Vec2(0, 0));
}

TEST_F(Radar, TheFaceRadiusIsTheNearerEdgeFromTheFirstCorner) {
    Object& other = Build([](Object& root) {
        root.Add<Ui::Rectangle>();
        root.Add<Ui::Canvas>();
        Object& face = Ui::AddRectangle(root, "InnerMap", Ui::At(Ui::Anchor::Center, {240, 160}));
        face.Get<Ui::Rectangle>()->Place({.Pivot = {0.25f, 0.5f}, .SizeDelta = {240, 160}});
        face.Add<InnerMap>();
        Ui::AddRectangle(face, "Markers").Add<MarkerGroup>();
        Ui::AddRectangle(root, "Arrow").Add<MapArrow>();
        root.Add<MapCanvasController>().playerTransform = &root;
    });
    // The first corner is 60 units left of the pivot and 80 below it.
    EXPECT_EQ(other.Get<MapCanvasController>()->innerMapRadius, 60);
}

TEST_F(Radar, AMarkerShowsItsObjectWhileActiveAndGoesWithIt) {
    MapMarker& marker = Put({0, 0, 5});
    RunFrames(1);
    ASSERT_TRUE(marker.markerImage);
    EXPECT_EQ(marker.markerImage->Host().Parent(), Ref<Object>(radar->markerGroup->Host()));
    EXPECT_EQ(marker.markerImage->Frame().Size(), Vec2(kMarker));
    ASSERT_TRUE(Shown(marker));
    EXPECT_THAT(Vec3(Spot(marker), 0), IsNear(Vec3{0, (kFace / 2 - kMarker / 2) / 2, 0}, 1e-3f));
    player.SetPosition({0, 0, -6});  // out of reach, and hidden
    RunFrames(1);
    EXPECT_FALSE(Shown(marker));
    player.SetPosition({0, 0, 0});

    marker.isActive = false;
    RunFrames(1);
    EXPECT_FALSE(Shown(marker));
    marker.isActive = true;
    RunFrames(1);
    EXPECT_TRUE(Shown(marker));

    // Put away with its object, it leaves the radar; destroyed, it takes its image along.
    marker.Host().SetActive(false);
    EXPECT_FALSE(Shown(marker));
    marker.Host().SetActive(true);
    RunFrames(1);
    EXPECT_TRUE(Shown(marker));
    const Ref<Object> image = marker.markerImage->Host();
    marker.Host().Destroy();
    RunFrames(1);
    EXPECT_FALSE(image);
}

TEST_F(Radar, NorthUpTheArrowTurnsAndTurningTheFaceKeepsHeadingUpWithUprightMarkers) {
    MapMarker& east = Put({4, 0, 0});
    player.SetRotation(Yaw(90));  // facing east
    RunFrames(1);
    EXPECT_NEAR(radar->mapArrow->Host().LocalEulerAngles().z, 270, 1e-3f);
    EXPECT_GT(Spot(east).x, 0);

    radar->rotateMap = true;
    RunFrames(1);
    EXPECT_NEAR(radar->innerMap->Host().LocalEulerAngles().z, 90, 1e-3f);
    EXPECT_EQ(radar->mapArrow->Host().LocalRotation(), kNoRotation);
    // What lies ahead of him shows above the middle, and stands upright.
    const Vec3 above = east.markerImage->Host().Position() - radar->innerMap->Host().Position();
    EXPECT_GT(above.y, 100 * std::abs(above.x));
    EXPECT_NEAR(Angle(east.markerImage->Host().Rotation(), kNoRotation), 0, 1e-3f);
}

TEST_F(Radar, EachMissingPartIsReportedAndTheRestKeepsWorking) {
    Object& bare = Build([](Object& root) {
        root.Add<Ui::Rectangle>();
        root.Add<MapCanvasController>();
    });
    EXPECT_EQ(log.TakeErrors("You must specify the player transform"), 1);
    EXPECT_EQ(log.TakeErrors("InnerMap component is missing from children"), 1);
    EXPECT_EQ(log.TakeErrors("MapArrow component is missing from children"), 1);
    EXPECT_EQ(log.TakeErrors("MerkerGroup component is missing. It must be a child of InnerMap"), 1);
    RunFrames(2);

    // With two radars, none is the one: a marker finds none and goes. Alone again, the first serves.
    const Ref<Object> lost = Put({1, 0, 1}).Host();
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("radars in the scene"), 1);
    EXPECT_FALSE(lost->Get<MapMarker>());
    bare.Destroy();
    RunFrames(1);
    MapMarker& plain = Put({1, 0, 1}, false);
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("Please, specify the marker sprite."), 1);
    EXPECT_TRUE(Shown(plain));

    // A range that ends before the rim cannot fade: said once, and nothing shows beyond the rim.
    radar->hideOutOfRadius = false;
    radar->maxRadarDistance = radar->radarDistance;
    EXPECT_FALSE(radar->Locate({11, 0}, kMarker));
    EXPECT_FALSE(radar->Locate({12, 0}, kMarker));
    EXPECT_EQ(log.TakeErrors("Max radar distance should be bigger than radar distance"), 1);
}

TEST_F(Radar, WithoutARadarAMarkerSaysSoAndRemovesItself) {
    radar->Host().Destroy();
    RunFrames(1);
    const Ref<Object> marker = Put({1, 0, 1}).Host();
    RunFrames(1);
    EXPECT_EQ(log.TakeErrors("There is no radar in the scene"), 1);
    EXPECT_FALSE(marker->Get<MapMarker>());
}

}  // namespace
}  // namespace Testing
