/*
 * Turns quests laid out as scene nodes into linked Qwest and task objects, and those into the JSON
 * text that the hub holds. Rebuild walks the quest nodes, QwestNode::ToPo gathers the tasks of its
 * child nodes, and each task node copies its own settings across. Links are resolved in a second
 * pass, because a node may name a step that comes later among the children. That pass relies on
 * the task and node lists having the same order and length.
 */
#include "game/missions/quests/qwest_nodes.h"

#include "engine/render/effects/debug_lines.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/core/session/debug_log.h"
#include "game/missions/game_event_manager.h"

namespace Game {
namespace {

constexpr float kDebugRadius = 2;  ///< Metres.
constexpr Color kQuestDebugColor{0, 1, 0, 0.5f}, kTaskDebugColor{1, 1, 0, 0.5f};

// Makes the concrete task and fills the fields that all tasks share, leaving the type's own
// settings to the caller. Links stay empty here, as the tasks they would refer to may not exist
// yet.
template <class Task>
std::shared_ptr<Task> Based(const TaskNode& node) {
    auto task = std::make_shared<Task>();
    node.ToPoBase(*task);
    return task;
}

}  // namespace

std::shared_ptr<BaseTask> TaskNode::ToPo() const { return Based<BaseTask>(*this); }

void TaskNode::ToPoBase(BaseTask& task) const {
    task.TaskText = TaskText;
    task.DialogData = DialogData;
    task.EndDialogData = EndDialogData;
    task.AdditionalTimer = AdditionalTimer;
}

void TaskNode::ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                const std::vector<Ref<TaskNode>>& nodes) const {
    // An empty link clears the one set from child order: with children A, B and C, an empty
    // NextTask on B ends the chain at B although C follows.
    const auto next = GetBaseTask(NextTask, tasks, nodes), previous = GetBaseTask(PrevTask, tasks, nodes);
    task.NextTask = next ? Ref<BaseTask>(*next) : nullptr;
    task.PrevTask = previous ? Ref<BaseTask>(*previous) : nullptr;
}

std::shared_ptr<BaseTask> TaskNode::GetBaseTask(Ref<TaskNode> node, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                                const std::vector<Ref<TaskNode>>& nodes) const {
    if (!node) return nullptr;
    const auto found = std::ranges::find(nodes, node);
    // A link to a step of another quest ends up here, since nodes holds the steps of one quest
    // only. The exception leaves Rebuild before it writes QwestData, so the hub keeps its former
    // data.
    if (found == nodes.end()) {
        const Ref<Object> quest = Host().Parent();
        throw std::runtime_error(fmt::format("TaskNode-Task corresponding failed {4}->{0}({1})-{2}({3}) ",
                                             Host().Name(), Host().Id(), NextTask ? NextTask->Host().Name() : "",
                                             NextTask ? NextTask->Host().Id() : 0, quest ? quest->Name() : ""));
    }
    // A node's place in nodes is also its task's place in tasks: the third node gives tasks[2].
    return tasks[found - nodes.begin()];
}

std::shared_ptr<BaseTask> ReachPointTaskNode::ToPo() const {
    auto task = Based<ReachPointTask>(*this);
    // The position is taken as it is now; moving the point later has no effect on the quest data
    // until the next rebuild.
    task->PointPosition = PositionOf(PointPosition);
    task->AdditionalPointRadius = AdditionalPointRadius;
    return task;
}

void ReachPointTaskNode::OnDebugDraw() {
    if (IsDebug) DebugLines::Sphere(PositionOf(PointPosition), kDebugRadius, kTaskDebugColor);
}

// Works on a task made by the caller, so that LeaveACarAtPointTaskNode can fill its own task type
// with the same settings before adding to them.
void DriveToPointTaskNode::Fill(DriveToPointTask& task) const {
    ToPoBase(task);
    task.PointPosition = PositionOf(PointPosition);
    task.SpecificVehicleName = VehicleName;
    task.PointRadius = PointRadius;
    task.VehicleType = VehicleType;
}

