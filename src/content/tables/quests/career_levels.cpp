/*
 * Turns a career level's number into the JSON of its quest. LevelQuest holds the levels as a table
 * of calls: small helpers make the tasks, and Quest adds an optional repeat counter, links the
 * tasks in both directions and fills in what all levels share. CareerQwestData wraps the quest in
 * a list and serializes it, so callers get text and no live objects. Places are looked up by name
 * while the quest is being built.
 */
#include "content/tables/quests/career_levels.h"

#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/missions/quests/tasks.h"

// The career's levels. Each is one quest that can be played again, started beside the spot where the hero wakes up;
// between them they ask for every kind of task and every kind of vehicle the city has.

namespace Content {
namespace {

using namespace Game;

/// A point stands beside its place (right, up, ahead), on the pavement.
constexpr Vec3 kBeside{2.5f, 0, 1.5f};
/// The levels' start point, a few steps ahead of where he wakes up.
constexpr Vec3 kStartAhead{0, 0, 6};
// The shop item's ID, not an amount: Buy takes it as the item to look for.
constexpr int kPistolRounds = 200;

using TaskPtr = std::shared_ptr<BaseTask>;

// The offset is taken from the place, then the height is replaced by ground level. The up part of
// an offset therefore has no effect, and a place that lies higher still gives a point on the
// ground.
Vec3 At(std::string_view place, Vec3 beside = kBeside) {
    const Vec3 there = PlaceNamed(place).Offset(beside);
    return {there.x, kGroundLevel, there.z};
}

// Every task in this file is made here, so each one has its text set before a helper fills in the
// rest.
template <class Task>
std::shared_ptr<Task> Make(std::string text) {
    auto task = std::make_shared<Task>();
    task->TaskText = std::move(text);
    return task;
}

// Aims beside the place, 2.5 to the right and 1.5 ahead, since the hero arrives on foot. DriveTo
// and LeaveAt aim at the place itself.
TaskPtr GoTo(std::string text, std::string_view place) {
    auto task = Make<ReachPointTask>(std::move(text));
    task->PointPosition = At(place);
    return task;
}

// Any vehicle of the kind will do, as no specific model is set.
TaskPtr GetInto(std::string text, VehicleType kind) {
    auto task = Make<StealAVehicleTask>(std::move(text));
    task->VehicleType = kind;
    task->countVisualMarks = 3;
    task->markVisualType = "Enter";
    return task;
}

// Uses the place's own position, height included, and not the pavement point of At. The kind
// should match the one that the GetInto before it asked for. Bulky or flying vehicles pass a wider
// radius than the default 5: the tank has 7, the helicopter 10.
TaskPtr DriveTo(std::string text, std::string_view place, VehicleType kind, float radius = 5) {
    auto task = Make<DriveToPointTask>(std::move(text));
    task->PointPosition = PlaceNamed(place).Position;
    task->PointRadius = radius;
    task->VehicleType = kind;
    return task;
}

// Like DriveTo, but the hero must also get out there, and the radius is fixed.
TaskPtr LeaveAt(std::string text, std::string_view place, VehicleType kind) {
    auto task = Make<LeaveACarAtPointTask>(std::move(text));
    task->PointPosition = PlaceNamed(place).Position;
    task->PointRadius = 5;
    task->VehicleType = kind;
    return task;
}

// Has no default offset, so each level picks a spot that suits its place. The hero lands at ground
// level, turned the way the place faces.
TaskPtr Teleport(std::string text, std::string_view place, Vec3 beside) {
    auto task = Make<TeleportPlayerToPositionTask>(std::move(text));
    const Place& there = PlaceNamed(place);
    task->targetPosition = At(place, beside);
    task->targetRotarion = there.Rotation();
    return task;
}

// The money is handed over before the task starts, so even a player with an empty purse has that
// much to spend. Keep it in step with the item's price.
TaskPtr Buy(std::string text, int item, int moneyGiven) {
    auto task = Make<BuyGameItemTask>(std::move(text));
    task->ItemID = item;
    task->AddMoneyBeforeStartTask = moneyGiven;
    return task;
}

// Sets no weapon, unlike a massacre that lends one, so the task keeps its default for that.
TaskPtr Massacre(std::string text, int victims) {
    auto task = Make<MassacreTask>(std::move(text));
    task->RequiredVictimsCount = victims;
    task->MarksCount = 5;
    return task;
}

TaskPtr Collect(std::string text, Faction faction, QwestPickupType item, int count) {
    auto task = Make<CollectItemsTask>(std::move(text));
    task->TargetFaction = faction;
    task->PickupType = item;
    task->InitialCountToCollect = count;
    task->MarksCount = 3;
    return task;
}

// The streak isn't tied to a particular weapon.
TaskPtr Combo(std::string text, int multiplier) {
    auto task = Make<ComboTask>(std::move(text));
    task->WeaponDependent = false;
    task->RequiredComboCount = multiplier;
    return task;
}

/// Sends the quest back to the task `back` steps before it until it has come round `rounds` times.
struct Repeat {
    // Counted from the end of the level's own tasks, before the counter is added: 1 is the last
    // task. It must lie between 1 and the number of tasks.
    int back;
    // The first pass counts too, so 2 means one return.
    int rounds;
};

struct Level {
    const char* Name;  ///< Saved status goes by it: no other quest has it.
    const char* Title;
    UniversalReward Rewards;
    float Seconds = 0;  ///< Of a timed level.
};

// Takes the tasks in the order of play. A repeat becomes one more task at the end, so it must be
// added before the linking below, or the chain would stop short of it.
std::shared_ptr<Qwest> Quest(const Level& level, std::vector<TaskPtr> tasks, std::optional<Repeat> repeat = {}) {
    if (repeat) {
        auto counter = Make<CounterTask>("");
        counter->TaskChecksCount = repeat->rounds;
        // Read before the counter joins the list, while the size still counts only the level's
        // tasks. With three tasks and a step back of 2 this is index 1, the second task.
        counter->ReturnTask = *tasks[tasks.size() - repeat->back];
        tasks.push_back(counter);
    }
    // The first task gets no previous one and the last no next one, which is where the chain ends.
    // This has to happen before the list is moved into the quest.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i > 0) tasks[i]->PrevTask = *tasks[i - 1];
        if (i + 1 < tasks.size()) tasks[i]->NextTask = *tasks[i + 1];
    }
    auto quest = std::make_shared<Qwest>(std::move(tasks));
    quest->Name = level.Name;
    quest->QwestTitle = level.Title;
    quest->StartPosition = At("Start", kStartAhead);
    quest->Rewards = level.Rewards;
    // Stays 0 for a level without a time limit.
    quest->TimerValue = level.Seconds;
    quest->RepeatableQuest = true;
    quest->ShowQwestCompletePanel = true;
    return quest;
}

// Levels count from 1, and only the one asked for is built. A new level needs its case here, a
// name of its own and a higher kCareerLevelCount.
std::shared_ptr<Qwest> LevelQuest(int level) {
    switch (level) {
        case 1:
            return Quest({"Career 1 First Shift", "First Shift", {.ExperienceReward = 200, .MoneyReward = 500}},
                         {GoTo("Report at the plaza", "Plaza"), GoTo("Pick up the orders at the shop", "Shop"),
                          Buy("Buy a box of pistol rounds", kPistolRounds, 100)});
        case 2:
            return Quest({"Career 2 Pedal Power", "Pedal Power", {.ExperienceReward = 300, .MoneyReward = 700}},
                         {GetInto("Find a bicycle", VehicleType::Bicycle),
                          DriveTo("Ride it to the park", "Park", VehicleType::Bicycle)});
        case 3:
            return Quest({"Career 3 Street Cleaner", "Street Cleaner", {.ExperienceReward = 400, .MoneyReward = 900}},
                         {Massacre("Take down three people", 3)});
        case 4:
            return Quest({"Career 4 Motor Courier", "Motor Courier", {.ExperienceReward = 450, .MoneyReward = 1000}},
                         {GetInto("Find a motorbike", VehicleType::Motorbike),
                          LeaveAt("Leave it at the beach car park", "Beach Parking", VehicleType::Motorbike)});
        case 5:
            return Quest({"Career 5 Gang Sweep", "Gang Sweep", {.ExperienceReward = 500, .MoneyReward = 1200}},
                         {GoTo("Go to the ball court", "Ball Court"),
                          Collect("Take the gang's cases", Faction::Gang, QwestPickupType::Case, 2)});
        case 6:
            return Quest({"Career 6 Combo Artist",
                          "Combo Artist",
                          {.ExperienceReward = 550, .MoneyReward = 20, .RewardInGems = true}},
                         {GoTo("Go to the scrapyard", "Scrapyard"), Combo("Reach a combo of three", 3)});
        case 7:
            // Going back two steps returns to the hospital drive, not to taking a car. The run is
            // car, hospital, plaza, counter, hospital, plaza, counter: four drives within 240
            // seconds.
            return Quest({"Career 7 Cab Rounds", "Cab Rounds", {.ExperienceReward = 600, .MoneyReward = 1500}, 240},
                         {GetInto("Take a car", VehicleType::Car),
                          DriveTo("Drive to the hospital", "Hospital Parking", VehicleType::Car),
                          DriveTo("Drive back to the plaza", "Plaza Parking", VehicleType::Car)},
                         Repeat{2, 2});
        case 8:
            return Quest({"Career 8 Tank Parade", "Tank Parade", {.ExperienceReward = 700, .MoneyReward = 1800}},
                         {Teleport("Off to the military yard", "Military Yard", {4, 0, 0}),
                          GetInto("Climb into the tank", VehicleType::Tank),
                          DriveTo("Roll it to the gate", "Military Gate", VehicleType::Tank, 7)});
        case 9:
            return Quest(
                {"Career 9 Sky Taxi", "Sky Taxi", {.ExperienceReward = 800, .MoneyReward = 30, .RewardInGems = true}},
                {Teleport("Off to the helipad", "Helipad", {6, 0, 0}),
                 GetInto("Board the helicopter", VehicleType::Copter),
                 DriveTo("Fly to the lighthouse", "Lighthouse", VehicleType::Copter, 10)});
        case 10:
            return Quest({"Career 10 Iron Giant",
                          "Iron Giant",
                          {.ExperienceReward = 1000, .MoneyReward = 50, .RewardInGems = true}},
                         {Teleport("Off to the scrapyard", "Scrapyard", {0, 0, -2}),
                          GetInto("Climb into the walking machine", VehicleType::Mech),
                          LeaveAt("Walk it to the port and step out", "Port Parking", VehicleType::Mech)});
        // Also reached by 0 and by numbers past the last level; CareerQwestData turns the null
        // into an empty string.
        default: return nullptr;
    }
}

}  // namespace

// The local pointer keeps the quest and its tasks alive until the text is written.
std::string CareerQwestData(int level) {
    const std::shared_ptr<Qwest> quest = LevelQuest(level);
    return quest ? VorlaSerializier::JSONSerialize(QwestList{quest}) : std::string();
}

}  // namespace Content
