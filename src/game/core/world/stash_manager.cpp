#include "game/core/world/stash_manager.h"

#include <algorithm>
#include <unordered_set>

#include "game/combat/areas/effect_area.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/core/world/object_respawner.h"
#include "game/population/traffic/traffic_light.h"

namespace Game {

void StashManager::ToggleSectorsObjects(const SectorManager::Sectors& sectors, bool active) {
    for (const int sector : sectors) {
        for (const Ref<Object>& object : objectsMap[sector]) {
            if (object) object->SetActive(active);
        }
    }
}

void StashManager::UpdateObjects() {
    std::erase_if(ObjectsToManage, [](const Ref<Object>& object) { return !object; });
    std::unordered_set<Ref<Object>> listed(ObjectsToManage.begin(), ObjectsToManage.end());
    const std::size_t countBefore = ObjectsToManage.size();
    const auto list = [&](const auto& components) {
        for (const auto& component : components) {
            if (listed.insert(component->Host()).second) ObjectsToManage.push_back(component->Host());
        }
    };

    const auto props = RootCity->GetAllInChildren<PseudoDynamicObject>(Inactive::Include);
    list(props);
    list(Scenes::FindAll<ObjectRespawner>(Inactive::Include));
    list(Scenes::FindAll<EffectArea>(Inactive::Include));
    list(Scenes::FindAll<TrafficLight>(Inactive::Include));
    Log::Info("Added {0}/{1} Managing objects found. \nManaging objects: {2}", ObjectsToManage.size() - countBefore,
              props.size(), ObjectsToManage.size());
}

void StashManager::OnStart() {
    SectorManager& grid = *SectorManager::Instance();
    const SectorManager::Sectors active = grid.GetAllActiveSectors();
    for (const Ref<Object>& object : std::exchange(ObjectsToManage, {})) {
        if (!object) continue;
        const int sector = grid.GetSector(object->Position());
        objectsMap[sector].push_back(object);
        object->SetActive(sector != SectorManager::kOutside && std::ranges::count(active, sector));
    }
    grid.AddOnActivateListener(this, &StashManager::SectorsToUnstash);
    grid.AddOnDeactivateListener(this, &StashManager::SectorsToStash);
}

}  // namespace Game
