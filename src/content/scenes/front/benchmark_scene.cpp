/*
 * Defines the PerformanceDetecting scene, which measures frame rates over the same backdrop that
 * the menu uses. Build hands two groups of tests and two scene loaders to the PerformanceDetecting
 * component, then AddProgress and AddLowScorePanel store their widgets in its fields. The code
 * here only wires things up: the component receives the widgets to write to, and the buttons of
 * the low-score panel call back into it.
 */
#include "content/scenes/front/backdrop.h"
#include "content/screens/common.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/benchmark/performance_test.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/quality/quality_manager.h"

namespace Content {
namespace {

// Seconds. AddTest gives the same time to each test, so that the load tests last as long as the
// frame test they weigh on.
constexpr float kGroupSeconds = 1.5f;

/// Work for the physics, out of sight.
Template Ballast() {
    return Template::Define("Benchmark Ballast", [](Object& root) {
        root.Add<BoxCollider>(kOne);
        root.Add<Rigidbody>(10.0f);
    });
}

// Gives the test a child object of its own, its duration and a place in `group`, and returns it so
// that the caller can set what is particular to its type. `Test` must have a DetectingTime and fit
// into PerformanceTests.
template <class Test>
Test& AddTest(Object& tests, std::string name, PerformanceDetecting::TestGroup& group) {
    Test& test = tests.AddChild(std::move(name)).Add<Test>();
    test.DetectingTime = kGroupSeconds;
    group.PerformanceTests.push_back(test);
    return test;
}

/// Only frame rates are scored. The other tests pass on any desktop, and their full marks would lift a machine that
/// draws slowly to a level it cannot play; here they serve as the load of a busy street.
std::vector<PerformanceDetecting::TestGroup> AddTests(Object& tests) {
    // The calm group has a frame test alone. The busy group has one too, together with the
    // processor and creation tests, which are kept out of the score by IsNotReturnResults.
    PerformanceDetecting::TestGroup drawing{"Drawing"}, busy{"Busy street"};
    AddTest<FpsTest>(tests, "Calm frames", drawing);
    AddTest<FpsTest>(tests, "Busy frames", busy);
    AddTest<CPUTest>(tests, "Processor", busy).IsNotReturnResults = true;

    InstantiateTest& creation = AddTest<InstantiateTest>(tests, "Creation", busy);
    creation.IsNotReturnResults = true;
    creation.Result = 100;
    creation.InstantiateObjects = {Ballast()};
    creation.InstantiateObjectsCount = 60;
    creation.MaxObjectOnScene = 20;
    // Three points, 100 below the origin and thus far from the camera's view. They stand 4 apart,
    // much more than the size of a ballast box, so that boxes made at different points do not
    // start inside each other.
    for (const float x : {-4.0f, 0.0f, 4.0f})
        creation.InstantiatePoints.push_back(tests.AddChild("Point", {x, -100, 0}));
    return {drawing, busy};
}

// Lays out the card at the bottom of the screen and leaves the memory label, the percentage and
// the bar in the benchmark's fields. The title and the text beside the memory figure are fixed.
void AddProgress(Widget canvas, PerformanceDetecting& benchmark) {
    const Widget card = canvas.Card(900).At(Anchor::Bottom, {0, 2 * Theme::Margin});
    const Widget header = card.Row("Header", Theme::Wide);
    AddEmblem(header, 96);
    const Widget words = header.Column("Words", 4).Flex();
    words.Label("Title", "Finding the best graphics", Theme::Strong);
    const Widget memory = words.Row("Memory", Theme::Tight);
    memory.Label("Label", "First launch only. Memory in MB:", Theme::Small).Tinted(Theme::Muted).Hugging();
    // Starts empty, as there is no figure yet; the label before it already names the unit.
    benchmark.Test = memory.Label("Megabytes", "", Theme::Small).Tinted(Theme::Muted).Hugging();
    benchmark.ProgressText = header.Label("Percent", "0%", Theme::Title).Tinted(Theme::Accent).Hugging();
    benchmark.ProgressBar = card.Child("Slot").Sized(0, 14).Bar("Progress").Fill();
}

// Offers a second measurement or the game as it is. The panel decides nothing itself: "Measure
// again" calls PlayBonusGame and "Play anyway" calls PlayAnyway, both on the benchmark.
void AddLowScorePanel(Widget canvas, PerformanceDetecting& benchmark) {
    const Widget panel = canvas.Panel("LowScore", Theme::Ink);
    const Widget card = panel.Card(900);
    card.Symbol(Icons::Speed, 110, Theme::Accent);
    card.Heading("This device seems slow").Aligned(Anchor::Center);
    card.Label("Message", "Even on Low graphics the game may stutter.").Aligned(Anchor::Center).Tinted(Theme::Muted);
    card.Space(Theme::Tight);
    const Widget answers = card.Row("Answers");
    answers.Button("BonusGame", "Measure again").Flex().OnClick(&benchmark, &PerformanceDetecting::PlayBonusGame);
    answers.Button("PlayAnyway", "Play anyway", Emphasis::Main)
        .Flex()
        .OnClick(&benchmark, &PerformanceDetecting::PlayAnyway);
    benchmark.ResultPanel = panel;
}

void Build(Scene& scene) {
    // Measured at the fixed high level and not at the player's current one, so that the score does
    // not depend on a setting made earlier.
    AddBackdrop(scene, QualityManager::HighQualityLevelIndex);
    Object& root = scene.Add("Benchmark");
    PerformanceDetecting& benchmark = root.Add<PerformanceDetecting>();
    benchmark.TestGroups = AddTests(root);
    benchmark.MainMenuLoader = root.AddChild("Menu Loader").Add<LoadSceneController>();
    benchmark.MainMenuLoader->Delay = 0.2f;
    benchmark.BonusGameLoader = root.AddChild("Bonus Game Loader").Add<LoadSceneController>();

    const Widget canvas = Widget::Canvas(scene.Add("UI"));
    AddProgress(canvas, benchmark);
    AddLowScorePanel(canvas, benchmark);
}

// Nothing calls Build directly: this object registers it under the scene's name. It is given no
// index, unlike the Splash and Menu scenes.
const Registration kScene([] { Scenes::Define("PerformanceDetecting", Build); });

}  // namespace
}  // namespace Content
