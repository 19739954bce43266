#include "content/tables/quests.h"

#include "content/city/layout/city_layout.h"
#include "content/city/layout/places.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/missions/quests/tasks.h"

// The first quests of the open world. Each starts at a named place of the city and leads to others; a follow-up is
// offered once the quest before it is done.

namespace Content {
namespace {

using namespace Game;

/// A start point or a quest point stands beside its place (right, up, ahead), on the pavement.
constexpr Vec3 kBeside{2.5f, 0, 1.5f};

Vec3 At(std::string_view place, Vec3 beside = kBeside) {
    const Vec3 there = PlaceNamed(place).Offset(beside);
    return {there.x, kGroundLevel, there.z};
}

std::shared_ptr<ReachPointTask> GoTo(std::string text, std::string_view place, float extraSeconds = 0) {
    auto task = std::make_shared<ReachPointTask>();
    task->TaskText = std::move(text);
    task->PointPosition = At(place);
    task->AdditionalTimer = extraSeconds;
    return task;
}

std::shared_ptr<StealAVehicleTask> GetInto(std::string text, VehicleType kind) {
    auto task = std::make_shared<StealAVehicleTask>();
    task->TaskText = std::move(text);
    task->VehicleType = kind;
    task->countVisualMarks = 2;
    task->markVisualType = "Enter";
    return task;
}

std::shared_ptr<DriveToPointTask> DriveTo(std::string text, std::string_view place) {
    auto task = std::make_shared<DriveToPointTask>();
    task->TaskText = std::move(text);
    task->PointPosition = PlaceNamed(place).Position;
    task->PointRadius = 4;
    return task;
}

struct QuestStyle {
    const char* Name;  ///< Saved status goes by it, so it never changes.
    const char* Title;
    const char* Start;  ///< The place.
    Vec3 Beside;        ///< Metres from it, where nothing stands in the way.
    int Mark;           ///< Its start mark among the hub's marks.
    UniversalReward Rewards;
    float Seconds = 0;  ///< Of a timed quest.
};

std::shared_ptr<Qwest> Quest(const QuestStyle& style, std::vector<std::shared_ptr<BaseTask>> tasks) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i > 0) tasks[i]->PrevTask = *tasks[i - 1];
        if (i + 1 < tasks.size()) tasks[i]->NextTask = *tasks[i + 1];
    }
    auto quest = std::make_shared<Qwest>(std::move(tasks));
    quest->Name = style.Name;
    quest->QwestTitle = style.Title;
    quest->StartPosition = At(style.Start, style.Beside);
    quest->MMMarkId = style.Mark;
    quest->Rewards = style.Rewards;
    quest->TimerValue = style.Seconds;
    quest->ShowQwestCompletePanel = true;
    return quest;
}

void Follows(Qwest& next, Qwest& parent) {
    next.ParentQwest = parent;
    parent.QwestTree.push_back(next);
}

}  // namespace

std::string OpenWorldQwestData() {
    const auto firstDay = Quest(
        {"Get to Work", "Get to Work", "Plaza", kBeside, 0, {.ExperienceReward = 1100, .MoneyReward = 500}},
        {GoTo("Meet Vella at the downtown metro", "Metro Downtown"), GoTo("Pick up the parcel at the shop", "Shop")});
    const auto wheels = Quest(
        {"Wheels", "Wheels", "Taxi Rank", {5, 0, -5}, 1, {.ExperienceReward = 300, .MoneyReward = 800}},
        {GetInto("Get into a car", VehicleType::Car), DriveTo("Drive the parcel to the hospital", "Hospital Parking")});
    const auto rush = Quest(
        {"Park Sprint",
         "Park Sprint",
         "Park",
         kBeside,
         2,
         {.ExperienceReward = 400, .MoneyReward = 50, .RewardInGems = true},
         30},
        {GoTo("Touch the park's jump ramp", "Park Ramp"), GoTo("Run to the park's metro station", "Metro Park", 15)});
    Follows(*wheels, *firstDay);
    // Parents before their follow-ups.
    return VorlaSerializier::JSONSerialize(QwestList{firstDay, wheels, rush});
}

}  // namespace Content
