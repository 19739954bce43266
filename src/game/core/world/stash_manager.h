#pragma once

#include <map>

#include "game/core/world/sector_manager.h"

namespace Game {

/// Keeps the city's props and spawn points switched on only while their sector is active.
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
    void OnCreate() override { RegisterInstance(); }
    void OnStart() override;

    std::map<int, std::vector<Ref<Object>>> objectsMap;
};

/// A handle on the authoring tool of the stash beside it.
class StashHelper : public Component {
public:
    void UpdateObjects() { Get<StashManager>()->UpdateObjects(); }
};

}  // namespace Game
