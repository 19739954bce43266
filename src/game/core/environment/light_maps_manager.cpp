/*
 * Builds the records of a set of baked light once and puts the first record's map into the scene's
 * lighting.
 */
#include "game/core/environment/light_maps_manager.h"

namespace Game {

const std::vector<LightMapInfo::Record>& LightMapInfo::GetLightmapData() {
    // Starting at data.size() makes later calls add nothing.
    for (std::size_t i = data.size(); i < Light.size(); ++i)
        data.push_back({Light[i], i < Dir.size() ? Dir[i] : nullptr});
    return data;
}

void LightMapsManager::Switch(int index) {
    if (index < 0 || index >= std::ssize(Infos)) return;
    const auto& records = Infos[index].GetLightmapData();
    // One picture from above covers a whole scene.
    Lighting::Current().Map = records.empty() ? LightMap{} : records.front().Light;
}

// With two sets the index goes 0, 1, 0. The overload with an index leaves LightingMode alone.
void LightMapsManager::Switch() {
    const int next = static_cast<int>(*LightingMode) + 1;
    const int index = next < std::ssize(Infos) ? next : 0;
    *LightingMode = static_cast<LightingModes>(index);
    Switch(index);
}

}  // namespace Game
