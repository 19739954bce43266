/*
 * Picks what traffic drives, which police list fits the wanted stars, and who sits at the wheel.
 */
#include "game/population/traffic/spawn_vehicle_list.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/population/dummy_driver.h"

namespace Game {

Template CarList::GetRandomVehicle() const {
    if (Count() == 0) return {};
    return Item(Dice().Range(0, Count()));
}

Ref<SpawnVehicleList> CopsSpawnLists::GetListByStar(int starCount) const {
    if (m_Details.empty()) return {};
    // With three lists, 5 stars give index 4, cut to 2; 0 stars give -1, raised to 0.
    return m_Details[std::clamp(starCount - 1, 0, static_cast<int>(m_Details.size()) - 1)];
}

Template VehicleDriversWeight::GetVehicleDriver(Template vehicle) const {
    const auto entry = std::ranges::find(VehicleDistributions, vehicle, &VehicleDistribution::Vehicle);
    if (entry != VehicleDistributions.end()) {
        const Template picked = entry->Distribution.GetRandomPrefab();
        // A drawn template without a `DummyDriver` is passed over for the default.
        if (picked && picked.Get<DummyDriver>()) return picked;
    }
    if (DebugLog) Log::Info("Driver for '{}' not find", vehicle ? vehicle.Name() : "");
    return DefaultDriver;
}

}  // namespace Game
