/*
 * Checks small helpers that scenes are assembled from: events and their listeners, copying and
 * filling object hierarchies, components that switch their object off after a time, ragdoll
 * effects and screen geometry. The scene tests build objects in code, let frames or seconds pass
 * where the effect needs time, and then look at the objects. The geometry test needs no scene and
 * calls plain functions. Each fixture alias only gives its group of tests a name of its own.
 */
#include "game/core/assets/game_event.h"
#include "game/core/behaviours/effect_differentiator.h"
#include "game/core/behaviours/timed_switches.h"
#include "game/core/fast_math.h"
#include "game/core/hierarchy.h"
#include "game/core/tools/prefabs_setuper.h"
#include "game/core/tools/transform_tweaker.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

using GameEvents = SceneTest;
using Hierarchies = SceneTest;
using TimedSwitches = SceneTest;
using RagdollEffects = SceneTest;

TEST_F(GameEvents, ReachEnabledListenersNewestFirst) {
    const Ref<GameEvent> event = DataAsset::Shared<GameEvent>("Alarm");
    std::string heard;
    for (const char name : {'a', 'b', 'c'}) {
        GameEventListener& listener = Spawn<GameEventListener>([&](auto& made) { made.Event = event; });
        event->RegisterListener(listener);
        // The name is captured by value because the loop variable ends with each turn, whereas the
        // listener reference names a component that outlives it.
        listener.Response.Add(&listener, [&heard, &listener, name] {
            heard += name;
            // Leaving in the middle of a raise must not make the event skip anyone: the first
            // raise still reaches a and gives "cba", the second gives "ca".
            if (name == 'b') listener.SetEnabled(false);
        });
    }
    event->Raise();
    event->Raise();
    EXPECT_EQ(heard, "cbaca");
}

TEST_F(Hierarchies, CopyOntoReorderedAndFewerChildrenByName) {
    Object& source = Object::Create("Source");
    source.AddChild("Door", kLeft);
    source.AddChild("Roof", kUp);
    source.AddChild("Wheel", kDown).AddChild("Cap", kRight);
    Object& target = Object::Create("Target");
    target.AddChild("Wheel").AddChild("Cap");
    target.AddChild("Aerial", kBack);

    Utils::CopyTransforms(source, target);
    // Wheel is first in the target but last in the source, so matching by index would give it
    // Door's place. Cap is checked in world space, which adds its own offset to Wheel's.
    EXPECT_EQ(target.Find("Wheel/Cap")->Position(), kDown + kRight);
    // No source child bears this name, so it stays where it was.
    EXPECT_EQ(target.Find("Aerial")->Position(), kBack);
}

TEST_F(Hierarchies, AreTweakedNoDeeperThanAsked) {
    TransformTweaker& tweaker = Spawn<TransformTweaker>();
    tweaker.Tweak();
    EXPECT_EQ(log.Count("Not set target transform"), 1);

    tweaker.TargetTransform = Object::Create("From");
    tweaker.TargetTransform->AddChild("Arm", kUp).AddChild("Hand", kUp);
    tweaker.ChangeableTransform = Object::Create("To");
    Object& hand = tweaker.ChangeableTransform->AddChild("Arm").AddChild("Hand");
    tweaker.recursive = tweaker.copyPosition = tweaker.copyLocalValue = true;
    // Depth 1 reaches Arm but not Hand.
    tweaker.howDeep = 1;
    tweaker.Tweak();
    // Hand is carried up by Arm alone; had its own offset been copied as well, it would stand at
    // twice kUp.
    EXPECT_EQ(hand.Position(), kUp);
}

TEST_F(Hierarchies, AreFilledAndEmptiedByTheSetUpTool) {
    PrefabsSetuper& tool = Spawn<PrefabsSetuper>();
    tool.Prefab = Template::Define("Bench", [](Object&) {});
    Object& holder = tool.Host().AddChild("Holder", kRight);
    tool.Holders = {holder};
    tool.SetMeUp();
    tool.SetMeUp();
    // Two set-ups put two benches in the one holder, and taking back the last leaves one.
    tool.DeleteLastCreated();
    RunFrames();
    ASSERT_EQ(holder.ChildCount(), 1);
    const Ref<Object> bench = holder.Child(0);
    EXPECT_EQ(bench->Position(), kRight);

    tool.DeleteAllCreatedPrefabs();
    // The holder is empty at once, but the reference to the bench is only expected to turn false
    // after frames have run.
    EXPECT_EQ(holder.ChildCount(), 0);
    RunFrames();
    EXPECT_FALSE(bench);
}

