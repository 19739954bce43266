#include "game/missions/quests/qwest_timer_manager.h"
#include "game/missions/qwest_profile.h"
#include "game/population/traffic/traffic_manager.h"
#include "quest_play.h"

// The avenue race driven as a player drives it: throttle held, and the wheel turned by the keys towards each point.

namespace Testing {
namespace {

constexpr float kLane = 3.5f;      ///< Metres right of the centre line: the inner northbound lane.
constexpr float kDeadZone = 2.5f;  ///< Degrees off the mark that need no steering.

/// Turns the car with A and D towards the point until the quest moves on, with the throttle down all the while.
void SteerTo(GameDriver& game, std::string_view quest, Duration limit) {
    const std::size_t before = TaskIndex(quest);
    const auto moved = [&] { return !IsActive(quest) || TaskIndex(quest) != before; };
    const Vec3 goal = TargetOf(quest) + kRight * kLane;
    game.KeyDown(Key::W);
    Key held = Key::None;
    for (Duration driven{}; !moved() && driven < limit; driven += Duration(1.0f / 60)) {
        const DrivableVehicle& car = *HerosCar();
        const Vec3 forward = car.Host().Forward(), toGoal = goal - car.Host().Position();
        const float off = (std::atan2(toGoal.x, toGoal.z) - std::atan2(forward.x, forward.z)) * kRadToDeg;
        const float wrapped = std::remainder(off, 360.0f);
        const Key wanted = wrapped > kDeadZone ? Key::D : wrapped < -kDeadZone ? Key::A : Key::None;
        if (wanted != held) {
            if (held != Key::None) game.KeyUp(held);
            if (wanted != Key::None) game.KeyDown(wanted);
            held = wanted;
        }
        game.RunFrames();
    }
    if (held != Key::None) game.KeyUp(held);
    game.KeyUp(Key::W);
    ASSERT_TRUE(moved()) << "the car did not make it to the point";
}

TEST(DrivenRace, TheAvenueRaceIsWonAtTheWheelWithinItsTime) {
    GameDriver game = OpenWorld([] {
        OrderedMap<std::string, bool> done;
        for (const char* name : {"Tasko", "Buy item", "Transfer", "Street racing"}) done[name] = true;
        QwestProfile::SetQwestStatus(done);
    });
    StartQuest(game, "Race 2");
    Settle(game);
    QwestTimerManager& timer = *QwestTimerManager::Instance();
    GetInto(game, CarBeside(game, Content::CarKind::Sports));
    Settle(game);
    ASSERT_EQ(TaskOf("Race 2")->TaskText, "Drive to start");

    // Brought to the southern end of the avenue, a little off its lane, facing along it.
    DrivableVehicle& car = *HerosCar();
    car.Host().SetPose(TargetOf("Race 2") + Vec3{kLane + 2, 0.4f, -30}, Yaw(8));
    car.MainRigidbody()->SetVelocity(kZero);
    game.RunFrames(2);
    SteerTo(game, "Race 2", 15s);
    const float atTheStart = timer.RemainingTime();
    game.Screenshot("race-driven-start");
    Settle(game);
    while (IsActive("Race 2")) {
        SteerTo(game, "Race 2", 30s);
        Settle(game);
        if (IsActive("Race 2")) game.Screenshot("race-driven-point");
    }
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Race 2"));
    EXPECT_GT(atTheStart, 0);
    EXPECT_FALSE(timer.IsCounting());
}

}  // namespace
}  // namespace Testing
