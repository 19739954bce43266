/*
 * Switches props on and off along with the sectors they stand in. OnStart files each object once,
 * under the sector of its starting place, and then listens to the grid. A prop whose sector wakes
 * with movers about goes through Unstash, which puts it on the waiting list while its spot is
 * occupied; UnstashWhenClear tries again until the list is empty. UpdateObjects gathers the list
 * that OnStart uses up, so it has to run before it.
 */
#include "game/core/world/stash_manager.h"

#include <algorithm>
#include <unordered_set>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/combat/areas/effect_area.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/core/world/object_respawner.h"
#include "game/population/traffic/traffic_light.h"

namespace Game {

void StashManager::ToggleSectorsObjects(const SectorManager::Sectors& sectors, bool active) {
    const Ref<SectorManager> grid = SectorManager::InstanceIfAny();
    for (const int sector : sectors) {
        // Most sectors that wake have nobody in them: their props need no look at their spots.
        const bool anyoneThere = active && (!grid || sector == SectorManager::kOutside || AnyoneIn(*grid, sector));
        for (const Ref<Object>& object : objectsMap[sector]) {
            if (!object) continue;
            if (anyoneThere) {
                Unstash(object);
            } else {
                // Stashed or woken, the prop has to leave the waiting list here, or the round
                // would take it up again and switch a stashed one on.
                std::erase(waiting, object);
                object->SetActive(active);
            }
        }
    }
}

bool StashManager::AnyoneIn(const SectorManager& grid, int sector) {
    constexpr float kReach = 10;    ///< Metres that a prop's parts reach beyond the sector it stands in.
    constexpr float kHeight = 500;  ///< Metres up and down.
    // A 100-metre sector is searched 60 metres each way from its centre. Movers found just over
    // the border cost only some needless looks at spots.
    const float half = grid.SectorSize / 2 + kReach;
    return std::ranges::any_of(
        Physics::OverlapBox(grid.GetSectorCenter(sector), {half, kHeight, half}, kNoRotation, kMovers), Moves);
}

void StashManager::Unstash(const Ref<Object>& object) {
    if (!SpotIsTaken(*object)) {
        std::erase(waiting, object);
        object->SetActive(true);
        return;
    }
    // A retry comes back here with the prop already listed, so it must not be added twice.
    if (std::ranges::count(waiting, object) == 0) waiting.push_back(object);
    if (!waitingRound.IsRunning()) waitingRound = StartRoutine(UnstashWhenClear());
}

bool StashManager::Moves(const Ref<Collider>& collider) {
    if (collider->IsTrigger()) return false;
    // Another prop standing in its place does not move: only one that has been knocked over does.
    const Ref<PseudoDynamicObject> prop = collider->GetInParents<PseudoDynamicObject>();
    // A solid collider with no such prop above it counts as a mover.
    return !prop || prop->AlreadyDynamic();
}

bool StashManager::SpotIsTaken(const Object& object) {
    const auto moves = [&](const Ref<Collider>& collider) {
        return !collider->Host().IsWithin(object) && Moves(collider);
    };
    // Part by part: a parasol's canopy reaches over the chairs beside its pole, and a box round both would take in a
    // car parked by its table. A box turns with its object, as a bench standing askew.
    for (const Ref<Collider>& part : object.GetAllInChildren<Collider>(Inactive::Include)) {
        if (part->IsTrigger()) continue;
        const Object& holder = part->Host();
        // The pointer cast gives null for other shapes, which are then tested by their world
        // bounds, unturned. A box's size is halved below because the overlap test takes half
        // extents.
        const auto* box = dynamic_cast<const BoxCollider*>(&*part);
        const auto standing = box ? Physics::OverlapBox(holder.PointToWorld(box->Center()),
                                                        box->Size() * holder.Scale() / 2.0f, holder.Rotation(), kMovers)
                                  : Physics::OverlapBox(part->WorldBounds().Center(), part->WorldBounds().Extents(),
                                                        kNoRotation, kMovers);
        if (std::ranges::any_of(standing, moves)) return true;
    }
    return false;
}

Routine StashManager::UnstashWhenClear() {
    while (!waiting.empty()) {
        co_await Seconds{kRetry};
        // A copy is walked because Unstash erases from waiting, which would invalidate both the
        // loop and the reference passed to it.
        for (const Ref<Object>& object : std::vector(waiting)) {
            if (object) {
                Unstash(object);
            } else {
                // Destroyed props have to go too, or the loop would not end.
                std::erase(waiting, object);
            }
        }
    }
}

void StashManager::UpdateObjects() {
    std::erase_if(ObjectsToManage, [](const Ref<Object>& object) { return !object; });
    std::unordered_set<Ref<Object>> listed(ObjectsToManage.begin(), ObjectsToManage.end());
    // Taken after destroyed entries are cleared out, so the difference logged is what this call
    // added.
    const std::size_t countBefore = ObjectsToManage.size();
    const auto list = [&](const auto& components) {
        for (const auto& component : components) {
            // An object with several of these components is listed once: insert reports true only
            // for a newcomer.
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
        // The active list holds kOutside while the viewer is off the grid, hence the separate
        // test.
        if (sector != SectorManager::kOutside && std::ranges::count(active, sector)) {
            Unstash(object);
        } else {
            object->SetActive(false);
        }
    }
    // Listening starts once the map is filled, so no change of sectors finds it half built.
    grid.AddOnActivateListener(this, &StashManager::SectorsToUnstash);
    grid.AddOnDeactivateListener(this, &StashManager::SectorsToStash);
}

}  // namespace Game
