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

/// The model stays for the whole run, so the room that its lists grew into is given back.
void Tighten(CityTile& tile) {
    const auto tighten = [](Shape& shape) {
        shape.Vertices.shrink_to_fit();
        shape.Indices.shrink_to_fit();
    };
    for (auto& [key, shape] : tile.Shapes) tighten(shape);
    tighten(tile.Solids);
    tighten(tile.Ground);
    tile.Boxes.shrink_to_fit();
}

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
    if (partsDone == parts) return 1;
    const Site world(city);
    for (const std::size_t end = std::min(partsDone + kPartsAtOnce, parts); partsDone < end; ++partsDone) {
        partsDone < blocks.size() ? AddBlock(world, blocks[partsDone]) : kIslandParts[partsDone - blocks.size()](world);
    }
    if (partsDone < parts) return static_cast<float>(partsDone) / static_cast<float>(parts);
    for (auto& [cell, tile] : city.Tiles) Tighten(tile);
    for (CityTile* tile : {&city.Surroundings, &city.Sea}) Tighten(*tile);
    return 1;
}

const CityModel& WholeCity() {
    while (GrowWholeCity() < 1) continue;
    return city;
}

}  // namespace Content
