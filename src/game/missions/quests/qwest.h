#pragma once

#include <boost/describe/class.hpp>
#include <memory>

#include "game/missions/i_event.h"
#include "game/missions/universal_reward.h"

namespace Game {

class MarkForMiniMap;
class Qwest;

/// One step of a quest. The hub hands every event to the current task of each active quest; a task that is
/// satisfied moves its quest on to `NextTask`, one that has lost its precondition back to `PrevTask`.
class BaseTask : public Tracked, public IEvent {
public:
    std::string TaskText;  ///< What the quest's status line says of it.
    Ref<BaseTask> NextTask, PrevTask;
    float AdditionalTimer = 0;  ///< Seconds added to a timed quest's countdown whenever this task becomes current.
    std::string DialogData, EndDialogData;

    Ref<Object> Target;  ///< What the arrow and the marks point at.
    Ref<Qwest> CurrentQwest;

    virtual void Init(Ref<Qwest> qwest) { CurrentQwest = qwest; }
    /// Plays its dialog, unless a massacre is under way.
    virtual void TaskStart();
    virtual void Finished();
    virtual std::string TaskStatus() const { return TaskText; }
    virtual Ref<Object> TaskTarget() const { return Target; }

    void StartDialog(const std::string& dialog);

protected:
    /// Moves the quest on.
    void Done();
    /// Moves the quest back.
    void Back();
};
BOOST_DESCRIBE_STRUCT(BaseTask, (), (TaskText, NextTask, PrevTask, AdditionalTimer, DialogData, EndDialogData))

/// A chain of tasks, begun at a start point and paid for when its last task is done.
class Qwest : public Tracked {
public:
    static constexpr int MinCharDialogLength = 2;
    /// Moves from inside a task's start, one within the other, before the quest is taken for broken.
    static constexpr int kMostNestedMoves = 64;

    std::string Name;  ///< Unique: its saved status goes by it.
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;  ///< Seconds; above 0 the quest is timed.
    bool RepeatableQuest = false;
    int MMMarkId = -1;  ///< Of its start mark among the hub's map marks; -1 for none.
    std::vector<std::shared_ptr<BaseTask>> TasksList;
    Ref<Qwest> ParentQwest;
    std::vector<Ref<Qwest>> QwestTree;  ///< The quests that its resolution offers.
    Vec3 StartPosition;
    float AdditionalStartPointRadius = 0;  ///< The start point's scale is one more.
    std::string StartDialog, EndDialog;
    bool isCallerLevel = false;
    int index = 0;

    Ref<BaseTask> currentTask;
    Ref<Game::MarkForMiniMap> MarkForMiniMap;  ///< Its start mark, found on first use.

    Qwest() = default;
    explicit Qwest(std::vector<std::shared_ptr<BaseTask>> tasks);

    bool IsTimeQwest() const { return TimerValue > 0; }
    void Init();
    /// Finishes the current task and starts `task`; without one, the quest is resolved and paid.
    void MoveToTask(Ref<BaseTask> task);
    /// Lost, as when the player gives it up: its countdown ends and it waits at its start again, unpaid.
    void GiveUp();
    void StartSelectedDialog(const std::string& dialog);
    Ref<BaseTask> GetCurrentTask() const { return currentTask; }
    std::string GetQwestStatus() const;
    Ref<Object> GetQwestTarget() const;

private:
    void Move(Ref<BaseTask> task);

    int movesUnderWay = 0;  ///< Nested in one another, each from inside a task's start.
};
BOOST_DESCRIBE_STRUCT(Qwest, (),
                      (Name, QwestTitle, Rewards, ShowQwestCompletePanel, TimerValue, RepeatableQuest, MMMarkId,
                       TasksList, ParentQwest, QwestTree, StartPosition, AdditionalStartPointRadius, StartDialog,
                       EndDialog, isCallerLevel, index))

using QwestList = std::vector<std::shared_ptr<Qwest>>;

}  // namespace Game
