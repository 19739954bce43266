#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "game/core/singleton.h"
#include "game/missions/collections/collection_types.h"

namespace Game {

class ObjectRespawner;

/// Keeps count of the collectibles hidden about the city. Each is spawned by a respawner under
/// `collectionsContainer`; once taken it never comes back, and the taken flags are saved by the event hub.
/// When the last piece of a set is taken, the hub hears of the set by its name.
class CollectionPickUpsManager : public Component, public Singleton<CollectionPickUpsManager, Lookup::Search> {
public:
    static constexpr auto kSaveKey = "Collections";

    struct Reward {
        CollectionTypes collectionType = CollectionTypes::Quorab;
        int count = 0;  ///< Runs when this many of the set have been taken.
        std::function<void()> Action;
    };

    bool restart = false;  ///< Every piece comes back at every start.
    Ref<Object> collectionsContainer;

    std::vector<Ref<ObjectRespawner>> collectionRespauners;  ///< In hierarchy order: a piece's index.
    std::vector<bool> collectinBools;                        ///< Taken, one for each respawner.
    std::map<CollectionTypes, int> totalAmmount, countAmmount;
    std::vector<Reward> RewardList;
    bool initialized = false;

    Event<> OnManagerInitAction;
    Event<CollectionTypes> OnElementTakenEvent;

    /// Reads the flags and hands them to the respawners, once; a respawner that wakes first asks for it.
    void Initialize();
    void OnPickupCreate(Ref<ObjectRespawner> respawner, Ref<Object> pickup);
    /// Does nothing for a pickup that no collectible respawner placed.
    void ElementWasTaken(Object& pickup);
    void SaveCollections();

    int Total(CollectionTypes type) const { return Lookup(totalAmmount, type); }
    int Taken(CollectionTypes type) const { return Lookup(countAmmount, type); }

private:
    void OnCreate() override;

    void LoadCollections();
    void ResetCollections();
    void RefreshAmmount();
    void AddRevard();
    std::optional<CollectionTypes> TypeOf(const ObjectRespawner& respawner) const;
    static int Lookup(const std::map<CollectionTypes, int>& counts, CollectionTypes type);

    std::unordered_map<const Object*, Ref<ObjectRespawner>> respawnerOfPickup;
    std::unordered_map<const ObjectRespawner*, Ref<Object>> pickupOfRespawner;
};

}  // namespace Game
