/*
 * Runs traffic lights frame by frame and records which colour and lamp they show. Two lights with
 * opposite RedFirst settings have to mirror each other even when switched on at different times,
 * and one light alone is timed colour by colour. The last test lets TrafficLightsGenerator put
 * light sets in place of marker objects.
 */
#include "game/population/traffic/traffic_light.h"

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using Colour = TrafficLight::TrafficLightColor;

class TrafficLights : public SceneTest {
protected:
    /// Red 20, yellow 3, green 20 seconds, each with a lamp of its own; inactive until `Enable`.
    TrafficLight& Light(bool redFirst, std::vector<float> times = {20, 3, 20}) {
        // Lamps are added in the order of the colour values, so a colour's number is also its
        // child index. LampOn relies on this.
        Object& root = Build([redFirst, times](Object& root) {
            TrafficLight& light = root.Add<TrafficLight>();
            light.RedFirst = redFirst;
            for (int i = 0; i < std::ssize(times); ++i) {
                Object& lamp = root.AddChild(fmt::format("Lamp {}", i));
                light.LightAndObjects.push_back({static_cast<Colour>(i), times[i], {lamp}});
            }
        });
        // Switched off straight away, so that each test decides when a light begins.
        root.SetActive(false);
        return *root.Get<TrafficLight>();
    }
    static void Enable(TrafficLight& light) { light.Host().SetActive(true); }
    static bool LampOn(const TrafficLight& light, Colour colour) {
        return light.Host().Child(static_cast<int>(colour)).IsActiveSelf();
    }
};

TEST_F(TrafficLights, CrossingLightsMirrorEachOtherWhenEverTheyAreSwitchedOn) {
    TrafficLight& along = Light(false);
    TrafficLight& across = Light(true);
    Enable(along);
    RunSeconds(17.3f);
    // Part-way through the green that ends its cycle: the case that used to fall out of step at the turn.
    Enable(across);
    int yellows = 0;
    // At 60 frames a second this is 100 seconds, which is why the count of yellow frames is
    // divided by 60 below.
    for (int i = 0; i < 60 * 100; ++i) {
        RunFrames();
        const Colour a = along.CurrentColor(), b = across.CurrentColor();
        ASSERT_NE(a, Colour::None);
        // Yellow is the one colour both show together; if only one of them is yellow, the lights
        // are out of step.
        if (a == Colour::Yellow || b == Colour::Yellow) {
            ASSERT_EQ(a, b) << "at " << Time::Now();
            ++yellows;
            continue;
        }
        ASSERT_NE(a, b) << "both " << (a == Colour::Green ? "green" : "red") << " at " << Time::Now();
        ASSERT_TRUE(LampOn(along, a) && !LampOn(along, b));
    }
    // 100 s hold four yellows of 3 s each, give or take the edges.
    EXPECT_NEAR(yellows / 60.0f, 12, 3.5f);
}

TEST_F(TrafficLights, EachEndColourLastsItsWholeTimeAndASingleColourStaysOn) {
    TrafficLight& light = Light(false);
    Enable(light);
    // Starts in an even cycle, walking backwards from green.
    std::vector<std::pair<Colour, float>> shown;
    for (float t = 0; t < 70; t += Time::kNominalFrame) {
        // A new entry starts only when the colour changes, so each one collects the length of an
        // unbroken stretch.
        if (shown.empty() || shown.back().first != light.CurrentColor()) shown.push_back({light.CurrentColor(), 0});
        shown.back().second += Time::kNominalFrame;
        RunFrames();
    }
    // Green, yellow, red and yellow take at most 46 seconds, well within the 70. The first stretch
    // is not timed.
    ASSERT_GE(shown.size(), 4u);
    EXPECT_EQ(shown[1].first, Colour::Yellow);
    EXPECT_NEAR(shown[1].second, 3, 0.1f);
    EXPECT_NEAR(shown[2].second, 20, 0.1f) << "a whole red, shown on both turns of the cycle";

    TrafficLight& steady = Light(false, {5});
    Enable(steady);
    // Six times the length of its only colour, with nothing else to change to.
    RunSeconds(30);
    EXPECT_EQ(steady.CurrentColor(), Colour::Red);
    EXPECT_TRUE(LampOn(steady, Colour::Red));
}

TEST_F(TrafficLights, TheGeneratorPutsLightSetsOnTheMarkersTakingTurnsAtRedFirst) {
    const Template set =
        Template::Define("Light Set", [](Object& root) { root.AddChild("Marker").Add<TrafficLight>(); });
    TrafficLightsGenerator& generator = Spawn<TrafficLightsGenerator>();
    // Neither the marker name nor the prefab has been set yet.
    EXPECT_THROW(generator.GenerateTrafficLightsPacks(), std::runtime_error);
    generator.WorkpieceName = "Marker";
    generator.ConfigurateWorkpiecePrefab = set;
    std::vector<Ref<Object>> markers;
    for (const float x : {0, 30, 60}) {
        Object& marker = Build([](Object&) {}, {x, 0, 0});
        marker.SetName("Marker");
        markers.push_back(marker);
    }
    generator.GenerateTrafficLightsOnWorkpiece();
    const Ref<Object> container = Scenes::FindObject(TrafficLightsGenerator::TrafficLightsGameObjectName);
    ASSERT_TRUE(container);
    ASSERT_EQ(container->ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(markers[i]->IsActiveSelf());
        EXPECT_EQ(container->Child(i).Position(), markers[i]->Position());
        // RedFirst alternates in marker order: false, true, false.
        EXPECT_EQ(container->Child(i).Get<TrafficLight>()->RedFirst, i % 2 == 1);
    }
}

}  // namespace
}  // namespace Testing
