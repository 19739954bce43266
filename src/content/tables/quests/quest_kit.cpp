/*
 * Shared building blocks for quest tables: points in the city, ready-filled tasks, dialogs as
 * JSON, and the step that joins tasks into a quest. A table works out its points first, passes
 * them to the task makers, and gives the list to Quest, which links it in order. Follows then ties
 * finished quests to each other.
 */
#include "content/tables/quests/quest_kit.h"

#include "content/city/layout/city_layout.h"
#include "game/core/profile/vorla_serializier.h"

namespace Content::Quests {

// Quests carry their dialogs as JSON text, so the result goes straight into a style's StartDialog
// or EndDialog.
std::string Talk(std::string name, std::initializer_list<Line> lines) {
    return VorlaSerializier::JSONSerialize(DialogSystem::Dialog{std::move(name), false, lines});
}

// Only the right and ahead parts of the offset count, because the height is replaced by ground
// level.
Vec3 Beside(std::string_view place, Vec3 offset) {
    const Vec3 there = PlaceNamed(place).Offset(offset);
    return {there.x, kGroundLevel, there.z};
}

// For points on the carriageway: straight ahead of the place, at road level instead of pavement
// level.
Vec3 Along(std::string_view place, float ahead) {
    const Vec3 there = PlaceNamed(place).Offset(kForward * ahead);
    return {there.x, kRoadLevel, there.z};
}

Vec3 Corner(int column, int row) { return CornerOf({column, row}); }

// Spreads count points evenly by distance along the corners, leaving out the start and ending on
// the last corner. Legs of 30 and 10 with a count of 4 give points at 10, 20, 30 and 40. Corners
// in between get a point only when the spacing happens to fall on them. Needs at least two
// corners; a count of 0 gives an empty list.
std::vector<Vec3> Route(std::initializer_list<Vec3> corners, int count) {
    const std::vector<Vec3> way(corners);
    float length = 0;
    for (std::size_t i = 1; i < way.size(); ++i) length += Distance(way[i - 1], way[i]);
    std::vector<Vec3> points;
    std::size_t leg = 1;
    float legStart = 0;
    for (int i = 1; i <= count; ++i) {
        const float at = length * static_cast<float>(i) / static_cast<float>(count);
        // The distance only grows, so the leg never has to move back. The first condition stays on
        // the last leg even if rounding puts the distance slightly past its end.
        while (leg + 1 < way.size() && legStart + Distance(way[leg - 1], way[leg]) < at) {
            legStart += Distance(way[leg - 1], way[leg]);
            ++leg;
        }
        const float legLength = Distance(way[leg - 1], way[leg]);
        // Two equal corners make a leg of no length; taking its end avoids a division by zero.
        points.push_back(Lerp(way[leg - 1], way[leg], legLength > 0 ? (at - legStart) / legLength : 1));
    }
    return points;
}

// Takes the point as it is, so its height comes from the caller's choice of Beside or Along.
std::shared_ptr<ReachPointTask> Reach(std::string text, Vec3 point, float extraRadius) {
    auto task = std::make_shared<ReachPointTask>();
    task->TaskText = std::move(text);
    task->PointPosition = point;
    task->AdditionalPointRadius = extraRadius;
    return task;
}

// The kind is fixed to a car; the model narrows it further.
std::shared_ptr<StealAVehicleTask> GetInto(std::string text, VehicleList model) {
    auto task = std::make_shared<StealAVehicleTask>();
    task->TaskText = std::move(text);
    task->VehicleType = VehicleType::Car;
    task->SpecificVehicleName = model;
    task->countVisualMarks = 2;
    task->markVisualType = "Enter";
    return task;
}

std::shared_ptr<DriveToPointTask> Drive(std::string text, Vec3 point, float radius, float extraSeconds) {
    auto task = std::make_shared<DriveToPointTask>();
    task->TaskText = std::move(text);
    task->VehicleType = VehicleType::Car;
    task->PointPosition = point;
    task->PointRadius = radius;
    task->AdditionalTimer = extraSeconds;
    return task;
}

std::shared_ptr<LeaveACarAtPointTask> Leave(std::string text, Vec3 point, float radius, VehicleList model) {
    auto task = std::make_shared<LeaveACarAtPointTask>();
    task->TaskText = std::move(text);
    task->VehicleType = VehicleType::Car;
    task->SpecificVehicleName = model;
    task->PointPosition = point;
    task->PointRadius = radius;
    task->Range = 10;
    return task;
}

std::shared_ptr<BuyGameItemTask> Buy(std::string text, int itemId, int moneyFirst) {
    auto task = std::make_shared<BuyGameItemTask>();
    task->TaskText = std::move(text);
    task->ItemID = itemId;
    task->AddMoneyBeforeStartTask = moneyFirst;
    return task;
}

// Links the tasks before moving them into the quest. The style is taken by value so that its texts
// can be moved out.
std::shared_ptr<Qwest> Quest(QuestStyle style, std::vector<TaskPtr> tasks) {
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (i > 0) tasks[i]->PrevTask = *tasks[i - 1];
        if (i + 1 < tasks.size()) tasks[i]->NextTask = *tasks[i + 1];
    }
    auto quest = std::make_shared<Qwest>(std::move(tasks));
    quest->Name = std::move(style.Name);
    quest->QwestTitle = std::move(style.Title);
    quest->StartPosition = style.Start;
    quest->MMMarkId = style.Mark;
    quest->Rewards = style.Rewards;
    quest->TimerValue = style.Seconds;
    quest->ShowQwestCompletePanel = true;
    quest->StartDialog = std::move(style.StartDialog);
    quest->EndDialog = std::move(style.EndDialog);
    return quest;
}

// Records the tie on both sides. Call it once per pair, as a second call would list the follow-up
// twice.
void Follows(Qwest& next, Qwest& parent) {
    next.ParentQwest = parent;
    parent.QwestTree.push_back(next);
}

}  // namespace Content::Quests
