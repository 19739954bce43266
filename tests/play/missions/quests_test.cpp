/*
 * Plays the open-world quests as a player would and checks what the quest hub, the profile and the
 * screen say afterwards. A test loads the city through OpenWorld, looks up a start point with
 * StartOf and sends the hero through it, then on to the current target, with WalkInto; walking in
 * is what starts, advances and ends a quest. The helpers go through the GameEventManager
 * singleton, so the city has to be loaded before they are called. Balances are read before a
 * reward falls due and compared as differences, so the tests do not depend on the starting
 * amounts.
 */
#include "content/city/layout/places.h"
#include "engine/physics/rigidbody.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/global_contants.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_points.h"
#include "game/missions/quests/qwest_timer_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// The hook runs right after the open-world flag is set, in the callback handed to InCity, which
// gives a test the chance to put a saved quest status in place. Without a hook the std::function
// is empty, and calling it would throw, hence the check.
GameDriver OpenWorld(std::function<void()> beforeLoad = {}) {
    return GameDriver::InCity({}, [beforeLoad] {
        GlobalContants->loadOpenWorldMode = true;
        if (beforeLoad) beforeLoad();
    });
}

GameEventManager& Hub() { return *GameEventManager::Instance(); }

bool IsAvailable(std::string_view name) {
    return std::ranges::any_of(Hub().availableQwests, [&](const Ref<Qwest>& quest) { return quest->Name == name; });
}

bool IsActive(std::string_view name) {
    return std::ranges::any_of(Hub().ActiveQwests, [&](const Ref<Qwest>& quest) { return quest->Name == name; });
}

/// The start point that waits for that quest.
Ref<QwestStart> StartOf(std::string_view name) {
    // Start points without a quest are skipped, and the first match wins. The null result is part
    // of the contract: tests use it to show that a quest no longer has a start point.
    for (const Ref<QwestStart>& start : Hub().QwestStartPointObjectsParent->GetAllInChildren<QwestStart>()) {
        if (start->Qwest && start->Qwest->Name == name) return start;
    }
    return nullptr;
}

/// Puts him a few steps before the point, facing it, and walks him in.
void WalkInto(GameDriver& game, Vec3 point, const std::function<bool()>& arrived) {
    constexpr float kRunUp = 5;
    // He begins 5 units short of the point with heading 0, so holding W carries him straight over
    // it. The key stays down until the condition holds, and is released before the caller looks at
    // anything.
    game.PlaceHero(point - kForward * kRunUp, 0);
    game.KeyDown(Key::W);
    game.WaitUntil(arrived, 5s);
    game.KeyUp(Key::W);
    game.RunFrames(2);
}

Vec3 CurrentTarget(const std::string& quest) {
    // Call it for a quest that the hub can find, as the result is used at once. A quest without a
    // target gives kZero, which a caller cannot tell from a target at the origin.
    const Ref<Object> target = Hub().FindQwest(quest)->GetQwestTarget();
    return target ? target->Position() : kZero;
}

TEST(Quests, AFreshPlayerFindsTheRootQuestsWaitingAtTheirPlaces) {
    GameDriver game = OpenWorld();
    EXPECT_TRUE(IsAvailable("Get to Work"));
    EXPECT_TRUE(IsAvailable("Park Sprint"));
    // It follows the first one.
    EXPECT_FALSE(IsAvailable("Wheels"));
    const Ref<QwestStart> start = StartOf("Get to Work");
    ASSERT_TRUE(start);
    EXPECT_LT(Distance(start->Position(), Content::PlaceNamed("Plaza").Position), 4);
    game.PlaceHero(start->Position() + Vec3{0, 0, -9}, 0);
    game.Wait(1s);
    game.Screenshot("quest-start-point");
}

TEST(Quests, WalkingThroughTheFirstQuestPaysItAndItStaysDoneAfterARestart) {
    GameDriver game = OpenWorld();
    const int money = PlayerInfoManager::Money();
    WalkInto(game, StartOf("Get to Work")->Position(), [] { return IsActive("Get to Work"); });
    game.Wait(500ms);
    game.Screenshot("quest-started");
    EXPECT_EQ(Hub().MarkedQwest->Name, "Get to Work");
    EXPECT_FALSE(IsAvailable("Get to Work"));

    WalkInto(game, CurrentTarget("Get to Work"), [] {
        // The wait ends as soon as the current task is no longer the first one, so CurrentTarget
        // below already gives the second point.
        return Hub().FindQwest("Get to Work")->currentTask.Get() != Hub().FindQwest("Get to Work")->TasksList[0].get();
    });
    game.Screenshot("quest-second-point");
    // Taken between the two points, so that the level gained is measured across the final walk
    // alone.
    const int level = PlayerInfoManager::Level();
    WalkInto(game, CurrentTarget("Get to Work"), [] { return !IsActive("Get to Work"); });
    game.Wait(500ms);
    game.Screenshot("quest-paid");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 500);
    // 1100 experience is more than the first level needs.
    EXPECT_EQ(PlayerInfoManager::Level(), level + 1);
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Get to Work"));
    EXPECT_TRUE(IsAvailable("Wheels"));

    // Hub() fetches the singleton anew on each call, so the checks below read the hub as it stands
    // after the relaunch. No reference from before it is kept.
    game.Relaunch();
    game.Wait(500ms);
    EXPECT_FALSE(IsAvailable("Get to Work"));
    EXPECT_FALSE(StartOf("Get to Work"));
    EXPECT_TRUE(IsAvailable("Wheels"));
    EXPECT_TRUE(IsAvailable("Park Sprint"));
}