std::shared_ptr<BaseTask> DriveToPointTaskNode::ToPo() const {
    auto task = std::make_shared<DriveToPointTask>();
    Fill(*task);
    return task;
}

void DriveToPointTaskNode::OnDebugDraw() {
    // Draws the radius that the task receives, whereas a reach point is drawn at a fixed 2 metres
    // whatever its AdditionalPointRadius.
    if (IsDebug) DebugLines::Sphere(PositionOf(PointPosition), PointRadius, kTaskDebugColor);
}

std::shared_ptr<BaseTask> LeaveACarAtPointTaskNode::ToPo() const {
    auto task = std::make_shared<LeaveACarAtPointTask>();
    Fill(*task);
    task->Range = LeaveRange;
    task->AtPointDialog = AtPointDialog;
    return task;
}

std::shared_ptr<BaseTask> StealAVehicleTaskNode::ToPo() const {
    auto task = Based<StealAVehicleTask>(*this);
    task->SpecificVehicleName = VehicleName;
    task->VehicleType = VehicleType;
    task->countVisualMarks = MarksCount;
    task->markVisualType = MarksType;
    return task;
}

std::shared_ptr<BaseTask> CollectItemTaskNode::ToPo() const {
    auto task = Based<CollectItemsTask>(*this);
    task->InitialCountToCollect = ItemCount;
    task->PickupType = QwestPickupType;
    task->TargetFaction = TagetFaction;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    task->MarksTypePickUp = MarksTypePickUp;
    return task;
}

std::shared_ptr<BaseTask> MassacreTaskNode::ToPo() const {
    auto task = Based<MassacreTask>(*this);
    task->WeaponItemID = WeaponItemID;
    task->RequiredVictimsCount = RequiredVictimsCount;
    task->MarksCount = MarksCount;
    task->MarksTypeNPC = MarksTypeNPC;
    return task;
}

std::shared_ptr<BaseTask> ComboTaskNode::ToPo() const {
    auto task = Based<ComboTask>(*this);
    task->WeaponDependent = WeaponDependent;
    task->RequiredWeapon = RequiredWeapon;
    task->RequiredComboCount = RequiredComboCount;
    return task;
}

std::shared_ptr<BaseTask> BuyGameItemTaskNode::ToPo() const {
    auto task = Based<BuyGameItemTask>(*this);
    task->ItemID = ItemID;
    task->AddMoneyBeforeStartTask = AddMoneyBeforeStartTask;
    task->InGems = InGems;
    return task;
}

std::shared_ptr<BaseTask> CounterTaskNode::ToPo() const {
    auto task = Based<CounterTask>(*this);
    task->TaskChecksCount = Counts;
    return task;
}

void CounterTaskNode::ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                       const std::vector<Ref<TaskNode>>& nodes) const {
    TaskNode::ProceedTaskLinks(task, tasks, nodes);
    const auto back = GetBaseTask(ReturnTask, tasks, nodes);
    // The cast throws std::bad_cast for any other kind of task, so this node must be handed the
    // task that its own ToPo made.
    dynamic_cast<CounterTask&>(task).ReturnTask = back ? Ref<BaseTask>(*back) : nullptr;
}

void TeleportPlayerToPositionTaskNode::UpdatePostions() {
    if (!m_LoadPositionFromTargetTransform || !m_TargetPoint) return;
    m_TargetPositon = m_TargetPoint->Position();
    m_TargetRotation = m_TargetPoint->Rotation();
}

std::shared_ptr<BaseTask> TeleportPlayerToPositionTaskNode::ToPo() const {
    auto task = Based<TeleportPlayerToPositionTask>(*this);
    // The point is read directly, so its present pose counts even if UpdatePostions was not
    // called; with the flag off or no point set, the stored pose is used.
    const bool fromPoint = m_LoadPositionFromTargetTransform && m_TargetPoint;
    task->targetPosition = fromPoint ? m_TargetPoint->Position() : m_TargetPositon;
    task->targetRotarion = fromPoint ? m_TargetPoint->Rotation() : m_TargetRotation;
    return task;
}

