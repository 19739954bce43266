#include "engine/render/mesh.h"

namespace Engine {

void MeshData::Clear() {
    Vertices.clear();
    Skin.clear();
    Indices.clear();
    PartStarts.clear();
}

void MeshData::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), {a, b, c, d});
    Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

const MeshData& Mesh::Data() {
    if (maker) data = std::exchange(maker, {})();
    return data;
}

MeshData& Mesh::Edit() {
    Data();
    ++version;
    extent = {};
    return data;
}

const Bounds& Mesh::Extent() {
    if (!extent.IsEmpty()) return extent;
    for (const Vertex& vertex : Data().Vertices) extent.Include(vertex.Position);
    return extent;
}

}  // namespace Engine
