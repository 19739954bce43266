/*
 * Drives the sun cycle, light map sets, underwater view, cloud pool and material fade through a
 * simulated scene and checks what a player would see. The tests build objects, let SceneTest run
 * frames or seconds, then read the outcome from the camera, the materials or the lighting shared
 * through Lighting::Current(). As that lighting is global, the underwater test copies it before
 * going under and compares the copy after surfacing.
 */
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/core/environment/cloud_spawner.h"
#include "game/core/environment/light_maps_manager.h"
#include "game/core/environment/material_modifier.h"
#include "game/core/environment/material_motions.h"
#include "game/core/environment/underwater_effect.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class Surroundings : public SceneTest {
protected:
    /// Each set is told by its map's height.
    static void AddLightMaps(Object& object, int count) {
        LightMapsManager& maps = object.Add<LightMapsManager>();
        for (int i = 0; i < count; ++i) maps.Infos.emplace_back(std::vector{LightMap{.Height = float(i)}});
    }
    static float AppliedSet() { return Lighting::Current().Map.Height; }
};

TEST_F(Surroundings, TurnFromDayToNightAndBack) {
    const auto windows = std::make_shared<Material>();
    const auto& cycle = Spawn<DayNightManager>([&](DayNightManager& made) {
        made.RefPoint = made.Host();
        made.DirLight = made.Host().AddChild("Sun", kZero, Euler(50, 0, 0)).Add<Light>();
        made.Host().Add<MaterialModifier>().Mats = {{.mat = windows}};
        AddLightMaps(made.Host(), 2);
    });
    // The waits add up, so the checks fall at 1, 2, 30, 45 and 60 seconds. Darkness covers the
    // third and fourth, and the light map set turns back to 0 while it is still dark.
    const struct {
        float wait;
        int lightMap;
        bool isDark;
    } moments[] = {{1, 0, false}, {1, 1, false}, {28, 1, true}, {15, 0, true}, {15, 0, false}};

    for (const auto& [wait, lightMap, isDark] : moments) {
        RunSeconds(wait);
        SCOPED_TRACE(cycle.SunAngle);
        EXPECT_EQ(AppliedSet(), lightMap);
        EXPECT_EQ(cycle.DirLight->Forward().y > 0, isDark);
        EXPECT_EQ(cycle.DirLight->CastsShadows, !isDark);
        // The flag converts to 0 or 1, so the windows must glow by night and be out by day.
        EXPECT_NEAR(windows->GetColor(Property::kEmissionColor).r, isDark, 0.02f);
    }
    EXPECT_EQ(cycle.Daycount, 1);
}

TEST_F(Surroundings, CycleThroughTheirLightMapsAndIgnoreOthers) {
    LightMapsManager& maps = *Build([](Object& root) { AddLightMaps(root, 3); }).Get<LightMapsManager>();
    // With three sets the index wraps from 2 to 0. The calls with -1 and 3 lie outside 0 to 2 and
    // must leave the set chosen by the plain Switch() in place.
    for (const int expected : {1, 2, 0, 1}) {
        maps.Switch();
        maps.Switch(-1);
        maps.Switch(3);
        EXPECT_EQ(AppliedSet(), expected);
    }
}

TEST_F(Surroundings, CloseInUnderWaterAndAreAsBeforeOnSurfacing) {
    Camera& camera = Spawn<Camera>([](Camera& made) { made.Host().SetTag("MainCamera"); });
    const Lighting before = Lighting::Current();
    UnderwaterEffect& water = Spawn<UnderwaterEffect>([](auto& made) { made.FogColor = Colors::Cyan; });
    water.SetDepth(0.1f);
    RunFrames(2);
    EXPECT_EQ(camera.Background, Colors::Cyan);
    EXPECT_EQ(Lighting::Current().FogEnd, water.FogStartDistance);

    camera.Host().Move(kUp * 0.01f);
    RunFrames();
    EXPECT_EQ(camera.Clearing, Camera::Clear::Sky);
    EXPECT_EQ(Lighting::Current().FogColor, before.FogColor);
    EXPECT_EQ(Lighting::Current().FogStart, before.FogStart);
    EXPECT_EQ(Lighting::Current().FogEnd, before.FogEnd);
    EXPECT_EQ(water.depth, UnderwaterEffect::kNoWater);
}

TEST_F(Surroundings, RecycleTheirCloudsForEver) {
    const auto& spawner = Spawn<CloudSpawner>([](CloudSpawner& made) {
        made.Clouds = {Template::Define("Puff", [](Object& root) { root.Add<Light>(); })};
        made.poolSize = 10;
        made.speed = 10;
        made.Host().SetLocalScale({20, 4, 2});
    });
    RunSeconds(30);
    EXPECT_EQ(spawner.Host().ChildCount(), 10);
    const auto drifting = spawner.Host().GetAllInChildren<Light>();
    EXPECT_NEAR(drifting.size(), 5, 1);
    // The spawner is stretched by 20, 4 and 2, yet a cloud's own scale must come out as one.
    for (const auto& cloud : drifting) EXPECT_THAT(cloud->Host().Scale(), IsNear(kOne, 1e-4f));
}

TEST_F(Surroundings, FadeAMaterialInAtEveryEnabling) {
    const auto material = std::make_shared<Material>();
    Object& ghost = Build([&](Object& root) {
        root.Add<MeshRenderer>(nullptr, material);
        root.Add<MaterialAlphaControl>();
    });
    for (int showing = 0; showing < 2; ++showing) {
        ghost.SetActive(true);
        // No frame has run since the object was switched on, so the enabling itself has to reset
        // the alpha. In the second round it starts from the 1 that the first fade left.
        EXPECT_EQ(material->GetColor().a, 0);
        RunSeconds(4);
        EXPECT_NEAR(material->GetColor().a, 1, 1e-4f);
        ghost.SetActive(false);
    }
}

}  // namespace
}  // namespace Testing
