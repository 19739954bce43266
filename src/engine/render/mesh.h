#pragma once

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/ref.h"
#include "engine/math/math.h"

namespace Engine {

struct Vertex {
    Vec3 Position;
    Vec3 Normal = kUp;
    Vec2 Uv;  ///< From the bottom left.
    Color Tint;
};

struct VertexSkin {
    std::array<std::uint8_t, 4> Bones{};
    Vec4 Weights{1, 0, 0, 0};
};

/// Corners run clockwise seen from the front, so Cross(b - a, c - a) points at the viewer.
struct MeshData {
    void Clear();
    /// From the bottom left corner, upwards and round.
    void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

    std::vector<Vertex> Vertices;
    std::vector<VertexSkin> Skin;  ///< Empty, or one for each vertex.
    std::vector<std::uint32_t> Indices;
    /// Where in `Indices` the second, third... material takes over.
    std::vector<std::uint32_t> PartStarts;
};

/// Triangles to draw, shared by `MeshPtr`. It needs no GL context.
class Mesh : public Tracked {
public:
    explicit Mesh(MeshData data = {}) : data(std::move(data)) {}
    /// `maker` runs when something within `extent` is first seen, so a run that draws nothing never pays for it.
    Mesh(const Bounds& extent, std::function<MeshData()> maker) : maker(std::move(maker)), extent(extent) {}

    const MeshData& Data();
    /// For meshes that change at run time. They are kept from then on.
    MeshData& Edit();
    int Version() const { return version; }
    const Bounds& Extent();

    // Known without the triangles, once they have been made.
    std::span<const std::uint32_t> PartStarts();
    std::size_t IndexCount();
    bool IsSkinned();

    /// Lets go of triangles that the maker can make again, once a copy of them is drawn with.
    void ForgetData();
    /// Whether the maker can make the triangles again, so that a copy of them need not be kept while unseen.
    bool CanRemake() const { return static_cast<bool>(maker); }

private:
    MeshData data;
    std::function<MeshData()> maker;
    bool isMade = false, isForgotten = false;
    std::vector<std::uint32_t> partStarts;
    std::size_t indexCount = 0;
    bool isSkinned = false;
    Bounds extent;
    int version = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace Engine
