/*
 * Runs the quests from loading to completion and keeps the achievements loaded and saved.
 * LoadQwests fills allQwests from the quest data and places those that are due in availableQwests,
 * with a start point and a map mark. StartQwest moves a quest to ActiveQwests; QwestResolved then
 * records it and places its follow-ups, while QwestFailed puts it back on the map. Caller quests
 * wait for RecieveCall instead. MarkedQwest, or GuideTarget when no quest is marked, decides where
 * the arrow and the map mark point.
 */
#include "game/missions/game_event_manager.h"

#include "engine/storage/storage.h"
#include "game/core/audio/background_music.h"
#include "game/core/audio/point_sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/session/debug_log.h"
#include "game/missions/achievements/achievement.h"
#include "game/missions/collections/collection_pick_ups_manager.h"
#include "game/missions/quests/qwest_points.h"
#include "game/missions/quests/tasks.h"
#include "game/missions/qwest_profile.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/marks/ui_mark_manager.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

// Storage key for the number of calls received, which outlasts the session.
constexpr auto kCallerIndexKey = "CallerIndex";

// Quests are matched by address, not by name.
template <class List>
bool Contains(const List& list, const Qwest& qwest) {
    return std::ranges::find(list, &qwest, [](const Ref<Qwest>& entry) { return entry.Get(); }) != list.end();
}

// Removes every entry for the quest, and does nothing when there is none.
void Erase(std::vector<Ref<Qwest>>& list, const Qwest& qwest) {
    std::erase_if(list, [&](const Ref<Qwest>& entry) { return entry.Get() == &qwest; });
}

}  // namespace

void GameEventManager::OnCreate() {
    if (RegisterInstance()) {
        if (const Ref<UIGame> screen = UIGame::InstanceIfAny()) {
            screen->OnExitInMenu.Add(this, &GameEventManager::SaveAchievements);
            screen->OnPausePanelOpen.Add(this, &GameEventManager::SaveAchievements);
        }
    }
    // Has to come before LoadQwests, which shows the marks of the quests that are due; hiding them
    // afterwards would wipe those out.
    HideStartMarks();
    LoadQwests();
    CollectAchievements();
}

void GameEventManager::OnApplicationPause(bool paused) {
    if (paused) SaveAchievements();
}

void GameEventManager::HideStartMarks() {
    if (!MapMarksListTransform) return;
    if (const Ref<MarkForMiniMap> own = MapMarksListTransform->Get<MarkForMiniMap>()) own->HideIcon();
    for (const Ref<MarkForMiniMap>& mark : MapMarksListTransform->GetAllInChildren<MarkForMiniMap>()) mark->HideIcon();
}

/// What makes a quest unplayable, or nothing: a missing task, or a link into another quest's tasks.
std::string GameEventManager::QwestProblem(const Qwest& qwest) {
    if (qwest.TasksList.empty()) return "it has no task";
    // An absent link passes; one that is set must point to a task in this quest's own list.
    const auto own = [&](const Ref<BaseTask>& link) {
        return !link ||
               std::ranges::any_of(qwest.TasksList, [&](const auto& task) { return task.get() == link.Get(); });
    };
    for (const std::shared_ptr<BaseTask>& task : qwest.TasksList) {
        if (!task) return "one of its tasks is empty";
        const auto* counter = dynamic_cast<const CounterTask*>(task.get());
        if (!own(task->NextTask) || !own(task->PrevTask) || (counter && !own(counter->ReturnTask)))
            return fmt::format("the task \"{}\" leads out of the quest", task->TaskText);
    }
    return {};
}

