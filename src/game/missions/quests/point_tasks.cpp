/*
 * Sends the hero to a place or into a vehicle and finishes the task when the matching event
 * arrives through the hub; the teleport alone finishes within its own start. Points come from the
 * pool and carry a link to their task, by which the task knows its own among the events. A
 * callback run before a point's return cuts that link and clears `Target`. The driving tasks step
 * back when the hero is not at the wheel.
 */
#include "engine/physics/rigidbody.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_points.h"
#include "game/missions/quests/tasks.h"
#include "game/missions/search/search_processing.h"
#include "game/vehicles/drivable_vehicle.h"

// The tasks that send the hero somewhere: on foot, at the wheel, into a vehicle, or straight there.

namespace Game {
namespace {

/// Also in the moment of taking the wheel, before he counts as aboard.
bool HeroIsDriving() {
    const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny();
    return boarding && boarding->LastDrivableVehicle && boarding->LastDrivableVehicle->controller;
}

/// Waits for the hero to be off the vehicle before it is taken away.
Routine RemoveVehicle(Ref<DrivableVehicle> vehicle) {
    // The hero is looked up afresh each frame. If he or the vehicle is gone, this is false and the
    // wait ends.
    const auto heroAboard = [&] {
        const Ref<Player> hero = PlayerInteractionsManager::Player();
        return vehicle && hero && hero->Host().IsWithin(vehicle->Host());
    };
    while (heroAboard()) co_await NextFrame{};
    const Ref<Player> hero = PlayerInteractionsManager::Player();
    // A hero who is a transformer keeps the vehicle in the world.
    if (vehicle && !(hero && hero->IsTransformer)) {
        // A vehicle that the pool does not take back is destroyed instead.
        if (!PoolManager::Instance()->ReturnToPool(vehicle)) vehicle->Host().Destroy();
    }
    co_await NextFrame{};
}

}  // namespace

bool VehicleFilter::NameMatches(const DrivableVehicle& vehicle) const {
    // `None` means that no particular model is asked for. Otherwise a vehicle without a model
    // description does not match.
    if (SpecificVehicleName == VehicleList::None) return true;
    const Ref<VehicleSpecific> model = vehicle.VehicleSpecificPrefab;
    return model && model->Name == SpecificVehicleName;
}

bool VehicleFilter::Matches(const DrivableVehicle& vehicle) const {
    return NameMatches(vehicle) && (VehicleType == VehicleType::Any || VehicleType == vehicle.GetVehicleType());
}

void ReachPointTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<GameEventManager> hub = GameEventManager::Instance();
    PoolManager& pools = *PoolManager::Instance();
    point = pools.GetFromPool<QwestPoint>(hub->QwestPointPrefab, PointPosition);
    // Runs whichever way the point goes back, by this task or by itself.
    pools.AddBeforeReturnEvent(point, {this, &ReachPointTask::OnPointReturned});
    point->Task = *this;
    // The radius is added to the base size of 1: 0 keeps a scale of 1, and 2 gives 3.
    point->Host().SetLocalScale(Vec3(AdditionalPointRadius + 1));
    Target = point->Host();
}

void ReachPointTask::OnPointReturned(Object& returned) {
    Target = nullptr;
    // The pool may lend the point out again, so it must not keep naming this task.
    if (const Ref<QwestPoint> gone = returned.Get<QwestPoint>()) gone->Task = nullptr;
    point = nullptr;
}

void ReachPointTask::PointReachedEvent(Vec3, Ref<BaseTask> task) {
    // The hub passes the event to the current task of every quest that may hear it, so points of
    // other tasks turn up here too.
    if (task.Get() != this) return;
    // The point goes back to its pool by itself.
    point = nullptr;
    Done();
}

void ReachPointTask::Finished() {
    // Only a point that was never reached is still held here.
    if (point) PoolManager::Instance()->ReturnToPool(point);
    BaseTask::Finished();
}

