/*
 * Decides which mix of pedestrian prefabs each sector spawns, working outwards from the weight
 * objects placed in the world. A first pass gives each object's mix to the sidewalk sectors around
 * it and has the pools prepare its prefabs. A second pass fills the sidewalk sectors still without
 * a mix, by distance to the objects. Both passes write one map from sector to distribution, which
 * the lookup then reads.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/traffic/traffic_manager.h"

namespace Game {
namespace {

/// With more weight objects than this, a sector far from all of them listens only to the nearest few.
constexpr std::size_t kNearestWeightObjects = 3;

}  // namespace

bool TrafficManager::IsPedestrianTemplate(Template prefab) { return static_cast<bool>(prefab.Get<BaseNPC>()); }

// Null means the sector has no mix. Otherwise the pointer leads into the map itself, so it holds
// only as long as that entry does.
const PrefabDistribution* TrafficManager::PedestrianDistribution(int sector) const {
    const auto found = sectorToPedestrianDestribution.find(sector);
    return found == sectorToPedestrianDestribution.end() ? nullptr : &found->second;
}

void TrafficManager::InitDistribution() {
    const Ref<SectorManager> sectors = SectorManager::Instance();
    const Ref<PoolManager> pools = PoolManager::Instance();
    const auto hasSidewalk = [&](int sector) { return sectorToSidewalkPoints.contains(sector); };

    std::vector<std::pair<const CivilianWeightObject*, int>> weights;
    for (const Ref<CivilianWeightObject>& weight : civilianWeightObjects) {
        if (!weight) continue;
        const int home = sectors->GetSector(weight->Position());
        weights.emplace_back(weight.Get(), home);
        // A home sector without sidewalks is passed over by both the neighbour loop and the second
        // pass, so this is its one chance of an entry. The first object there wins.
        if (!hasSidewalk(home) && !sectorToPedestrianDestribution.contains(home))
            sectorToPedestrianDestribution[home] = weight->Distribution;
        for (const PrefabDistribution::Chance& chance : weight->Distribution.Chances) {
            if (!chance.Prefab || !IsPedestrianTemplate(chance.Prefab)) {
                Log::Error("Weight object '{}' contains not suitable prefab = {}", weight->Host().Name(),
                           chance.Prefab ? chance.Prefab.Name() : "");
                // Skips the pooling of this one chance; the object's other prefabs are still
                // prepared.
                continue;
            }
            pools->InitPoolingPrefab(chance.Prefab, PoolManager::kDefaultInitialCount);
        }
        for (const int around : sectors->GetAroundSectors(home)) {
            if (!hasSidewalk(around)) continue;
            const auto known = sectorToPedestrianDestribution.find(around);
            if (known == sectorToPedestrianDestribution.end()) {
                sectorToPedestrianDestribution[around] = weight->Distribution;
                continue;
            }
            // Averaging goes pair by pair. With objects A, B and C around one sector, A and B are
            // averaged first and C is then averaged with that result, so the order of the list
            // matters.
            const PrefabDistribution* both[] = {&known->second, &weight->Distribution};
            known->second = PrefabDistribution::AverageDistribution(both);
        }
    }
    // Without objects the second pass has nothing to average, and the remaining sectors stay
    // without an entry.
    if (weights.empty()) return;

    std::vector<int> sidewalkSectors;
    for (const auto& [sector, inSector] : sectorToSidewalkPoints) sidewalkSectors.push_back(sector);
    // Ascending order keeps the debug log independent of the map's own order.
    std::ranges::sort(sidewalkSectors);
    for (const int sector : sidewalkSectors) {
        if (sectorToPedestrianDestribution.contains(sector)) continue;
        std::vector<std::pair<const PrefabDistribution*, float>> distances;
        for (const auto& [weight, home] : weights) {
            const PrefabDistribution* distribution = &weight->Distribution;
            // Compares addresses, not contents: an object listed twice counts once, while two
            // objects with equal mixes count separately.
            if (std::ranges::find(distances, distribution, &std::pair<const PrefabDistribution*, float>::first) !=
                distances.end())
                continue;
            distances.emplace_back(distribution, sectors->DistanceInSectors(sector, home));
        }
        // With fewer than three distances the cut-off stays infinite and the filter below removes
        // nothing.
        float cutOff = kInfinity;
        if (distances.size() >= kNearestWeightObjects) {
            std::vector<float> sorted;
            for (const auto& [distribution, distance] : distances) sorted.push_back(distance);
            std::ranges::sort(sorted);
            // Distances 1, 2, 4, 4 and 7 give a cut-off of 4. Only the 7 is dropped, so a tie at
            // the cut-off can leave more than three.
            cutOff = sorted[kNearestWeightObjects - 1];
        }
        std::erase_if(distances, [&](const auto& entry) { return entry.second > cutOff; });
        sectorToPedestrianDestribution[sector] = PrefabDistribution::AverageDistanceDistribution(distances);
        if (DebugShowLines)
            Log::Info("Sector #{}\n{}", sector, sectorToPedestrianDestribution[sector].GetStatusForLog());
    }
}

}  // namespace Game