void GameEventManager::LoadQwests() {
    QwestList read;
    try {
        // Read by the engine itself, which says what is wrong where the game's reader would give an empty list.
        if (!QwestData.empty()) read = Engine::Serial::Read<QwestList>(QwestData);
    } catch (const std::exception& error) {
        // A broken quest list must not take the city down with it.
        Log::Error("GameEventManager: the quest data cannot be read ({})", error.what());
    }
    // Empty entries go first, since the loops below dereference each quest unchecked.
    std::erase(read, nullptr);

    // Which are due is settled while the whole list still lives, so that a quest left out below still tells
    // its follow-ups, by its name, whether it was done.
    const OrderedMap<std::string, bool> done = QwestProfile::QwestStatus();
    // A name's presence in the map counts as done; the stored value is not looked at.
    const auto isDone = [&](const Qwest& qwest) { return done.contains(qwest.Name); };
    std::vector<Ref<Qwest>> due;
    for (std::shared_ptr<Qwest>& qwest : read) {
        if (const std::string problem = QwestProblem(*qwest); !problem.empty()) {
            Log::Error("GameEventManager: the quest data's quest \"{}\" is left out: {}", qwest->Name, problem);
            continue;
        }
        // Caller quests are kept in allQwests but never become due here, because RecieveCall
        // places them.
        if (qwest->isCallerLevel) {
            if (!isDone(*qwest)) LogDebug("Awake Active call");
        } else if (!isDone(*qwest) && (!qwest->ParentQwest || isDone(*qwest->ParentQwest))) {
            // A quest without a parent is due at once. One whose parent is still undone is left
            // for QwestResolved, which places it if it is in the parent's QwestTree.
            due.push_back(*qwest);
        }
        allQwests.push_back(std::move(qwest));
    }
    read.clear();
    for (const Ref<Qwest>& qwest : due) PlaceQuestOnMap(qwest);
}

void GameEventManager::CollectAchievements() {
    allAchievements.clear();
    activeAchievements.clear();
    for (const Ref<Object>& child : Host().Children()) {
        if (!child->IsActive()) continue;
        for (const Ref<Achievement>& achievement : child->GetAll<Achievement>()) {
            achievement->Init();
            allAchievements.push_back(achievement);
        }
    }
    // The reset saves before the load: the other way round, the stored progress would be read
    // first and then written back.
    if (AchievmentsReset) SaveAchievements();
    LoadAchievements();
    for (const Ref<Achievement>& achievement : allAchievements) {
        // Sorted out only after loading, because isDone comes with the saved progress.
        if (!achievement->achiveParams.isDone) activeAchievements.push_back(achievement);
    }
}

void GameEventManager::SaveAchievements() {
    for (const Ref<Achievement>& achievement : allAchievements) {
        if (achievement) achievement->SaveAchiev();
    }
    if (const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::InstanceIfAny())
        collections->SaveCollections();
}

void GameEventManager::LoadAchievements() {
    for (const Ref<Achievement>& achievement : allAchievements) {
        if (achievement) achievement->LoadAchiev();
    }
}

// Gives the first quest with exactly this name, or null.
Ref<Qwest> GameEventManager::FindQwest(std::string_view name) const {
    for (const std::shared_ptr<Qwest>& qwest : allQwests) {
        if (qwest->Name == name) return *qwest;
    }
    return nullptr;
}

void GameEventManager::StartQwest(Ref<Qwest> qwest) {
    // While a timed quest runs no other can start, and a quest that is not on offer, such as one
    // already active, is ignored.
    if (!qwest || TimeQwestActive() || !Contains(availableQwests, *qwest)) return;
    LogDebug("startQwest");
    // Marked, taken off the map and timed before its tasks begin, so that a quest whose first task is already
    // done resolves with all of that undone, and leaves no mark and no countdown behind.
    Erase(availableQwests, *qwest);
    ToggleQwestMark(*qwest, false);
    MarkedQwest = qwest;
    if (qwest->IsTimeQwest()) {
        CurrentTimeQwest = qwest;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::InstanceIfAny()) music->PlayTimeQuestClip();
    }
    ActiveQwests.push_back(qwest);
    qwest->Init();
    // Done after Init, so the arrow follows whatever is marked by then, even if the quest has
    // already resolved and another took its place.
    RefreshQwestArrow();
}

