/*
 * Decides which vehicle the get-in button means and keeps the buttons in step with it.
 * NewNearestVehicle gathers candidates, and SlowUpdate, while he is on foot, picks the closest
 * usable one as LastDrivableVehicle, on which entry and exit then act. Button changes go through
 * SwitchInOutVehicleButtons, which applies them at once or leaves them to RefreshButtonsLater.
 * Obstacles, teleporting and the radio are handled here too.
 */
#include "game/character/vehicles/player_interactions_manager.h"

#include "engine/base/log.h"
#include "game/character/player/player_manager.h"
#include "game/character/props/character_props_controller.h"
#include "game/core/audio/radio_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/metro/metro_manager.h"
#include "game/vehicles/vehicle_specific.h"

namespace Game {
namespace {

// A candidate this far away or farther is forgotten and has to be reported again.
constexpr float distanceForDisableGetIn = 6;       ///< Metres.
constexpr float waitingTimeForVehicleButtons = 5;  ///< Seconds.

}  // namespace

Ref<Player> PlayerInteractionsManager::Player() { return PlayerManager::Instance()->Player; }

bool PlayerInteractionsManager::IsPlayerInMetro() {
    return MetroManager::InstanceExists() && MetroManager::Instance()->InMetro;
}

// Without a GameEventManager only the hero's own state counts: he must be alive and his weapon not
// recharging.
bool PlayerInteractionsManager::InteractionsAllowed() const {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    if (hub && !hub->TaskSelectionAvailable()) return false;
    return !Player()->Dead && !PlayerManager::Instance()->WeaponIsRecharging();
}

bool PlayerInteractionsManager::IsAbleToInteractWithVehicle() const {
    return LastDrivableVehicle && LastDrivableVehicle->IsAbleToEnter();
}

// Without a controller the vehicle does not count as driven, and GetPlayerPosition falls back on
// his ragdoll or himself.
bool PlayerInteractionsManager::IsDrivingAVehicle() const {
    return inVehicle && LastDrivableVehicle && LastDrivableVehicle->controller;
}

// Needs LastDrivableVehicle to be set; callers check that first.
VehicleType PlayerInteractionsManager::Kind() const { return LastDrivableVehicle->GetVehicleType(); }

bool PlayerInteractionsManager::IsReplaceOnRagdollAfterAnimation() const {
    return LastDrivableVehicle && Kind() == VehicleType::Motorbike;
}

Vec3 PlayerInteractionsManager::GetPlayerPosition() const {
    if (IsDrivingAVehicle()) return LastDrivableVehicle->Position();
    const Ref<Object> hips = Player()->GetRagdollHips();
    return hips ? hips->Position() : Player()->Position();
}

bool PlayerInteractionsManager::TeleportPlayerToPosition(Vec3 position, Quat rotation) {
    if (!Player()) return false;
    // A newer request replaces one that is still waiting, so he ends at the latest place. True
    // means that the move has been started, not that he has arrived.
    teleport.Stop();
    teleport = StartRoutine(Teleport(position, rotation));
    return true;
}

Routine PlayerInteractionsManager::Teleport(Vec3 position, Quat rotation) {
    constexpr float kRetryTime = 0.25f;
    while (PlayerManager::Instance()->IsGettingInOrOut() || Player()->CurrentRagdoll()) co_await Seconds{kRetryTime};
    Object& hero = Player()->Host();
    hero.SetActive(false);
    hero.SetPose(position, rotation);
    hero.SetActive(true);
}

void PlayerInteractionsManager::NewNearestVehicle(DrivableVehicle& vehicle) {
    // A vehicle may be reported repeatedly; it is listed once.
    if (std::ranges::count(nearestVehicles, Ref(&vehicle)) == 0) nearestVehicles.emplace_back(vehicle);
}

void PlayerInteractionsManager::SlowUpdate() {
    if (!inVehicle) ChooseNearestVehicle();
}

void PlayerInteractionsManager::ChooseNearestVehicle() {
    // While he walks to a door the choice must not change, since InteractionWithVehicle takes
    // whatever LastDrivableVehicle is by then.
    if (Player()->MoveToCar) return;
    const auto distance = [](const Ref<DrivableVehicle>& vehicle) {
        return Distance(vehicle->Position(), Player()->Position());
    };
    std::erase_if(nearestVehicles, [&](const Ref<DrivableVehicle>& vehicle) {
        // The null test comes first because the others use the vehicle.
        return !vehicle || !vehicle->IsLive() || distance(vehicle) >= distanceForDisableGetIn;
    });
    if (nearestVehicles.empty() || !InteractionsAllowed()) return SwitchInOutVehicleButtons(false, false, false);

    Ref<DrivableVehicle> nearest;
    for (const Ref<DrivableVehicle>& vehicle : nearestVehicles) {
        // With a locked vehicle at 2 metres and an open one at 4, the open one is chosen. At equal
        // distance the earlier in the list stays.
        if (vehicle->IsAbleToEnter() && (!nearest || distance(vehicle) < distance(nearest))) nearest = vehicle;
    }
    if (!nearest) return;
    LastDrivableVehicle = nearest;
    SwitchInOutVehicleButtons(true, false, false);
}

void PlayerInteractionsManager::AddObstacle(DrivableVehicle& vehicle) {
    // The list is checked first, so a vehicle gets no second obstacle, and only one that really
    // took an obstacle is remembered for removal.
    if (std::ranges::count(vehiclesWithObstacles, Ref(&vehicle)) == 0 && vehicle.AddObstacle())
        vehiclesWithObstacles.emplace_back(vehicle);
}

void PlayerInteractionsManager::RemoveObstacles() {
    // The list is emptied before the loop, so a repeated call finds nothing to remove. Vehicles
    // that have gone meanwhile are skipped.
    for (const Ref<DrivableVehicle>& vehicle : std::exchange(vehiclesWithObstacles, {})) {
        if (vehicle) vehicle->RemoveObstacle();
    }
}

void PlayerInteractionsManager::SwitchInOutVehicleButtons(bool vehicleIn, bool vehicleOut, bool wait) {
    if (Player()->IsTransformer) return;
    if (!GetInVehicleButton || !GetOutVehicleButton) return Log::Warning("GetOutButton or GetInButton is not set");
    // Kept even when the change has to wait, because RefreshButtonsLater shows the newest value
    // rather than the one it was started with.
    currentStateForGetInButton = vehicleIn;
    if (LastDrivableVehicle) SwitchSpriteOnGetInButton(Kind());
    // Right after leaving, or on a board, even a change that asks for no wait is put off.
    if (wait || outFromCar || CharacterPropsController::IsSkating()) {
        StartRoutine(RefreshButtonsLater(vehicleOut));
        return;
    }
    if (TrialBadge)
        TrialBadge->SetActive(vehicleIn && LastDrivableVehicle && LastDrivableVehicle->Host().HasTag(kTrialTag));
    GetInVehicleButton->SetActive(vehicleIn);
    GetOutVehicleButton->SetActive(vehicleOut);
}

Routine PlayerInteractionsManager::RefreshButtonsLater(bool vehicleOut) {
    co_await Seconds{waitingTimeForVehicleButtons};
    // Read after the wait: if he leaves a car and walks away from it within the 5 seconds, the
    // button stays hidden. The get-out state, by contrast, is the one passed at the start.
    if (!CharacterPropsController::IsSkating()) GetInVehicleButton->SetActive(currentStateForGetInButton);
    GetOutVehicleButton->SetActive(vehicleOut);
    outFromCar = false;
}

void PlayerInteractionsManager::SwitchSpriteOnGetInButton(VehicleType vehicleType) {
    // A kind without a symbol leaves the previous one showing.
    if (!GetInSprites.contains(vehicleType)) return;
    for (const auto& [kind, symbol] : GetInSprites) symbol->SetActive(kind == vehicleType);
}

void PlayerInteractionsManager::ResumeRadio() const {
    const Ref<RadioManager> radio = RadioManager::Instance();
    if (radio && inVehicle && Model() && Model()->HasRadio) radio->EnableRadio();
}

// Null without a vehicle or without a prefab on it, so callers test the result.
Ref<VehicleSpecific> PlayerInteractionsManager::Model() const {
    return LastDrivableVehicle ? LastDrivableVehicle->VehicleSpecificPrefab : nullptr;
}

}  // namespace Game
