#include "game/missions/quests/qwest_points.h"

#include "engine/physics/collider.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/debug_log.h"
#include "game/missions/game_event_manager.h"
#include "game/vehicles/drivable_vehicle.h"

namespace Game {
namespace {

/// The hero himself, on foot, and not his ragdoll or a passer-by.
bool IsTheHero(const Collider& other) {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players && players->Player && other.Host().GetInParents<Player>() == players->Player;
}

/// The vehicle that the hero drives, or a part of it.
bool IsTheHerosVehicle(const Collider& other) {
    const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny();
    if (!boarding || !boarding->IsDrivingAVehicle()) return false;
    return other.Host().IsWithin(boarding->LastDrivableVehicle->Host()) || IsTheHero(other);
}

}  // namespace

void QwestStart::OnEnable() {
    appearedAtStep = Time::StepCount();
    waitsForExit = false;
}

void QwestStart::OnTriggerEnter(Collider& other) {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub || !IsTheHero(other)) return;
    // A trigger reports whoever stands in it when it appears as entering at its first step.
    if (Time::StepCount() <= appearedAtStep + 1) waitsForExit = true;
    if (waitsForExit || hub->TimeQwestActive()) return;
    LogDebug("trigger");
    hub->StartQwest(Qwest);
    PoolManager::Instance()->ReturnToPool(Host());
}

void QwestStart::OnTriggerExit(Collider& other) {
    if (IsTheHero(other)) waitsForExit = false;
}

void QwestPoint::OnTriggerEnter(Collider& other) {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub || !IsTheHero(other)) return;
    // Only the timed quest hears it while one runs: another quest's task would never learn of the visit, and its
    // point must stay for a later one.
    if (hub->TimeQwestActive() && (!Task || Task->CurrentQwest != hub->CurrentTimeQwest)) return;
    const Ref<BaseTask> task = std::exchange(Task, nullptr);
    hub->Event->PointReachedEvent(Position(), task);
    PoolManager::Instance()->ReturnToPool(Host());
}

void QwestVehiclePoint::SetRadius(float radius) {
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetRadius(radius);
}

void QwestVehiclePoint::OnTriggerEnter(Collider& other) {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (!hub || !IsTheHerosVehicle(other)) return;
    hub->Event->PointReachedByVehicleEvent(Position(), Task,
                                           PlayerInteractionsManager::Instance()->LastDrivableVehicle);
}

}  // namespace Game
