#include "content/city/model/city_model.h"

#include "content/city/districts/districts.h"

namespace Content {
namespace {

constexpr void (*kIslandParts[])(const Site& world) = {AddStreets,     AddOuterSidewalk, AddCoast,
                                                       AddCountryside, AddCargoPort,     AddMarina,
                                                       AddBeach,       AddLighthouse,    AddWaysideStructures};

/// It never changes once it is whole, so every run of the process shares it.
CityModel city;
std::size_t partsDone = 0;

}  // namespace

Shape CityTile::Looks(TileDetail detail, Surface surface) const {
    Shape looks;
    for (const auto& [key, shape] : Shapes) {
        if (key.first == surface && IsSeenAt(key.second, detail)) looks.Add(shape);
    }
    return looks;
}

float GrowWholeCity() {
    constexpr std::size_t kPartsAtOnce = 8;
    const std::vector<CityBlock>& blocks = Layout().Blocks;
    const std::size_t parts = blocks.size() + std::size(kIslandParts);
    const Site world(city);
    for (const std::size_t end = std::min(partsDone + kPartsAtOnce, parts); partsDone < end; ++partsDone) {
        partsDone < blocks.size() ? AddBlock(world, blocks[partsDone]) : kIslandParts[partsDone - blocks.size()](world);
    }
    return static_cast<float>(partsDone) / static_cast<float>(parts);
}

const CityModel& WholeCity() {
    while (GrowWholeCity() < 1) continue;
    return city;
}

}  // namespace Content
