/*
 * Turns game events into progress for each kind of achievement. The simple kinds count towards a
 * fixed goal, the list kinds strike entries off a list and complete when it is empty, the taxi
 * kind runs down a clock, and the collection kind copies its counts from the collections manager.
 * All finish through AchievComplite, which saves through the virtual SaveAchiev, so an override
 * also stores its list or time. Init should run while a list is still whole, since the goal is its
 * length.
 */
#include "game/missions/achievements/achievement_kinds.h"

#include "engine/serial/enum_names.h"
#include "game/character/player/player.h"
#include "game/core/profile/base_profile.h"
#include "game/core/session/debug_log.h"
#include "game/missions/collections/collection_pick_ups_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/tank/drivable_tank.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

// A vehicle that is null or has no model prefab yields None, so callers need no null check.
VehicleList ModelOf(const Ref<DrivableVehicle>& vehicle) {
    const Ref<VehicleSpecific> model = vehicle ? vehicle->VehicleSpecificPrefab : nullptr;
    return model ? model->Name : VehicleList::None;
}

}  // namespace

void KillAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void KillAchievement::NpcKilledEvent(Vec3, Faction, Ref<HitEntity> victim, Ref<HitEntity> killer) {
    if (victim.As<VehicleStatus>() || !killer.As<Player>()) return;
    CountOne();
}

void DieAchievment::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void DieAchievment::PlayerDeadEvent(DethType) { CountOne(); }

void GetLevellAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void GetLevellAchievement::GetLevelEvent(int level) {
    // The level is the progress itself, so it is assigned, not added: level 20 completes, whatever
    // was counted before.
    achiveParams.achiveCounter = level;
    if (achiveParams.achiveCounter >= achiveParams.achiveTarget) AchievComplite();
}

void GetStoreAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = ACHIEVTARGERT;
}

void GetStoreAchievement::GetShopEvent() { CountOne(); }

void SuicideAchievment::Init() {
    Achievement::Init();
    // Three deaths on the list give a goal of 3. Later removals shorten the list but not the goal,
    // so the counter and the goal still agree.
    achiveParams.achiveTarget = static_cast<int>(dethYouNeed.size());
}

void SuicideAchievment::SaveAchiev() {
    Achievement::SaveAchiev();
    std::vector<int> kinds;
    // Kinds are stored as their enumerator numbers, so renumbering DethType would change what
    // existing saves mean.
    for (const DethType kind : dethYouNeed) kinds.push_back(static_cast<int>(kind));
    BaseProfile::StoreArray(kinds, ListKey());
}

void SuicideAchievment::LoadAchiev() {
    // Unlike with the car list, nothing is written here when no record can be read; the scene's
    // list stays as it is.
    if (!ReadStoredParams()) {
        Log::Info("Oops achiveParams");
        return;
    }
    try {
        const std::optional<std::vector<int>> kinds = BaseProfile::ResolveArray<int>(ListKey());
        if (!kinds) {
            Log::Info("Oops, No dethYouNeed");
            return;
        }
        dethYouNeed.clear();
        for (const int kind : *kinds) dethYouNeed.push_back(static_cast<DethType>(kind));
    } catch (const std::exception&) {
        Log::Info("Oops, No dethYouNeed");
    }
}

void SuicideAchievment::PlayerDeadEvent(DethType kind) {
    const auto needed = std::ranges::find(dethYouNeed, kind);
    if (needed == dethYouNeed.end()) return;
    // One entry goes per death, so a kind listed twice needs two such deaths.
    dethYouNeed.erase(needed);
    achiveParams.achiveCounter = AddClamped(achiveParams.achiveCounter, 1);
    if (dethYouNeed.empty()) AchievComplite();
}

void CarThiefAchievement::Init() {
    Achievement::Init();
    achiveParams.achiveTarget = static_cast<int>(carsList.size());
}

void CarThiefAchievement::SaveAchiev() {
    Achievement::SaveAchiev();
    BaseProfile::StoreArray(carsList, ListKey());
}