std::shared_ptr<Qwest> QwestNode::ToPo() const {
    std::vector<std::shared_ptr<BaseTask>> tasks;
    std::vector<Ref<TaskNode>> nodes;
    for (const Ref<Object>& child : Host().Children()) {
        const Ref<TaskNode> node = child->Get<TaskNode>();
        // Children without a TaskNode are passed over and leave no gap in either list, which lets
        // follow-up quests sit beside the steps.
        if (!node) continue;
        std::shared_ptr<BaseTask> task = node->ToPo();
        if (!tasks.empty()) {
            tasks.back()->NextTask = *task;
            task->PrevTask = *tasks.back();
        }
        tasks.push_back(std::move(task));
        nodes.push_back(node);
    }
    // Needs all tasks to exist, and has to come before the list is moved into the quest below.
    for (std::size_t i = 0; i < nodes.size(); ++i) nodes[i]->ProceedTaskLinks(*tasks[i], tasks, nodes);

    auto quest = std::make_shared<Qwest>(std::move(tasks));
    quest->QwestTitle = QwestTitle;
    quest->Rewards = Rewards;
    quest->ShowQwestCompletePanel = ShowQwestCompletePanel;
    quest->TimerValue = TimerValue;
    quest->isCallerLevel = isCallerLevel;
    // For other quests index keeps its default of 0, whatever the node holds.
    if (isCallerLevel) quest->index = index;
    quest->RepeatableQuest = RepeatableQuest;
    quest->StartDialog = StartDialog;
    quest->EndDialog = EndDialog;
    // The mark is stored as its place among its siblings, so reordering the marks calls for a
    // rebuild.
    quest->MMMarkId = MMMark ? MMMark->SiblingIndex() : -1;
    quest->StartPosition = StartPosition ? StartPosition->Position() : Position();
    quest->AdditionalStartPointRadius = AdditionalPointRadius;
    return quest;
}

void QwestNode::OnDebugDraw() {
    if (IsDebug)
        DebugLines::Sphere(StartPosition ? StartPosition->Position() : Position(), kDebugRadius, kQuestDebugColor);
}

void QwestMaker::Rebuild() {
    const Ref<GameEventManager> hub = GetInParents<GameEventManager>(Inactive::Include);
    if (!hub) return Log::Error("GameEventManager not found");
    if (Host().ChildCount() == 0) return Log::Error("QwestContainer not found");
    QwestList list;
    for (const Ref<Object>& child : Host().Child(0).Children()) {
        // An inactive quest node is left out together with all its follow-ups, as the walk does
        // not go below it.
        const Ref<QwestNode> node = child->IsActive() ? child->Get<QwestNode>() : nullptr;
        if (!node) continue;
        std::shared_ptr<Qwest> quest = node->ToPo();
        quest->Name = child->Name();
        list.push_back(quest);
        AddFollowUps(*child, *quest, list);
    }
    // A hub on this very object takes the data ahead of the one found through the parents.
    const Ref<GameEventManager> own = Get<GameEventManager>();
    (own ? own : hub)->QwestData = VorlaSerializier::JSONSerialize(list);
    LogDebug("data: " + (own ? own : hub)->QwestData);
}

// Goes depth first and puts the quests into one flat list, while QwestTree and ParentQwest keep
// the tree: A with follow-up B, B with follow-up C, then a sibling D give A, B, C, D. Only direct
// children are looked at, so a plain object between two quests cuts off what lies below it. The
// parent reference stays valid while the list grows, because the quests live behind shared
// pointers and only those pointers move.
void QwestMaker::AddFollowUps(const Object& node, Qwest& parent, QwestList& list) const {
    for (const Ref<Object>& child : node.Children()) {
        const Ref<QwestNode> followUp = child->IsActive() ? child->Get<QwestNode>() : nullptr;
        if (!followUp) continue;
        std::shared_ptr<Qwest> quest = followUp->ToPo();
        list.push_back(quest);
        quest->Name = child->Name();
        parent.QwestTree.push_back(*quest);
        quest->ParentQwest = parent;
        AddFollowUps(*child, *quest, list);
    }
}

}  // namespace Game