void GameEventManager::QwestResolved(Ref<Qwest> qwest) {
    if (!qwest) return;
    if (TimeQwestActive()) {
        // During a timed quest only that quest can resolve; for any other the call ends before a
        // list is touched.
        if (CurrentTimeQwest != qwest) return;
        CurrentTimeQwest = nullptr;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::InstanceIfAny()) music->StopTimeQuestClip();
    }
    nextQuests.clear();
    LogDebug(fmt::format("RepeatableQuest :: {}", qwest->RepeatableQuest));
    Erase(ActiveQwests, *qwest);
    if (qwest->RepeatableQuest) {
        // A repeatable quest is offered again itself: it is not recorded as done, and its
        // QwestTree is not placed.
        nextQuests.push_back(qwest);
    } else {
        OrderedMap<std::string, bool> done = QwestProfile::QwestStatus();
        if (!done.contains(qwest->Name)) {
            done[qwest->Name] = true;
            QwestProfile::SetQwestStatus(done);
        }
        nextQuests = qwest->QwestTree;
    }
    // Loops over a copy, because nextQuests is a member that another call of QwestResolved would
    // refill.
    for (const Ref<Qwest>& next : std::vector(nextQuests)) {
        if (!next) continue;
        // Only calls place caller quests.
        if (next->isCallerLevel) {
            // Matched by exact name, so renaming the quest in the data would silently end this
            // call; the same goes for the name below.
            if (next->Name == "CallerLevel (2)") BaseProfile::ClearBaseDataAtlastLevel();
            continue;
        }
        PlaceQuestOnMap(next);
        if (next->Name == "Steal a car 2") BaseProfile::ClearBaseDataAtlastLevel();
    }
    // The quest has already left ActiveQwests, so it cannot be picked again here.
    if (MarkedQwest == qwest) MarkFirstActive();
    // Brings back the ordinary start points that RecieveCall may have hidden.
    if (QwestStartPointObjectsParent) QwestStartPointObjectsParent->SetActive(true);
    // Listeners hear last, when the lists, the marks and the timed quest are settled.
    OnQwestResolved(qwest);
}

void GameEventManager::QwestFailed(Ref<Qwest> qwest) {
    if (!qwest || !Contains(ActiveQwests, *qwest)) return;
    if (const Ref<BaseTask> task = qwest->currentTask) task->Finished();
    Erase(ActiveQwests, *qwest);
    if (MarkedQwest == qwest) MarkFirstActive();
    // Back on offer with a new start point, so the player can try again.
    PlaceQuestOnMap(qwest);
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny())
        log->RegisterNewMessage(MessageType::QuestFailed, qwest->QwestTitle);
    if (const Ref<PointSoundManager> sounds = PointSoundManager::Instance())
        sounds->PlaySoundAtPoint(kZero, "QwestFailed");
    if (CurrentTimeQwest == qwest) {
        // Cleared before OnQwestFailed, so that a listener may start another quest without being
        // turned away by the timed one.
        CurrentTimeQwest = nullptr;
        if (const Ref<BackgroundMusic> music = BackgroundMusic::InstanceIfAny()) music->StopTimeQuestClip();
    }
    OnQwestFailed(qwest);
}

void GameEventManager::RecieveCall() {
    const OrderedMap<std::string, bool> done = QwestProfile::QwestStatus();
    // A count that went bad in storage starts again from none, and never runs past the largest.
    const int calls = std::max(Storage::GetInt(kCallerIndexKey, 0), 0);
    // With 2 stored, this call is number 3 and places the undone caller quests whose index is 3. A
    // stored -5 counts as 0, which makes this call number 1.
    index = calls == std::numeric_limits<int>::max() ? calls : calls + 1;
    Storage::SetInt(kCallerIndexKey, index);
    // Once a quest is placed, the ordinary start points are hidden until a quest resolves.
    bool placed = false;
    for (const std::shared_ptr<Qwest>& qwest : allQwests) {
        if (!qwest->isCallerLevel || qwest->index != index || done.contains(qwest->Name)) continue;
        LogDebug("Caller Level Generated :: " + qwest->Name);
        PlaceQuestOnMap(*qwest);
        placed = true;
    }
    // With no call left to place, the ordinary quests stay open.
    if (placed && QwestStartPointObjectsParent) QwestStartPointObjectsParent->SetActive(false);
}

void GameEventManager::MarkFirstActive() {
    // StartQwest appends, so the front is the quest that has been active longest. With none,
    // CurrentTarget falls back to GuideTarget.
    MarkedQwest = ActiveQwests.empty() ? nullptr : ActiveQwests.front();
    RefreshQwestArrow();
}

void GameEventManager::PlaceQuestOnMap(Ref<Qwest> qwest) {
    if (!qwest) return;
    // Listed even if no start point can be made, since StartQwest accepts only quests on this
    // list.
    availableQwests.push_back(qwest);
    GenerateQwestStartPoint(qwest);
}

