/*
 * Builds the city's model in small steps and keeps it for the whole run. GrowWholeCity adds first
 * the blocks and then the parts of the island to one shared model, counting them in partsDone so
 * that the next call resumes where the last one stopped. WholeCity runs it to the end before
 * handing the model out, so nobody gets a half-made city from it.
 */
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
    const auto tighten = [](auto& shape) {
        shape.Vertices.shrink_to_fit();
        shape.Indices.shrink_to_fit();
    };
    for (auto& [key, shape] : tile.Shapes) tighten(shape);
    tighten(tile.Solids);
    tile.Overhangs.shrink_to_fit();
    tighten(tile.Ground);
    tile.Boxes.shrink_to_fit();
    tile.Trees.shrink_to_fit();
}

}  // namespace

// Indices of the part count from its own first vertex, so they are shifted by the vertices already
// here: after 24 of them, index 0 becomes 24. That count must be taken before the loop adds more.
void TileShape::Add(const Shape& part, Vec3 position, Quat rotation) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    const Mat3 turn = glm::mat3_cast(rotation);
    for (const ShapeVertex& vertex : part.Vertices) {
        // Normals are turned but not moved, since they are directions.
        Vertices.push_back({turn * vertex.Position + position, turn * vertex.Normal, vertex.Uv, vertex.Tint});
    }
    for (const std::uint32_t index : part.Indices) Indices.push_back(first + index);
}

Bounds TileShape::Extent() const {
    Bounds bounds;
    for (const Vertex& vertex : Vertices) bounds.Include(vertex.Position);
    return bounds;
}

// Handles up to eight parts per call. If there were 91 blocks, the nine island parts would make
// 100, done in thirteen calls, the first of which returns 0.08.
float GrowWholeCity() {
    constexpr std::size_t kPartsAtOnce = 8;
    const std::vector<CityBlock>& blocks = Layout().Blocks;
    const std::size_t parts = blocks.size() + std::size(kIslandParts);
    if (partsDone == parts) return 1;
    const Site world(city);
    for (const std::size_t end = std::min(partsDone + kPartsAtOnce, parts); partsDone < end; ++partsDone) {
        partsDone < blocks.size() ? AddBlock(world, blocks[partsDone]) : kIslandParts[partsDone - blocks.size()](world);
    }
    // The share stays below 1 until the lists are tightened too, because WholeCity stops at 1.
    if (partsDone < parts) return static_cast<float>(partsDone) / static_cast<float>(parts);
    // Reached once, on the call that finishes the last part; later calls return at the top.
    for (auto& [cell, tile] : city.Tiles) Tighten(tile);
    for (CityTile* tile : {&city.Surroundings, &city.Sea}) Tighten(*tile);
    return 1;
}

const CityModel& WholeCity() {
    while (GrowWholeCity() < 1) continue;
    return city;
}

}  // namespace Content
