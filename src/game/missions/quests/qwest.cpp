/*
 * Takes a quest through its chain of tasks: Init binds the tasks to the quest and starts the
 * first, and later changes go through MoveToTask, which closes the current task and opens the
 * given one. Tasks steer from their side with Done and Back, so one move can begin inside another
 * move's TaskStart. A move to no task resolves and pays the quest, while GiveUp ends it unpaid.
 * Dialogs, log messages and the completion panel are skipped when their manager is absent.
 */
#include "game/missions/quests/qwest.h"

#include "game/core/session/debug_log.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_timer_manager.h"
#include "game/missions/screens/qwest_complete_panel.h"
#include "game/ui/screen/in_game_log_manager.h"

namespace Game {
namespace {

void Announce(MessageType type, std::string_view text) {
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny()) log->RegisterNewMessage(type, text);
}

void PlayDialog(const std::string& dialog) {
    // Strings of up to two characters count as no dialog: "ok" is skipped, "yes" is played.
    if (dialog.size() <= Qwest::MinCharDialogLength) return;
    if (const Ref<DialogSystem::DialogManager> dialogs = DialogSystem::DialogManager::InstanceIfAny())
        dialogs->StartDialog(dialog);
}

}  // namespace

void BaseTask::TaskStart() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub || hub->TaskSelectionAvailable()) StartDialog(DialogData);
}

void BaseTask::Finished() {
    StartDialog(EndDialogData);
    Target = nullptr;
}

void BaseTask::StartDialog(const std::string& dialog) { PlayDialog(dialog); }

void BaseTask::Done() {
    if (CurrentQwest) CurrentQwest->MoveToTask(NextTask);
}

void BaseTask::Back() {
    if (!CurrentQwest) return;
    if (PrevTask) return CurrentQwest->MoveToTask(PrevTask);
    // With nowhere to go back to, the quest is lost, and never paid.
    CurrentQwest->GiveUp();
}

Qwest::Qwest(std::vector<std::shared_ptr<BaseTask>> tasks) : TasksList(std::move(tasks)) {
    if (!TasksList.empty()) currentTask = *TasksList.front();
}

void Qwest::Init() {
    StartSelectedDialog(StartDialog);
    // Every task needs its quest before the first one starts, as Done does nothing without it.
    for (const std::shared_ptr<BaseTask>& task : TasksList) task->Init(*this);
    if (IsTimeQwest()) QwestTimerManager::Instance()->StartCountdown(TimerValue, *this);
    Announce(MessageType::QuestStart, QwestTitle);
    // Set before TaskStart, since a task that is already satisfied may call Done there, and Move
    // closes whatever currentTask names.
    currentTask = TasksList.empty() ? nullptr : Ref<BaseTask>(*TasksList.front());
    if (currentTask) currentTask->TaskStart();
}

void Qwest::GiveUp() {
    const Ref<Qwest> self = *this;
    if (const Ref<QwestTimerManager> timer = QwestTimerManager::InstanceIfAny()) timer->QwestCanceled(self);
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny()) hub->QwestFailed(self);
}

void Qwest::MoveToTask(Ref<BaseTask> task) {
    // A task that is done as it starts moves the quest on from inside its start. Tasks that keep doing so in a
    // ring never wait for the player, and would go round until the stack ran out.
    if (movesUnderWay >= kMostNestedMoves) {
        Log::Error("Qwest: \"{}\" goes round its tasks without ever waiting, and is given up", Name);
        return GiveUp();
    }
    // The destructor lowers the depth on every way out, exceptions included, so moves made one
    // after another never add up to the limit.
    struct Nested {
        int& depth;
        ~Nested() { --depth; }
    } nested{++movesUnderWay};
    Move(task);
}

void Qwest::Move(Ref<BaseTask> task) {
    if (currentTask) currentTask->Finished();
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (task) {
        LogDebug("Next task is Asigned");
        currentTask = task;
        // Holds for moves backward too, since Back also ends up here; 7.5 extra seconds are
        // announced as 7.
        if (IsTimeQwest() && task->AdditionalTimer > 0) {
            QwestTimerManager::Instance()->AddAdditionalTime(task->AdditionalTimer);
            Announce(MessageType::AddQuestTime, std::to_string(static_cast<int>(task->AdditionalTimer)));
        }
        task->TaskStart();
        if (hub) hub->RefreshQwestArrow();
        return;
    }
    LogDebug("Next task is Null");
    currentTask = nullptr;
    StartSelectedDialog(EndDialog);
    Announce(MessageType::QuestFinished, QwestTitle);
    // The timer serves one quest at a time, so an untimed quest that finishes meanwhile must not
    // stop another quest's clock.
    if (IsTimeQwest()) QwestTimerManager::Instance()->EndCountdown();
    Rewards.GiveReward();
    if (ShowQwestCompletePanel) {
        if (const Ref<QwestCompletePanel> panel = QwestCompletePanel::InstanceIfAny())
            panel->ShowCompletedQwestInfo("Mission complete", Rewards);
    }
    if (hub) hub->QwestResolved(*this);
}

void Qwest::StartSelectedDialog(const std::string& dialog) { PlayDialog(dialog); }

std::string Qwest::GetQwestStatus() const {
    return QwestTitle + ": " + (currentTask ? currentTask->TaskStatus() : std::string());
}

Ref<Object> Qwest::GetQwestTarget() const { return currentTask ? currentTask->TaskTarget() : nullptr; }

}  // namespace Game