void GameEventManager::GenerateQwestStartPoint(Ref<Qwest> qwest) {
    // Without the prefab the map mark is not shown either.
    if (!QwestStartPrefab) return;
    PoolManager& pools = *PoolManager::Instance();
    const Ref<QwestStart> start = pools.GetFromPool<QwestStart>(QwestStartPrefab);
    // Start points are reused, so the hook clears the quest on return and the next user does not
    // inherit it.
    pools.AddBeforeReturnEvent(start, {this, &GameEventManager::OnStartPointReturned});
    start->Qwest = qwest;
    // Caller quests hang under a parent of their own, so hiding the ordinary start points leaves
    // them visible.
    const Ref<Object> parent = qwest->isCallerLevel ? CallerStartPointObjectsParent : QwestStartPointObjectsParent;
    if (parent) start->Host().SetParent(parent, Keep::LocalPose);
    start->Host().SetLocalPosition(qwest->StartPosition);
    // The radius adds to a scale of one: 0 keeps the prefab's size and 0.5 gives 1.5.
    start->Host().SetLocalScale(Vec3(qwest->AdditionalStartPointRadius + 1));
    ToggleQwestMark(*qwest, true);
}

void GameEventManager::OnStartPointReturned(Object& returned) {
    if (const Ref<QwestStart> start = returned.Get<QwestStart>()) start->Qwest = nullptr;
}

void GameEventManager::ToggleQwestMark(Qwest& qwest, bool show) {
    // -1 stands for a quest without a start mark.
    if (qwest.MMMarkId == -1) return;
    if (!qwest.MarkForMiniMap) {
        const auto& marks = MapMarksListTransform ? MapMarksListTransform->Children() : std::vector<Ref<Object>>{};
        // MMMarkId is a child's position in the marks list, so three children allow 0 to 2. The
        // mark found is kept on the quest and not looked up again.
        if (qwest.MMMarkId < 0 || qwest.MMMarkId >= std::ssize(marks)) {
            Log::Error("GameEventManager: the quest {} names start mark {}, which does not exist", qwest.Name,
                       qwest.MMMarkId);
            return;
        }
        qwest.MarkForMiniMap = marks[qwest.MMMarkId]->Get<MarkForMiniMap>();
        if (!qwest.MarkForMiniMap) return;
    }
    MarkForMiniMap& mark = *qwest.MarkForMiniMap;
    if (show) {
        mark.Host().SetPosition(qwest.StartPosition);
        mark.Host().SetActive(true);
        mark.ShowIcon();
    } else {
        mark.HideIcon();
        mark.Host().SetActive(false);
    }
}

Ref<Object> GameEventManager::CurrentTarget() const {
    // A marked quest wins even when it has no target: the guide target does not step in for it.
    if (MarkedQwest) return MarkedQwest->GetQwestTarget();
    return GuideTarget;
}

void GameEventManager::SetGuideTarget(Ref<Object> target) {
    // A guide set while a quest is marked is kept, and shows once no quest is marked.
    GuideTarget = target;
    RefreshQwestArrow();
}

void GameEventManager::RefreshQwestArrow() {
    const Ref<UIMarkManager> marks = UIMarkManager::InstanceIfAny();
    if (!marks) return;
    const Ref<Object> target = CurrentTarget();
    // The QwestArrow setting governs only this arrow; the map mark in OnFrame does not consult it.
    const bool shown = target && QwestProfile::QwestArrow();
    marks->SetTargetStaticMark(shown ? target : nullptr);
    marks->ActivateStaticMark(shown);
}

void GameEventManager::OnFrame() {
    if (!MMMark) return;
    // Switches the mark back on if anything has turned it off, so that below only its icon decides
    // whether it is seen.
    if (!MMMark->Host().IsActiveSelf() || !MMMark->IsEnabled()) {
        MMMark->Host().SetActive(true);
        MMMark->SetEnabled(true);
    }
    const Ref<Object> target = CurrentTarget();
    if (!target) return MMMark->HideIcon();
    // Copied every frame, so the mark keeps up with a moving target.
    MMMark->Host().SetPosition(target->Position());
    MMMark->ShowIcon();
}

}  // namespace Game
