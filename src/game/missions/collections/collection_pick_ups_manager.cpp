/*
 * Tracks which collectible pieces have been taken and rewards a finished set. Initialize gathers
 * the respawners, loads one flag for each, passes the flags on, counts by type and then tells
 * listeners that the counts are ready. Later OnPickupCreate notes which respawner made which
 * pickup, so that ElementWasTaken can find the flag to set, save it and announce the piece. Flags
 * and respawners are matched by index alone, so reordering the respawners in the container would
 * move saved flags to other pieces.
 */
#include "game/missions/collections/collection_pick_ups_manager.h"

#include "engine/serial/enum_names.h"
#include "game/core/profile/base_profile.h"
#include "game/core/session/debug_log.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/pickups/pick_up.h"
#include "game/missions/game_event_manager.h"
#include "game/ui/screen/in_game_log_manager.h"

namespace Game {
namespace {

constexpr CollectionTypes kRewardOrder[] = {CollectionTypes::Ovalith, CollectionTypes::Quorab,
                                            CollectionTypes::Zantavio};

}  // namespace

void CollectionPickUpsManager::OnCreate() {
    // Must come first: Initialize ends by raising OnManagerInitAction, and a listener such as
    // CollectionAchievement looks the manager up through Instance.
    RegisterInstance();
    Initialize();
}

void CollectionPickUpsManager::Initialize() {
    // Only the first call does the work; a second would list every reward twice.
    if (std::exchange(initialized, true)) return;
    collectionRespauners.clear();
    if (collectionsContainer) {
        for (const Ref<ObjectRespawner>& respawner :
             collectionsContainer->GetAllInChildren<ObjectRespawner>(Inactive::Include))
            collectionRespauners.push_back(respawner);
    }
    if (restart) ResetCollections();
    LoadCollections();
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        collectionRespauners[i]->SetCollectionRespawner();
        collectionRespauners[i]->SetIsTaken(collectinBools[i]);
    }
    RefreshAmmount();
    // Needs the totals from RefreshAmmount, since each reward keeps its total as the count to
    // reach.
    AddRevard();
    OnManagerInitAction();
}

void CollectionPickUpsManager::ResetCollections() {
    BaseProfile::StoreArray(std::vector<bool>(collectionRespauners.size(), false), kSaveKey);
}

void CollectionPickUpsManager::LoadCollections() {
    const auto read = [] { return BaseProfile::ResolveArray<bool>(kSaveKey); };
    std::optional<std::vector<bool>> flags = read();
    // Another number of respawners is another city: its flags would land on the wrong pieces.
    if (!flags || flags->size() != collectionRespauners.size()) {
        ResetCollections();
        flags = read();
    }
    // If the reset could not be read back either, the resize still gives each respawner a flag,
    // all false.
    collectinBools = flags.value_or(std::vector<bool>{});
    collectinBools.resize(collectionRespauners.size(), false);
}

void CollectionPickUpsManager::SaveCollections() {
    // Before Initialize the flags are empty, and storing them would wipe the saved ones.
    if (initialized) BaseProfile::StoreArray(collectinBools, kSaveKey);
}

std::optional<CollectionTypes> CollectionPickUpsManager::TypeOf(const ObjectRespawner& respawner) const {
    if (!respawner.ObjectPrefab) return std::nullopt;
    const Ref<CollectionPickup> piece = respawner.ObjectPrefab.Prototype().GetInChildren<CollectionPickup>();
    return piece ? std::optional(piece->CollectionType) : std::nullopt;
}

int CollectionPickUpsManager::Lookup(const std::map<CollectionTypes, int>& counts, CollectionTypes type) {
    const auto found = counts.find(type);
    return found == counts.end() ? 0 : found->second;
}

void CollectionPickUpsManager::RefreshAmmount() {
    // Each type starts at zero, so a recount adds nothing twice. Three respawners of one type with
    // the flags true, false, true give a total of 3 and a count of 2.
    for (const auto& [type, name] : kEnumerators<CollectionTypes>) {
        totalAmmount[type] = 0;
        countAmmount[type] = 0;
    }
    for (std::size_t i = 0; i < collectionRespauners.size(); ++i) {
        const std::optional<CollectionTypes> type =
            collectionRespauners[i] ? TypeOf(*collectionRespauners[i]) : std::nullopt;
        if (!type) continue;
        ++totalAmmount[*type];
        if (collectinBools[i]) ++countAmmount[*type];
    }
}

void CollectionPickUpsManager::AddRevard() {
    for (const CollectionTypes type : kRewardOrder) {
        RewardList.push_back({type, Total(type), [type] {
                                  if (type == CollectionTypes::Quorab) LogDebug("You Have Collected All Quorab.");
                                  if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny())
                                      hub->Event->PickUpCollectionEvent(EnumName(type));
                              }});
    }
}

void CollectionPickUpsManager::OnPickupCreate(Ref<ObjectRespawner> respawner, Ref<Object> pickup) {
    if (!pickup || !respawner) return;
    // Both maps must stay each other's inverse. If a respawner that made A now makes B, A's entry
    // is dropped; if B belonged to another respawner before, that one loses its entry. Otherwise
    // taking A could still set this respawner's flag.
    if (const auto older = pickupOfRespawner.find(respawner.Get()); older != pickupOfRespawner.end())
        respawnerOfPickup.erase(older->second.Get());
    if (const auto older = respawnerOfPickup.find(pickup.Get()); older != respawnerOfPickup.end())
        pickupOfRespawner.erase(older->second.Get());
    respawnerOfPickup[pickup.Get()] = respawner;
    pickupOfRespawner[respawner.Get()] = pickup;
}

void CollectionPickUpsManager::ElementWasTaken(Object& pickup) {
    const auto found = respawnerOfPickup.find(&pickup);
    if (found == respawnerOfPickup.end() || !found->second) return;
    ObjectRespawner& respawner = *found->second;
    const auto index = std::ranges::find(collectionRespauners, &respawner, &Ref<ObjectRespawner>::Get);
    if (index == collectionRespauners.end()) return;
    collectinBools[index - collectionRespauners.begin()] = true;
    SaveCollections();
    // Its respawner must not bring it back once its wait is over.
    respawner.SetIsTaken(true);
    // The message and the rewards below read the new counts, so the recount must come first.
    RefreshAmmount();

    const Ref<CollectionPickup> piece = pickup.GetInChildren<CollectionPickup>(Inactive::Include);
    if (!piece) return;
    const CollectionTypes type = piece->CollectionType;
    const std::string name = piece->m_ShowedName.empty() ? EnumName(type) : piece->m_ShowedName;
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny()) {
        log->RegisterNewMessage(MessageType::Collect,
                                fmt::format("You have collected {} / {} of {}", Taken(type), Total(type), name));
    }
    OnElementTakenEvent(type);
    // A copy is walked, so an action may change RewardList without breaking the loop. With 5
    // pieces in a set, the action runs when the fifth is taken.
    for (const Reward& reward : std::vector(RewardList)) {
        if (reward.collectionType == type && reward.count == Taken(type) && reward.Action) reward.Action();
    }
}

}  // namespace Game
