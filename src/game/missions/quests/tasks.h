#pragma once

#include "engine/math/rotation.h"
#include "game/combat/weapon_name_list.h"
#include "game/missions/quests/qwest.h"
#include "game/vehicles/vehicle_specific.h"
#include "game/vehicles/vehicle_type.h"

namespace Game {

struct ComboInfo;
class QwestPoint;
class QwestVehiclePoint;

/// Which vehicles a task accepts: a model, a kind, or both.
struct VehicleFilter {
    VehicleList SpecificVehicleName = VehicleList::None;
    Game::VehicleType VehicleType = VehicleType::Any;

    bool NameMatches(const DrivableVehicle& vehicle) const;
    bool Matches(const DrivableVehicle& vehicle) const;
};

/// Reach a place on foot.
class ReachPointTask : public BaseTask {
public:
    Vec3 PointPosition;
    float AdditionalPointRadius = 0;  ///< The point's scale is one more.
    Ref<QwestPoint> point;

    void TaskStart() override;
    void Finished() override;
    void PointReachedEvent(Vec3 position, Ref<BaseTask> task) override;

private:
    void OnPointReturned(Object& returned);
};
BOOST_DESCRIBE_STRUCT(ReachPointTask, (BaseTask), (PointPosition, AdditionalPointRadius))

/// Drive a fitting vehicle to a place. Getting out, or dying, sends the quest back.
class DriveToPointTask : public BaseTask {
public:
    VehicleList SpecificVehicleName = VehicleList::None;
    Game::VehicleType VehicleType = VehicleType::Any;
    VehicleFilter Filter() const { return {SpecificVehicleName, VehicleType}; }
    Vec3 PointPosition;
    float PointRadius = 2;  ///< Metres.
    Ref<QwestVehiclePoint> point;

    void TaskStart() override;
    void Finished() override;
    void PlayerDeadEvent(DethType kind) override;
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;

protected:
    void PlacePoint();
    void ReturnPoint();

private:
    void OnPointReturned(Object& returned);
};
BOOST_DESCRIBE_STRUCT(DriveToPointTask, (BaseTask), (PointPosition, SpecificVehicleName, PointRadius, VehicleType))

/// Bring a fitting vehicle to a place and get out there; the vehicle is taken away.
class LeaveACarAtPointTask : public DriveToPointTask {
public:
    float Range = 10;  ///< Metres from the place within which he must leave it.
    std::string AtPointDialog;

    void TaskStart() override;
    void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;
};
BOOST_DESCRIBE_STRUCT(LeaveACarAtPointTask, (DriveToPointTask), (Range, AtPointDialog))

/// Get into a fitting vehicle.
class StealAVehicleTask : public BaseTask {
public:
    VehicleList SpecificVehicleName = VehicleList::None;
    Game::VehicleType VehicleType = VehicleType::Any;
    VehicleFilter Filter() const { return {SpecificVehicleName, VehicleType}; }
    int countVisualMarks = 0;
    std::string markVisualType;
    Ref<Object> searchGo;

    void TaskStart() override;
    void Finished() override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
};
BOOST_DESCRIBE_STRUCT(StealAVehicleTask, (BaseTask),
                      (SpecificVehicleName, VehicleType, countVisualMarks, markVisualType))

/// Kill people of a faction and pick up what they drop.
class CollectItemsTask : public BaseTask {
public:
    int InitialCountToCollect = 0;
    QwestPickupType PickupType = QwestPickupType::Phone;
    Faction TargetFaction = Faction::NoneFaction;
    int itemsCollected = 0;
    int MarksCount = 2;
    std::string MarksTypeNPC = "Kill", MarksTypePickUp = "Pickup";
    Ref<Object> searchGo;

    void TaskStart() override;
    void Finished() override;
    void PlayerDeadEvent(DethType kind) override;
    void NpcKilledEvent(Vec3 position, Faction faction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;
    void PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) override;
    std::string TaskStatus() const override;
};
BOOST_DESCRIBE_STRUCT(CollectItemsTask, (BaseTask),
                      (InitialCountToCollect, PickupType, TargetFaction, MarksCount, MarksTypeNPC, MarksTypePickUp))

/// Kill a number of people, with a given weapon when it names one.
class MassacreTask : public BaseTask {
public:
    int WeaponItemID = 0;
    int RequiredVictimsCount = 50;
    int currVictimsCount = 0;
    int defaultWeaponID = 0;
    std::string MarksTypeNPC = "Kill";
    int MarksCount = 5;
    Ref<Object> searchGo;

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;

private:
    void OnPlayerKill(HitEntity& victim);

    bool started = false;  ///< `TaskStart` did its work, so that `Finished` has something to undo.
    int weaponSlot = -1;   ///< Where the task's weapon went.
};
BOOST_DESCRIBE_STRUCT(MassacreTask, (BaseTask), (WeaponItemID, RequiredVictimsCount, MarksTypeNPC, MarksCount))

/// Reach a kill combo, with a given weapon when it is weapon dependent.
class ComboTask : public BaseTask {
public:
    bool WeaponDependent = true;
    WeaponNameList RequiredWeapon = WeaponNameList::Any;
    int RequiredComboCount = 10;
    int maxComboAchieved = 0;

    void TaskStart() override;
    void Finished() override;
    std::string TaskStatus() const override;

private:
    void Check(const ComboInfo& combo);
};
BOOST_DESCRIBE_STRUCT(ComboTask, (BaseTask), (WeaponDependent, RequiredWeapon, RequiredComboCount))

/// Buy an item in the shop, perhaps with money given for it first.
class BuyGameItemTask : public BaseTask {
public:
    int ItemID = 0;
    int AddMoneyBeforeStartTask = 0;
    bool InGems = false;
    Ref<GameItem> targetItem;

    void TaskStart() override;
    void Finished() override;
    void BuyItemEvent(Ref<GameItem> item) override;
};
BOOST_DESCRIBE_STRUCT(BuyGameItemTask, (BaseTask), (ItemID, AddMoneyBeforeStartTask, InGems))

/// Sends the quest back to `ReturnTask` until it has come here `TaskChecksCount` times.
class CounterTask : public BaseTask {
public:
    int TaskChecksCount = 0;
    Ref<BaseTask> ReturnTask;
    int checkedCount = 0;

    void Init(Ref<Qwest> qwest) override;
    void TaskStart() override;
};
BOOST_DESCRIBE_STRUCT(CounterTask, (BaseTask), (TaskChecksCount, ReturnTask))

/// Puts the hero somewhere.
class TeleportPlayerToPositionTask : public BaseTask {
public:
    Vec3 targetPosition;
    Quat targetRotarion = kNoRotation;

    void TaskStart() override;
};
BOOST_DESCRIBE_STRUCT(TeleportPlayerToPositionTask, (BaseTask), (targetPosition, targetRotarion))

}  // namespace Game
