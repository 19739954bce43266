#pragma once

#include <map>

#include "game/core/world/sector_manager.h"

namespace Game {

/// Keeps the city's props and spawn points switched on only while their sector is active. A prop whose sector comes
/// back while someone or something that moves stands where it would (a car, a man, a body) waits till the spot is
/// clear: a lamp post that came back inside a car would shove it aside.
class StashManager : public Component, public Singleton<StashManager, Lookup::Search> {
public:
    Ref<Object> RootCity;                      ///< Where `UpdateObjects` looks for props.
    std::vector<Ref<Object>> ObjectsToManage;  ///< Sorted into sectors for good, and emptied, at the start.

    void SectorsToUnstash(const SectorManager::Sectors& sectors) { ToggleSectorsObjects(sectors, true); }
    void SectorsToStash(const SectorManager::Sectors& sectors) { ToggleSectorsObjects(sectors, false); }
    void ToggleSectorsObjects(const SectorManager::Sectors& sectors, bool active);

    /// An authoring tool: adds what the loaded scenes hold of the managed kinds to `ObjectsToManage`.
    void UpdateObjects();

private:
    static constexpr float kRetry = 1;  ///< Seconds between looks at the spots of the props that wait.
    static constexpr LayerMask kMovers{Layer::Character, Layer::Ragdoll, Layer::HeroRagdoll, Layer::SmallDynamic,
                                       Layer::BigDynamic};

    void OnCreate() override { RegisterInstance(); }
    void OnStart() override;

    void Unstash(const Ref<Object>& object);
    static bool Moves(const Ref<Collider>& collider);
    static bool AnyoneIn(const SectorManager& grid, int sector);
    static bool SpotIsTaken(const Object& object);
    Routine UnstashWhenClear();

    std::map<int, std::vector<Ref<Object>>> objectsMap;
    std::vector<Ref<Object>> waiting;  ///< Their sector is active, but something stands in their way.
    RoutineHandle waitingRound;
};

/// A handle on the authoring tool of the stash beside it.
class StashHelper : public Component {
public:
    void UpdateObjects() { Get<StashManager>()->UpdateObjects(); }
};

}  // namespace Game
