/*
 * Records the hooks that components receive and compares their exact order with a written journal.
 * Recorder notes each hook and can run a planned action inside it, which lets tests change the
 * scene in the middle of an iteration. PhaseRecorder notes steps and frames with their time. Take
 * returns the journal and empties it, so each expectation covers only what happened since the last
 * one. Other tests cover scene loading, templates, hierarchy versions and reparenting.
 */
#include "engine/base/per_run.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

// Shared by all recorders, so that hooks of different objects appear in one order. The fixture
// clears it before each test.
std::string journal;

/// Writes "object.hook " into the journal, then does what the test has planned for that hook.
struct Recorder : Component {
    void Note(const std::string& hook) {
        journal += Host().Name() + "." + hook + " ";
        // The plan is taken out of the map before it runs, so a hook that is entered again does
        // not repeat it. The extracted node also keeps the function alive during the call.
        if (const auto plan = Once.extract(hook)) plan.mapped()();
    }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    // "off" means that only the component was switched off; "disable" means that its object is no
    // longer active.
    void OnDisable() override { Note(Host().IsActive() ? "off" : "disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    std::map<std::string, std::function<void()>> Once;
};

struct PhaseRecorder : Component {
    void OnPhysicsStep() override { journal += fmt::format("step({}) ", Time::Delta()); }
    void OnFrame() override { journal += fmt::format("frame({}) ", Time::Delta()); }
    void OnAfterAnimation() override { journal += "late "; }
};

class LifecycleTest : public SceneTest {
protected:
    LifecycleTest() { journal.clear(); }
    static std::string Take() { return std::exchange(journal, {}); }
    static Recorder& Add(Object& parent, std::string name) { return parent.AddChild(std::move(name)).Add<Recorder>(); }

    Object& root = Object::Create("root");
};

TEST_F(LifecycleTest, ActivationRunsInsideTheCallAndMayBeReentered) {
    root.SetActive(false);
    Recorder& a = Add(root, "a");
    Recorder& inner = Add(a.Host(), "inner");
    Recorder& skipped = Add(root, "skipped");
    Recorder& early = Add(root, "early");
    early.Host().SetActive(false);
    a.Once["enable"] = [&] {
        early.Host().SetActive(true);
        skipped.Host().SetActive(false);
    };
    root.SetActive(true);
    // The hook of a wakes early at once, inside its own call, and switches skipped off before its
    // turn, so skipped is not even created. Only then does the walk go on to inner.
    EXPECT_EQ(Take(), "a.create a.enable early.create early.enable inner.create inner.enable ");

    // Switched off before its first frame, early gets neither a start nor a frame.
    early.SetEnabled(false);
    RunFrames();
    EXPECT_EQ(Take(), "early.off a.start inner.start a.frame inner.frame ");

    inner.Once["disable"] = [&] { root.SetActive(true); };
    root.SetActive(false);
    RunFrames();
    // The planned call switches root on again while it is being switched off. Both recorders are
    // enabled anew, but they are not created or started twice.
    EXPECT_EQ(Take(), "a.disable inner.disable a.enable inner.enable a.frame inner.frame ");
}

TEST_F(LifecycleTest, HooksMayDestroyReparentAndThrowInMidIteration) {
    Recorder &a = Add(root, "a"), &b = Add(root, "b"), &c = Add(root, "c");
    Add(root, "d");
    Object& shelf = root.AddChild("shelf");
    shelf.SetActive(false);
    RunFrames();
    Take();

    const Ref<Recorder> doomed = c;
    a.Once["frame"] = [&] {
        b.Host().SetParent(shelf);
        c.Host().Destroy();
        // An empty reference throws here, after the two changes above have been made. The error
        // must be logged once under a's path and must not keep d from its frame.
        Ref<Object>()->SetActive(true);
    };
    c.Once["destroy"] = [&] { a.DestroyComponent(); };
    RunFrames();
    // Moving b under an inactive parent disables it at once and costs it its frame. Destroying c
    // waits, so c still has its frame first. Its destroy hook then removes a in the same round,
    // while a's object stays active.
    EXPECT_EQ(Take(), "a.frame b.disable c.frame d.frame c.disable c.destroy a.off a.destroy ");
    EXPECT_FALSE(doomed);
    EXPECT_EQ(log.TakeErrors("root/a"), 1);
}

TEST_F(LifecycleTest, OneThatAsksToComeFirstInAHookRunsItBeforeThoseThatJoinedEarlier) {
    Add(root, "a");
    RunFrames();
    Take();
    Recorder& poser = Add(root, "poser");
    poser.RunFirstIn(Hook::Frame);
    RunFrames();
    EXPECT_EQ(Take(), "poser.create poser.enable poser.start poser.frame a.frame ");
    // One that joins in the middle of a frame waits for the next, and comes after the one that asked.
    poser.Once["frame"] = [&] { Add(root, "b"); };
    RunFrames();
    // The new recorder is created and enabled inside the call, but it starts only after the frames
    // already under way.
    EXPECT_EQ(Take(), "poser.frame b.create b.enable a.frame b.start ");
    RunFrames();
    EXPECT_EQ(Take(), "poser.frame a.frame b.frame ");
}

TEST_F(LifecycleTest, AnObjectsComponentsAreFoundAsTheyComeAndGo) {
    Object& object = root.AddChild("object");
    EXPECT_FALSE(object.Get<Recorder>()) << "asked for before it comes";
    Recorder& first = object.Add<Recorder>();
    PhaseRecorder& second = object.Add<PhaseRecorder>();
    EXPECT_EQ(object.Get<Recorder>().Get(), &first);
    EXPECT_EQ(object.Get<Component>().Get(), &first) << "the first of a base class";
    first.DestroyComponent();
    EXPECT_EQ(object.Get<Component>().Get(), &first) << "until the end of the frame";
    RunFrames();
    EXPECT_FALSE(object.Get<Recorder>());
    EXPECT_EQ(object.Get<Component>().Get(), &second);
}

TEST_F(LifecycleTest, WhatLiesBelowAnObjectChangesItsHierarchyVersionAndAMoveDoesNot) {
    Object& child = root.AddChild("child");
    Object& grandchild = child.AddChild("grandchild");
    Object& elsewhere = Object::Create("elsewhere");
    // The changes run in this order and build on one another: the component that goes is the one
    // added before, and the child must be taken away before it can be brought back.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a component added below", [&] { grandchild.Add<Recorder>(); }},
        {"a component gone below",
         [&] {
             grandchild.Get<Recorder>()->DestroyComponent();
             // A destroyed component stays until the end of the frame, so the version can only be
             // compared after one.
             RunFrames();
         }},
        {"a child switched off", [&] { grandchild.SetActive(false); }},
        {"a child switched on", [&] { grandchild.SetActive(true); }},
        {"a child taken away", [&] { grandchild.SetParent(elsewhere); }},
        {"a child brought", [&] { grandchild.SetParent(child); }},
        {"a child made", [&] { grandchild.AddChild("great-grandchild"); }},
    };
    for (const auto& [change, make] : changes) {
        const std::uint32_t before = root.HierarchyVersion();
        make();
        EXPECT_NE(root.HierarchyVersion(), before) << change;
    }
    const std::uint32_t settled = root.HierarchyVersion();
    grandchild.Move({1, 0, 0});
    RunFrames();
    EXPECT_EQ(root.HierarchyVersion(), settled) << "a move or a frame";
}

TEST_F(LifecycleTest, StepsFollowScaledTimeAndFramesGoOnWhilePaused) {
    root.Add<PhaseRecorder>();
    app->Tick(0.04f);
    // A tick of 0.04 holds two steps of 0.02, and both come before the frame.
    EXPECT_EQ(Take(), "step(0.02) step(0.02) frame(0.04) late ");
    app->Tick(60);
    // A minute would hold 3000 steps. Two were taken before, and the long tick adds only five.
    EXPECT_EQ(Time::StepCount(), 7);
    Take();
    Time::SetScale(0);
    app->Tick(0.04f);
    EXPECT_EQ(Take(), "frame(0) late ");
}

TEST_F(LifecycleTest, ASceneChangeEndsTheOldSceneBeforeTheNewOneWakes) {
    Scenes::Define("First", [](Scene& scene) {
        scene.Add("old").Add<Recorder>();
        scene.Add("kept").Add<Recorder>().Host().MakePersistent();
    });
    Scenes::Define(
        "Second",
        [](Scene& scene) {
            scene.Add("x").Add<Recorder>();
            // A lower creation order wakes y before x, although x was added first.
            scene.Add("y").Add<Recorder>().SetCreationOrder(-1);
        },
        77);
    Scenes::Load("First");
    RunFrames();
    const Ref<Object> old = Scenes::FindObject("old");
    Scenes::Unloaded().Add(nullptr, [](Scene& scene) { journal += "unloaded:" + scene.Name() + " "; });
    Scenes::Loaded().Add(nullptr, [](Scene& scene, LoadMode) { journal += "loaded:" + scene.Name() + " "; });
    Take();

    // The number given with the definition finds the scene as its name does.
    Scenes::Load(77);
    RunFrames();
    // The old scene is gone before anything of the new one wakes, and the new one is announced
    // after its objects are enabled but before they start. The persistent object gets no disable
    // and simply goes on with its frames.
    EXPECT_EQ(Take(),
              "old.disable old.destroy unloaded:First y.create y.enable x.create x.enable loaded:Second "
              "y.start x.start kept.frame y.frame x.frame ");
    EXPECT_THROW(old->Name(), DeadReference);

    static PerRun<int> visits;
    ++*visits;
    Restart();
    // All recorders hear of the quit before the first of them is disabled.
    EXPECT_THAT(Take(), testing::StartsWith("kept.quit x.quit y.quit x.disable"));
    // The variable is static, yet the restart sets its value back to zero.
    EXPECT_EQ(*visits, 0);
}

TEST_F(LifecycleTest, AnAsynchronousLoadWorksInSlicesAndWaitsToBeAllowed) {
    EXPECT_FALSE(Scenes::IsDefined("Extra"));
    Scenes::DefineSliced("Extra", [](Scene& scene) -> Slices {
        scene.Add("x").Add<Recorder>();
        co_yield 0.5f;
    });
    EXPECT_TRUE(Scenes::IsDefined("Extra"));
    const auto request = Scenes::LoadAsync("Extra", LoadMode::Additive);
    request->AllowActivation = false;
    RunFrames();
    // The slices fill the first 0.9 of the progress: 0.5 × 0.9 = 0.45.
    EXPECT_FLOAT_EQ(request->Progress, 0.45f);
    RunFrames(5);
    // However many frames pass, progress waits at 0.9 and nothing wakes until activation is
    // allowed.
    EXPECT_EQ(request->Progress, 0.9f);
    EXPECT_EQ(Take(), "");

    request->AllowActivation = true;
    RunFrames();
    EXPECT_TRUE(request->IsDone && Scenes::Find<Recorder>());
    Scenes::UnloadAsync("Extra");
    RunFrames();
    EXPECT_FALSE(Scenes::Find<Recorder>());
    EXPECT_TRUE(Scenes::FindObject("root"));
}

TEST_F(LifecycleTest, APrototypeIsReadableButOnlyCopiesWake) {
    const Template torch = Template::Define("Torch", [](Object& handle) { Add(handle, "bulb"); });
    EXPECT_TRUE(torch.Prototype().GetInChildren<Recorder>());
    // The prototype lies outside the scenes, so even a search that includes inactive objects does
    // not find it.
    EXPECT_FALSE(Scenes::Find<Recorder>(Inactive::Include));
    EXPECT_EQ(Take(), "");

    Object& copy = torch.Instantiate(kUp);
    EXPECT_EQ(Take(), "bulb.create bulb.enable ");
    EXPECT_EQ(copy.Find("bulb")->Path(), "Torch(Clone)/bulb");
    EXPECT_EQ(Template::Of(copy), torch);
    EXPECT_THROW(Template::Define("Torch", [](Object&) {}), std::logic_error);
}

TEST_F(LifecycleTest, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
    Object& crane = root.AddChild("crane", {10, 0, 0}, Yaw(90));
    crane.SetLocalScale(Vec3(2));
    Object& load = root.AddChild("load", {10, 0, 4});
    load.SetParent(crane);
    // The load is 4 ahead of the crane in the world. Under a yaw of 90 degrees that is -4 along
    // the crane's x, and its scale of 2 halves it to -2.
    EXPECT_THAT(load.LocalPosition(), IsNear(Vec3(-2, 0, 0), 1e-4f));
    EXPECT_THAT(load.Scale(), IsNear(kOne, 1e-4f));
    crane.Move(kUp);
    EXPECT_THAT(load.Position(), IsNear(Vec3(10, 1, 4), 1e-4f));

    load.SetParent(nullptr, Keep::LocalPose);
    load.SetPosition(Vec3(kInfinity));
    EXPECT_EQ(log.TakeErrors("load"), 1);
    // The local position has become the world position, and the infinite one was refused with an
    // error instead of being stored.
    EXPECT_THAT(load.Position(), IsNear(Vec3(-2, 0, 0), 1e-4f));
    // The crane is below root, so this would close a loop.
    EXPECT_THROW(root.SetParent(crane), std::logic_error);
}

}  // namespace
}  // namespace Testing