void CarThiefAchievement::LoadAchiev() {
    if (!ReadStoredParams()) {
        Log::Info("Oops achiveParams");
        Init();
        SaveAchiev();
        return;
    }
    try {
        // A stored list replaces the scene's. Without one, a finished achievement must have
        // nothing left to steal, while an unfinished one keeps the scene's list.
        if (const std::optional<std::vector<VehicleList>> stored = BaseProfile::ResolveArray<VehicleList>(ListKey()))
            carsList = *stored;
        else if (achiveParams.isDone)
            carsList.clear();
    } catch (const std::exception&) {
        Log::Info("Oops achiveParams");
    }
}

void CarThiefAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    const VehicleList model = ModelOf(vehicle);
    const auto needed = std::ranges::find(carsList, model);
    // None is refused even if the list holds it, so a vehicle without a model never counts.
    if (model == VehicleList::None || needed == carsList.end()) return;
    carsList.erase(needed);
    LogDebug("Dude, You stole my " + EnumName(model));
    achiveParams.achiveCounter = AddClamped(achiveParams.achiveCounter, 1);
    if (carsList.empty()) AchievComplite();
}

void DrownTankAchievement::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {
    if (vehicle.As<DrivableTank>()) AchievComplite();
}

void TaxiDriverAchievement::Init() {
    Achievement::Init();
    timeLeft = StartTime;
    achiveParams.achiveTarget = static_cast<int>(StartTime);
}

void TaxiDriverAchievement::SaveAchiev() {
    // The counter is derived from the clock at each save: with 597.4 seconds left it is 600 -
    // 597.4, cut to 2. A later load sets the clock to 598, so the part of a second has to be
    // driven again.
    achiveParams.achiveCounter = static_cast<int>(StartTime - timeLeft);
    Achievement::SaveAchiev();
}

void TaxiDriverAchievement::LoadAchiev() {
    if (!ReadStoredParams()) {
        Log::Info("Oops achiveParams");
        Init();
        SaveAchiev();
        return;
    }
    timeLeft = StartTime - static_cast<float>(achiveParams.achiveCounter);
}

void TaxiDriverAchievement::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    if (ModelOf(vehicle) == VehicleList::Taxi) isTimerOn = true;
}

void TaxiDriverAchievement::GetOutVehicleEvent(Ref<DrivableVehicle>) { isTimerOn = false; }
void TaxiDriverAchievement::PlayerDeadEvent(DethType) { isTimerOn = false; }

void TaxiDriverAchievement::OnAfterAnimation() {
    if (!isTimerOn || achiveParams.isDone) return;
    timeLeft -= Time::Delta();
    const int driven = achiveParams.achiveCounter;
    achiveParams.achiveCounter = static_cast<int>(StartTime - std::max(timeLeft, 0.0f));
    // Each whole second driven is kept as it passes.
    if (achiveParams.achiveCounter != driven) SaveAchiev();
    if (timeLeft > 0) return;
    isTimerOn = false;
    AchievComplite();
}

void CollectionAchievement::Init() {
    Achievement::Init();
    const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::InstanceIfAny();
    if (!collections) return;
    // Old subscriptions go first, since a second Init would otherwise make each piece count twice.
    collections->OnManagerInitAction.RemoveAll(Ref<const Tracked>(*this));
    collections->OnElementTakenEvent.RemoveAll(Ref<const Tracked>(*this));
    collections->OnManagerInitAction.Add(this, &CollectionAchievement::OnCountsReady);
    collections->OnElementTakenEvent.Add(this, &CollectionAchievement::OnElementTaken);
    // The counts may be ready before the hub wakes its achievements.
    if (collections->initialized) OnCountsReady();
}

void CollectionAchievement::OnCountsReady() {
    const Ref<CollectionPickUpsManager> collections = CollectionPickUpsManager::Instance();
    achiveParams.achiveTarget = collections->Total(collectionType);
    achiveParams.achiveCounter = collections->Taken(collectionType);
}

void CollectionAchievement::OnElementTaken(CollectionTypes type) {
    if (type != collectionType) return;
    // The manager raises this before it runs the rewards, so the counter already includes the last
    // piece when PickUpCollectionEvent completes and saves the record.
    achiveParams.achiveCounter = AddClamped(achiveParams.achiveCounter, 1);
    SaveAchiev();
}

void CollectionAchievement::PickUpCollectionEvent(std::string collectionName) {
    if (collectionName == EnumName(collectionType)) AchievComplite();
}

}  // namespace Game
