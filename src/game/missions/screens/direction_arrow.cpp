/*
 * Places the quest arrow anew each physics step and turns it to the hub's current target. The
 * anchor is the driven vehicle if it has specific data, else the ragdoll's hips, else the hero
 * himself; a small bob is added to whichever applies. Without a target the arrow deactivates its
 * own object.
 */
#include "game/missions/screens/direction_arrow.h"

#include <numbers>

#include "engine/scene/time.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {
namespace {

constexpr float kHipsFollowRate = 5;  ///< Share of the way to the hips per second.

}  // namespace

void DirectionArrow::OnStart() {
    const Ref<Player> hero = PlayerInteractionsManager::Player();
    currShift = Shift + (hero ? hero->NPCShootVectorOffset() : kZero);
}

void DirectionArrow::OnPhysicsStep() {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    const Ref<Object> target = hub ? hub->CurrentTarget() : nullptr;
    if (!target) {
        Host().SetActive(false);
        return;
    }
    const Vec3 bob = Host().Forward() * (std::cos(animValue) * AmpValue);
    const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::InstanceIfAny();
    const Ref<Player> hero = PlayerInteractionsManager::Player();
    const Ref<DrivableVehicle> vehicle =
        boarding && boarding->IsDrivingAVehicle() ? boarding->LastDrivableVehicle : nullptr;
    if (vehicle && vehicle->VehicleSpecificPrefab) {
        Host().SetPosition(vehicle->Host().PointToWorld(vehicle->VehicleSpecificPrefab->ArrowPosOffset) + bob);
    } else if (const Ref<Object> hips = hero ? hero->GetRagdollHips() : nullptr) {
        const Vec3 goal = hips->Position() + Shift + bob;
        // The arrow eases after the tumbling hips: a step of 0.02 s covers a tenth of the way. The
        // cap at 1 keeps a step longer than 0.2 s from overshooting.
        Host().SetPosition(Lerp(Host().Position(), goal, std::min(1.0f, Time::Delta() * kHipsFollowRate)));
    } else if (hero) {
        Host().SetPosition(hero->Position() + currShift + bob);
    }
    // Turning comes after moving, so the aim is taken from the new position.
    Host().LookAt(target->Position());
    animValue += AnimSpeed;
    // Cosine is equal at pi and -pi, so the wrap causes no visible jump.
    if (animValue > std::numbers::pi_v<float>) animValue = -std::numbers::pi_v<float>;
}

}  // namespace Game
