/*
 * Makes a mesh's triangles on demand and can drop them again, keeping the few facts that drawing
 * still asks for.
 */
#include "engine/render/mesh.h"

namespace Engine {

void MeshData::Clear() {
    Vertices.clear();
    Skin.clear();
    Indices.clear();
    PartStarts.clear();
}

// Splits along a to c: with 4 vertices already there, the indices are 4, 5, 6 and 4, 6, 7.
void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

const MeshData& Mesh::Data() {
    if (maker && !isMade) data = maker();
    isMade = true;
    isForgotten = false;
    return data;
}

// The triangles must be made before the maker is dropped, or they would be lost. The new version
// marks older copies as stale.
MeshData& Mesh::Edit() {
    Data();
    maker = {};
    ++version;
    extent = {};
    return data;
}

std::span<const std::uint32_t> Mesh::PartStarts() { return isForgotten ? partStarts : Data().PartStarts; }

std::size_t Mesh::IndexCount() { return isForgotten ? indexCount : Data().Indices.size(); }

bool Mesh::IsSkinned() { return isForgotten ? isSkinned : !Data().Skin.empty(); }

// The facts are copied out before `data` is emptied.
void Mesh::ForgetData() {
    if (!maker || !isMade) return;
    partStarts = data.PartStarts;
    indexCount = data.Indices.size();
    isSkinned = !data.Skin.empty();
    data = {};
    isMade = false;
    isForgotten = true;
}

const Bounds& Mesh::Extent() {
    if (!extent.IsEmpty()) return extent;
    for (const Vertex& vertex : Data().Vertices) extent.Include(vertex.Position);
    return extent;
}

}  // namespace Engine
