/*
 * Checks when achievements count an event, when they complete, and what survives saving and
 * loading. Tests call the event methods directly on an achievement in the running city and then
 * read its counter, its done flag or its remaining time. Saved progress is keyed by
 * achievementName, so a second object given the same name can play the part of a later run.
 */
#include "game/missions/achievements/achievement_kinds.h"
#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/game_event_manager.h"
#include "game/vehicles/vehicle_status.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

class AchievementKinds : public ::testing::Test {
protected:
    // Creates, names, initialises and registers an achievement. The name must be set before Init,
    // and it is moved only after the scene object has been named with it. Kinds that need more
    // data before Init are built by hand in their tests.
    template <class Kind>
    Kind& Make(std::string name) {
        Kind& achievement = Scenes::Current().Add(name).Add<Kind>();
        achievement.achievementName = std::move(name);
        achievement.Init();
        GameEventManager::Instance()->activeAchievements.push_back(achievement);
        return achievement;
    }

    Ref<HitEntity> Player() const { return PlayerManager::Instance()->Player.As<HitEntity>(); }

    GameDriver game = GameDriver::InCity();
};

TEST_F(AchievementKinds, KillsCountOnlyPeopleThatThePlayerTookDown) {
    KillAchievement& kills = Make<KillAchievement>("Test Kills");
    HitEntity& person = Scenes::Current().Add("Person").Add<HitEntity>();
    VehicleStatus& car = Scenes::Current().Add("Car").Add<VehicleStatus>();
    HitEntity& stranger = Scenes::Current().Add("Stranger").Add<HitEntity>();
    // Three kills that must not count: a vehicle as the victim, a killer who is not the player,
    // and no killer at all.
    kills.NpcKilledEvent(kZero, Faction::Civilian, car, Player());
    kills.NpcKilledEvent(kZero, Faction::Civilian, person, stranger);
    kills.NpcKilledEvent(kZero, Faction::Civilian, person, nullptr);
    EXPECT_EQ(kills.achiveParams.achiveCounter, 0);
    // The goal is 100: 99 kills leave it open and the next one completes it.
    for (int i = 0; i < 99; ++i) kills.NpcKilledEvent(kZero, Faction::Civilian, person, Player());
    EXPECT_FALSE(kills.achiveParams.isDone);
    kills.NpcKilledEvent(kZero, Faction::Civilian, person, Player());
    EXPECT_TRUE(kills.achiveParams.isDone);
}

// They used to test before counting, so they showed their goal reached and completed one event late.
TEST_F(AchievementKinds, DeathsAndLevelsCompleteOnTheEventThatReachesTheGoal) {
    DieAchievment& deaths = Make<DieAchievment>("Test Deaths");
    for (int i = 0; i < 9; ++i) deaths.PlayerDeadEvent(DethType::Shooting);
    EXPECT_FALSE(deaths.achiveParams.isDone);
    deaths.PlayerDeadEvent(DethType::Shooting);
    EXPECT_TRUE(deaths.achiveParams.isDone);
    EXPECT_EQ(deaths.achiveParams.achiveCounter, 10);

    GetLevellAchievement& levels = Make<GetLevellAchievement>("Test Levels");
    // The event carries the level reached, and the counter takes that value. Two events therefore
    // leave it at 20, not 2.
    levels.GetLevelEvent(19);
    EXPECT_FALSE(levels.achiveParams.isDone);
    levels.GetLevelEvent(20);
    EXPECT_TRUE(levels.achiveParams.isDone);
    // Nothing here calls SaveAchiev, so completing the achievement must have stored it.
    EXPECT_EQ(BaseProfile::GetValue<SaveLoadAchievmentStruct>("Test Levels").achiveCounter, 20);
}

TEST_F(AchievementKinds, EachNeededDeathCountsOnceAndTheListIsKept) {
    SuicideAchievment& deaths = Scenes::Current().Add("Test Ways").Add<SuicideAchievment>();
    deaths.achievementName = "Test Ways";
    // Has to be filled before Init, which takes the target from the list's length, here 4.
    deaths.dethYouNeed = {DethType::Drowing, DethType::Falling, DethType::Explosion, DethType::CarAccident};
    deaths.Init();
    EXPECT_EQ(deaths.achiveParams.achiveTarget, 4);
    deaths.PlayerDeadEvent(DethType::Falling);
    // A repeated death and one that is not on the list both leave the counter at 1.
    deaths.PlayerDeadEvent(DethType::Falling);
    deaths.PlayerDeadEvent(DethType::Shooting);
    EXPECT_EQ(deaths.achiveParams.achiveCounter, 1);
    deaths.SaveAchiev();

    SuicideAchievment& again = Scenes::Current().Add("Test Ways Again").Add<SuicideAchievment>();
    again.achievementName = "Test Ways";
    again.dethYouNeed = {DethType::Drowing, DethType::Falling, DethType::Explosion, DethType::CarAccident};
    again.Init();
    again.LoadAchiev();
    // Loading strikes the death already counted, Falling, from the full list and keeps the order
    // of the rest.
    EXPECT_EQ(again.dethYouNeed, (std::vector{DethType::Drowing, DethType::Explosion, DethType::CarAccident}));
    // With the loaded 1, these two make 3 of 4, so only the car accident completes it.
    for (const DethType kind : {DethType::Drowing, DethType::Explosion}) again.PlayerDeadEvent(kind);
    EXPECT_FALSE(again.achiveParams.isDone);
    again.PlayerDeadEvent(DethType::CarAccident);
    EXPECT_TRUE(again.achiveParams.isDone);
}

TEST_F(AchievementKinds, TaxiTimeAddsUpOverRidesAndRuns) {
    TaxiDriverAchievement& taxi = Make<TaxiDriverAchievement>("Test Taxi");
    // Starts the countdown by hand, with no ride behind it.
    taxi.isTimerOn = true;
    game.Wait(3s);
    // Getting out stops the timer, so the second that passes below must not change what is left.
    taxi.GetOutVehicleEvent(nullptr);
    const float left = taxi.timeLeft;
    EXPECT_LT(left, 598);
    game.Wait(1s);
    EXPECT_EQ(taxi.timeLeft, left);
    taxi.SaveAchiev();

    TaxiDriverAchievement& later = Scenes::Current().Add("Later").Add<TaxiDriverAchievement>();
    later.achievementName = "Test Taxi";
    later.Init();
    // Restores the time left by the earlier object; Init alone knows nothing of that ride.
    later.LoadAchiev();
    EXPECT_NEAR(later.timeLeft, left, 1);
}

}  // namespace
}  // namespace Testing