TEST_F(TimedSwitches, DifferInWhatAnEarlySwitchOffCancels) {
    // The flag tells whether switching the object off and on restarts its countdown. The first
    // component keeps its own default delay, which has to lie between the 2 and 3.1 seconds tested
    // below.
    const std::pair<Object&, bool> switches[] = {
        {Spawn<DeactivateByTime>().Host(), true},
        {Spawn<TurnOffIn10sec>([](auto& made) { made.timeDelay = 3; }).Host(), true},
        {Spawn<ObjectGetFalseWithTime>([](auto& made) { made.disabledTime = 3; }).Host(), true},
        {Spawn<DisableWithTime>([](auto& made) { made.time = 3; }).Host(), false},
    };
    RunSeconds(2);
    for (const auto& [object, startsAnew] : switches) {
        object.SetActive(false);
        object.SetActive(true);
    }
    // Four seconds have passed in all, but only two since the restart. A three-second countdown
    // that ran on through the switch is over, while one that began anew has a second left.
    RunSeconds(2);
    for (const auto& [object, startsAnew] : switches) EXPECT_EQ(object.IsActive(), startsAnew) << object.Name();
    RunSeconds(1.1f);
    for (const auto& [object, startsAnew] : switches) EXPECT_FALSE(object.IsActive()) << object.Name();
}

TEST_F(TimedSwitches, OnTheRealClockFireDuringAPause) {
    // At scale 0 game time stands still, so only a countdown on real time can end.
    Time::SetScale(0);
    Object& banner = Spawn<ObjectGetFalseWithTime>([](auto& made) { made.disabledTime = 1; }).Host();
    RunSeconds(1.1f);
    EXPECT_FALSE(banner.IsActive());
}

TEST_F(RagdollEffects, ShowOnlyTheirOwnAndLeaveABalloonBehind) {
    auto& ragdoll = Spawn<EffectDifferentiator>([](EffectDifferentiator& made) {
        for (const auto* name : {"Fire", "Net", "Balloon", "Bubble"})
            made.effects.push_back(made.Host().AddChild(name));
        made.DisableEffects = {made.Host().AddChild("Left behind")};
        // Switched off beforehand, so that finding it on at the end shows that the ragdoll's going
        // did it.
        made.DisableEffects[0]->SetActive(false);
        made.BallonStartPos = kUp;
        made.type = RagdollType::ballon;
    });
    for (const auto& effect : ragdoll.effects) EXPECT_EQ(effect->IsActive(), effect->Name() == "Balloon");

    ragdoll.isActualSpawm = true;
    ragdoll.Host().SetActive(false);
    // Index 2 is the balloon in the order of names above.
    EXPECT_EQ(ragdoll.effects[2]->LocalPosition(), kUp);
    EXPECT_TRUE(ragdoll.DisableEffects[0]->IsActive());
}

TEST(ScreenGeometry, FindsWhereALineLeavesARectangle) {
    const Rect screen{0, 0, 8, 4};
    const Vec3 centre{4, 2, 0};
    // Each row holds the far end of a line from the centre and the expected crossing. For {12, 4,
    // 2} the right edge x = 8 is met halfway, so y and z are halfway too: 3 and 1. The last line
    // ends inside the rectangle, never crosses an edge and gives zero.
    const std::pair<Vec3, Vec3> cases[] = {
        {{12, 4, 2}, {8, 3, 1}}, {{-4, 2, 0}, {0, 2, 0}}, {{4, 6, 0}, {4, 4, 0}},
        {{6, -2, 0}, {5, 0, 0}}, {{5, 3, 0}, kZero},
    };
    for (const auto& [to, crossing] : cases) EXPECT_EQ(FastMath::LineIntersectionRect(centre, to, screen), crossing);
    // The far corner itself still counts as inside.
    EXPECT_TRUE(FastMath::PointInRect({8, 4}, screen));
    EXPECT_FALSE(FastMath::PointInRect({8.1f, 4}, screen));
}

}  // namespace
}  // namespace Testing
