#pragma once

#include "game/core/assets/base_list_scriptable.h"
#include "game/population/traffic/prefab_distribution.h"

namespace Game {

class DummyDriver;

/// Vehicle templates to draw from.
class CarList : public BaseListScriptable<Template> {
public:
    /// Empty for an empty list.
    Template GetRandomVehicle() const;
};

/// What one kind of traffic drives, and who drives it.
class SpawnVehicleList : public DataAsset {
public:
    Template m_AutoPilotPrefab;  ///< The driving component's template.
    Ref<CarList> m_VehicleList;
};

/// The police's lists by wanted stars, the first for one star.
struct CopsSpawnLists {
    std::vector<Ref<SpawnVehicleList>> m_Details;

    /// The last list serves every star beyond the array; null for no lists.
    Ref<SpawnVehicleList> GetListByStar(int starCount) const;
};

/// Which seated driver goes into which vehicle.
class VehicleDriversWeight : public Component {
public:
    struct VehicleDistribution {
        Template Vehicle;
        PrefabDistribution Distribution;  ///< Of templates with a `DummyDriver`.
    };

    bool DebugLog = false;   ///< Tells of each vehicle that has no driver of its own.
    Template DefaultDriver;  ///< With a `DummyDriver`.
    std::vector<VehicleDistribution> VehicleDistributions;

    Template GetVehicleDriver(Template vehicle) const;
};

}  // namespace Game