void DriveToPointTask::TaskStart() {
    // Checked before the base start, so a hero on foot gets neither a started task nor a point.
    if (!HeroIsDriving()) return Back();
    BaseTask::TaskStart();
    PlacePoint();
}

void DriveToPointTask::PlacePoint() {
    const Ref<GameEventManager> hub = GameEventManager::Instance();
    PoolManager& pools = *PoolManager::Instance();
    point = pools.GetFromPool<QwestVehiclePoint>(hub->QwestVehiclePointPrefab, PointPosition);
    pools.AddBeforeReturnEvent(point, {this, &DriveToPointTask::OnPointReturned});
    point->SetRadius(PointRadius);
    point->Task = *this;
    Target = point->Host();
}

void DriveToPointTask::OnPointReturned(Object& returned) {
    Target = nullptr;
    if (const Ref<QwestVehiclePoint> gone = returned.Get<QwestVehiclePoint>()) gone->Task = nullptr;
    point = nullptr;
}

void DriveToPointTask::ReturnPoint() {
    // Arrival and `Finished` both come through here; after the first return `OnPointReturned` has
    // cleared `point`, so the second does nothing.
    if (point) PoolManager::Instance()->ReturnToPool(point);
}

void DriveToPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) {
    // The wrong vehicle is simply ignored: the point stays, and he can come back with the right
    // one.
    if (task.Get() != this || !vehicle || !Filter().Matches(*vehicle)) return;
    ReturnPoint();
    Done();
}

// Death and leaving the wheel both break off the drive, whichever vehicle it was.
void DriveToPointTask::PlayerDeadEvent(DethType) { Back(); }
void DriveToPointTask::GetOutVehicleEvent(Ref<DrivableVehicle>) { Back(); }

void DriveToPointTask::Finished() {
    ReturnPoint();
    BaseTask::Finished();
}

void LeaveACarAtPointTask::TaskStart() {
    BaseTask::TaskStart();
    if (!HeroIsDriving()) return Back();
    PlacePoint();
}

void LeaveACarAtPointTask::PointReachedByVehicleEvent(Vec3, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) {
    // Arriving only starts the dialog; the task is finished by getting out. The name alone is
    // compared here, while getting out checks the type as well.
    if (task.Get() == this && vehicle && Filter().NameMatches(*vehicle)) StartDialog(AtPointDialog);
}

void LeaveACarAtPointTask::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {
    // Measured from the rigidbody to the point, with the limit excluded: at a `Range` of 5, 4.9
    // counts and 5 does not. No vehicle or no rigidbody counts as not there.
    const bool there =
        vehicle && vehicle->MainRigidbody() && Distance(vehicle->MainRigidbody()->Position(), PointPosition) < Range;
    // `there` is tested first because it also proves that `vehicle` is not null.
    if (!there || !Filter().Matches(*vehicle)) return Back();
    // The removal runs on the interactions manager, not on this task, since it has to wait until
    // the hero is off the vehicle.
    if (const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny())
        boarding->StartRoutine(RemoveVehicle(vehicle));
    Done();
}

void StealAVehicleTask::TaskStart() {
    searchGo = Scenes::Current().Add("SearchProcessing_StealAVehicleTask");
    // The filter is copied into the condition, so the search does not reach back into the task.
    SearchProcessing::Start<DrivableVehicle>(
        *searchGo, [filter = Filter()](DrivableVehicle& vehicle) { return filter.Matches(vehicle); }, countVisualMarks,
        markVisualType);
    BaseTask::TaskStart();
}

void StealAVehicleTask::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    // Any vehicle that fits will do, whether or not the search has marked it.
    if (vehicle && Filter().Matches(*vehicle)) Done();
}

void StealAVehicleTask::Finished() {
    if (searchGo) searchGo->Destroy();
    BaseTask::Finished();
}

void TeleportPlayerToPositionTask::TaskStart() {
    BaseTask::TaskStart();
    const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny();
    // Finishes at once, but only if the teleport reports success.
    if (boarding && boarding->TeleportPlayerToPosition(targetPosition, targetRotarion)) Done();
}

}  // namespace Game
