#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/city/layout/places.h"
#include "game/missions/dialogs/dialog.h"
#include "game/missions/quests/tasks.h"

// What the quest tables are written with: tasks by kind, quests by style, and routes through the streets.

namespace Content::Quests {

using namespace Game;
using Line = Game::DialogSystem::DialogReplica;
using TaskPtr = std::shared_ptr<BaseTask>;

/// A dialog as the quest data holds it. Its name must be unique among the dialogs that can be queued together.
std::string Talk(std::string name, std::initializer_list<Line> lines);

/// A point beside a named place: (right, up, ahead) from it, on the level of the land.
Vec3 Beside(std::string_view place, Vec3 offset = {2.5f, 0, 1.5f});
/// A point on the road at a named place, or along its heading.
Vec3 Along(std::string_view place, float ahead);

/// The junction at a crossing of the street lines, counted from the south-west.
Vec3 Corner(int column, int row);
/// `count` points spaced evenly along the streets from the first corner to the last, the first corner excluded.
std::vector<Vec3> Route(std::initializer_list<Vec3> corners, int count);

std::shared_ptr<ReachPointTask> Reach(std::string text, Vec3 point, float extraRadius = 0);
std::shared_ptr<StealAVehicleTask> GetInto(std::string text, VehicleList model = VehicleList::None);
std::shared_ptr<DriveToPointTask> Drive(std::string text, Vec3 point, float radius, float extraSeconds = 0);
std::shared_ptr<LeaveACarAtPointTask> Leave(std::string text, Vec3 point, float radius,
                                            VehicleList model = VehicleList::None);
std::shared_ptr<BuyGameItemTask> Buy(std::string text, int itemId, int moneyFirst);

/// A task with its dialogs.
template <class Task>
std::shared_ptr<Task> Said(std::shared_ptr<Task> task, std::string start, std::string end = {}) {
    task->DialogData = std::move(start);
    task->EndDialogData = std::move(end);
    return task;
}

struct QuestStyle {
    std::string Name;  ///< Saved status goes by it, so it never changes.
    std::string Title;
    Vec3 Start;
    int Mark = -1;  ///< Its start mark among the hub's marks.
    UniversalReward Rewards;
    float Seconds = 0;  ///< Of a timed quest.
    std::string StartDialog, EndDialog;
};

/// Links the tasks in order, each stepping back to the one before.
std::shared_ptr<Qwest> Quest(QuestStyle style, std::vector<TaskPtr> tasks);
/// `next` is offered once `parent` is done.
void Follows(Qwest& next, Qwest& parent);

}  // namespace Content::Quests