TEST(Quests, TheSecondQuestIsDoneByTakingACarAndDrivingItToTheHospital) {
    // Marking the first quest as done in the profile opens the one that follows it, without
    // playing the first again.
    GameDriver game = OpenWorld([] { QwestProfile::SetQwestStatus({{"Get to Work", true}}); });
    const int money = PlayerInfoManager::Money();
    ASSERT_TRUE(StartOf("Wheels"));
    WalkInto(game, StartOf("Wheels")->Position(), [] { return IsActive("Wheels"); });
    Qwest& wheels = *Hub().FindQwest("Wheels");
    EXPECT_EQ(wheels.currentTask.Get(), wheels.TasksList[0].get());

    // The taxi waits at the rank beside the start.
    game.PlaceHero(Content::PlaceNamed("Taxi Rank").Offset({-2.8f, 0, 0}), 90);
    // The buttons wait a moment after he has moved.
    game.Wait(1s);
    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
    // The key press has to wait for the button. Driving and the step to the second task are then
    // awaited separately, because the quest may notice the car a little after he has taken the
    // wheel.
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return boarding.IsDrivingAVehicle(); }, 8s);
    game.WaitUntil([&] { return wheels.currentTask.Get() == wheels.TasksList[1].get(); }, 2s);
    game.Screenshot("quest-in-the-car");

    // Brought round the corner from the hospital's parking, he drives the last stretch.
    DrivableVehicle& car = *boarding.LastDrivableVehicle;
    const Content::Place& parking = Content::PlaceNamed("Hospital Parking");
    // The offset is taken in the parking place's own frame and the car gets the place's rotation,
    // so W alone is enough to drive it in. Clearing the velocity makes the stretch begin from
    // rest.
    car.Host().SetPose(parking.Offset({0, 0.3f, -14}), parking.Rotation());
    car.MainRigidbody()->SetVelocity(kZero);
    game.RunFrames(2);
    game.KeyDown(Key::W);
    game.WaitUntil([] { return !IsActive("Wheels"); }, 8s);
    game.KeyUp(Key::W);
    game.Screenshot("quest-driven");
    EXPECT_EQ(PlayerInfoManager::Money(), money + 800);
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Wheels"));
}

TEST(Quests, TheTimedQuestGainsTimeAtItsSecondPointAndPaysGemsInTime) {
    GameDriver game = OpenWorld();
    const int gems = PlayerInfoManager::Gems();
    WalkInto(game, StartOf("Park Sprint")->Position(), [] { return IsActive("Park Sprint"); });
    QwestTimerManager& timer = *QwestTimerManager::Instance();
    Qwest& sprint = *Hub().FindQwest("Park Sprint");
    WalkInto(game, CurrentTarget("Park Sprint"), [&] { return sprint.currentTask.Get() == sprint.TasksList[1].get(); });
    // 30 s to begin with, less the walks, and 15 more for the second stretch.
    EXPECT_GT(timer.RemainingTime(), 30);
    game.Screenshot("quest-more-time");
    WalkInto(game, CurrentTarget("Park Sprint"), [] { return !IsActive("Park Sprint"); });
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 50);
    EXPECT_FALSE(timer.IsCounting());
    EXPECT_FALSE(game.Shows("QuestTimer"));
}

TEST(Quests, TheTimedQuestFailsWhenItsTimeRunsOutAndWaitsAgain) {
    GameDriver game = OpenWorld();
    WalkInto(game, StartOf("Park Sprint")->Position(), [] { return IsActive("Park Sprint"); });
    QwestTimerManager& timer = *QwestTimerManager::Instance();
    EXPECT_TRUE(timer.IsCounting());
    EXPECT_EQ(Hub().CurrentTimeQwest->Name, "Park Sprint");
    game.Wait(3s);
    EXPECT_TRUE(game.Shows("QuestTimer"));
    game.Screenshot("quest-timer");

    // Another quest's start point ignores him meanwhile.
    WalkInto(game, StartOf("Get to Work")->Position(), [] { return true; });
    game.Wait(1s);
    EXPECT_FALSE(IsActive("Get to Work"));

    // The quest starts with 30 s, part of them already spent above, so 40 s leaves room for the
    // countdown to reach its end.
    game.WaitUntil([] { return !IsActive("Park Sprint"); }, 40s);
    EXPECT_FALSE(timer.IsCounting());
    EXPECT_FALSE(Hub().TimeQwestActive());
    // A failed quest goes back among the available ones with its start point, unlike a paid one,
    // whose start point is gone for good.
    EXPECT_TRUE(IsAvailable("Park Sprint"));
    EXPECT_TRUE(StartOf("Park Sprint"));
    game.Wait(300ms);
    game.Screenshot("quest-failed");
    EXPECT_FALSE(game.Shows("QuestTimer"));

    WalkInto(game, StartOf("Get to Work")->Position(), [] { return IsActive("Get to Work"); });
}

}  // namespace
}  // namespace Testing
