#pragma once

#include "game/missions/quests/tasks.h"

namespace Game {

/// One step of a quest as it is laid out in the scene: the quests' authors arrange these under their quest's
/// node, and the maker turns them into tasks.
class TaskNode : public Component {
public:
    std::string TaskText;
    Ref<TaskNode> PrevTask, NextTask;  ///< Empty links end, or begin, the chain.
    float AdditionalTimer = 0;         ///< Seconds.
    std::string DialogData, EndDialogData;
    bool IsDebug = false;

    virtual std::shared_ptr<BaseTask> ToPo() const;
    void ToPoBase(BaseTask& task) const;
    /// Replaces the links in order of the children by those that the node names.
    virtual void ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                  const std::vector<Ref<TaskNode>>& nodes) const;
    /// The task made of `node`; empty for none. Throws for a node that is not among the quest's.
    std::shared_ptr<BaseTask> GetBaseTask(Ref<TaskNode> node, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                                          const std::vector<Ref<TaskNode>>& nodes) const;

protected:
    /// The point that a transform names, or this node's own.
    Vec3 PositionOf(const Ref<Object>& point) const { return point ? point->Position() : Position(); }
};

class ReachPointTaskNode : public TaskNode {
public:
    Ref<Object> PointPosition;  ///< Empty: the node's own.
    float AdditionalPointRadius = 0;

    std::shared_ptr<BaseTask> ToPo() const override;

private:
    void OnDebugDraw() override;
};

class DriveToPointTaskNode : public TaskNode {
public:
    Ref<Object> PointPosition;
    VehicleList VehicleName = VehicleList::None;
    float PointRadius = 2;
    Game::VehicleType VehicleType = VehicleType::Any;

    std::shared_ptr<BaseTask> ToPo() const override;

protected:
    void Fill(DriveToPointTask& task) const;

private:
    void OnDebugDraw() override;
};

class LeaveACarAtPointTaskNode : public DriveToPointTaskNode {
public:
    float LeaveRange = 10;
    std::string AtPointDialog;

    std::shared_ptr<BaseTask> ToPo() const override;
};

class StealAVehicleTaskNode : public TaskNode {
public:
    VehicleList VehicleName = VehicleList::None;
    Game::VehicleType VehicleType = VehicleType::Any;
    int MarksCount = 0;
    std::string MarksType;

    std::shared_ptr<BaseTask> ToPo() const override;
};

class CollectItemTaskNode : public TaskNode {
public:
    int ItemCount = 0;
    Game::QwestPickupType QwestPickupType = QwestPickupType::Phone;
    Faction TagetFaction = Faction::NoneFaction;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill", MarksTypePickUp = "Pickup";

    std::shared_ptr<BaseTask> ToPo() const override;
};

class MassacreTaskNode : public TaskNode {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int MarksCount = 5;
    std::string MarksTypeNPC = "Kill";

    std::shared_ptr<BaseTask> ToPo() const override;
};

class ComboTaskNode : public TaskNode {
public:
    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;

    std::shared_ptr<BaseTask> ToPo() const override;
};

class BuyGameItemTaskNode : public TaskNode {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;

    std::shared_ptr<BaseTask> ToPo() const override;
};

class CounterTaskNode : public TaskNode {
public:
    int Counts = 0;
    Ref<TaskNode> ReturnTask;

    std::shared_ptr<BaseTask> ToPo() const override;
    void ProceedTaskLinks(BaseTask& task, const std::vector<std::shared_ptr<BaseTask>>& tasks,
                          const std::vector<Ref<TaskNode>>& nodes) const override;
};

class TeleportPlayerToPositionTaskNode : public TaskNode {
public:
    bool m_LoadPositionFromTargetTransform = false;
    Ref<Object> m_TargetPoint;
    Vec3 m_TargetPositon;
    Quat m_TargetRotation = kNoRotation;
    bool UpdatePosition = false;

    /// Takes the pose of `m_TargetPoint`, when asked to.
    void UpdatePostions();
    std::shared_ptr<BaseTask> ToPo() const override;
};

/// One quest as it is laid out in the scene; its quest nodes below it are its follow-ups.
class QwestNode : public Component {
public:
    std::string QwestTitle;
    UniversalReward Rewards;
    bool ShowQwestCompletePanel = false;
    float TimerValue = 0;
    bool RepeatableQuest = false;
    Ref<Object> MMMark;  ///< Its start mark, a child of the hub's marks.
    std::string StartDialog, EndDialog;
    Ref<Object> StartPosition;  ///< Empty: the node's own.
    float AdditionalPointRadius = 0;
    bool IsDebug = false;
    bool isCallerLevel = false;
    int index = 0;

    std::shared_ptr<Qwest> ToPo() const;

private:
    void OnDebugDraw() override;
};

/// Turns the quest nodes under its first child into the hub's quest data. Used while the quests are authored.
class QwestMaker : public Component {
public:
    void Rebuild();

private:
    void AddFollowUps(const Object& node, Qwest& parent, QwestList& list) const;
};

}  // namespace Game
