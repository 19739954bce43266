/*
 * Edits a triangle mesh in place, held as a vertex list and an index list read in threes, and
 * hands the same object back so that calls can be chained. Work on whole triangles splits the mesh
 * until no two triangles share a vertex, writes a value per triangle, and in most cases welds
 * equal vertices again. Welding and smoothing find neighbours through a grid of tiny cells, since
 * faces that touch often hold separate vertices. Corner order and normals both tell which side is
 * out, so a step that flips one must flip the other.
 */
#include "content/art/kit/shape.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace Content {
namespace {

using Cell = std::array<int, 3>;

/// Vertices in one cell count as one point.
Cell CellOf(Vec3 v) {
    // The cells are 1/4096 of a unit wide, so 0.25 becomes 1024. Two points closer than that still
    // get different cells when a border runs between them.
    constexpr float kCellsPerUnit = 4096;
    return {RoundToInt(v.x * kCellsPerUnit), RoundToInt(v.y * kCellsPerUnit), RoundToInt(v.z * kCellsPerUnit)};
}

/// Unlike `Normalized` this copes with the cross products of millimetre-sized triangles.
Vec3 Direction(Vec3 v) {
    const float length = Length(v);
    return length > 0 ? v / length : kUp;
}

// Leaves position out, so callers must compare only vertices of the same cell. Uv seams, colour
// edges and creases survive merging because of this test.
bool LookAlike(const ShapeVertex& a, const ShapeVertex& b) {
    return Approximately(a.Normal, b.Normal) && a.Uv == b.Uv && a.Tint == b.Tint && a.Skin.Bones == b.Skin.Bones &&
           a.Skin.Weights == b.Skin.Weights;
}

/// Metres by which `point` lies beyond the joint at `link`, along the chain.
float PastJoint(const std::vector<ChainLink>& chain, std::size_t link, Vec3 point) {
    const Vec3 joint = chain[link].Joint;
    // The joint before gives the direction, so `link` must be at least 1.
    Vec3 along = Normalized(joint - chain[link - 1].Joint);
    // Where two segments meet, the dividing plane halves the bend. The last joint has no segment
    // after it, and its plane stands square to the incoming one.
    if (link + 1 < chain.size()) along = Normalized(along + Normalized(chain[link + 1].Joint - joint));
    return Dot(point - joint, along);
}

}  // namespace

SkinWeights SkinWeights::Between(int first, int second, float share) {
    // Bone numbers are stored in a byte and must lie in 0 to 255. The two spare slots name bone 0
    // with no weight.
    return {{static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), 0, 0}, {1 - share, share, 0, 0}};
}

Bounds Shape::Extent() const {
    Bounds bounds;
    for (const ShapeVertex& vertex : Vertices) bounds.Include(vertex.Position);
    return bounds;
}

Shape& Shape::Add(const Shape& part) {
    // Taken before the list grows: with 8 vertices already here, the part's index 2 becomes 10.
    // `part` must be another object, because both lists grow while it is read.
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vertices.insert(Vertices.end(), part.Vertices.begin(), part.Vertices.end());
    for (const std::uint32_t index : part.Indices) Indices.push_back(first + index);
    return *this;
}

Shape& Shape::Add(const Shape& part, Vec3 position, Quat rotation) {
    const std::size_t first = Vertices.size();
    Add(part);
    const Mat3 turn = glm::mat3_cast(rotation);
    for (ShapeVertex& vertex : std::span(Vertices).subspan(first)) {
        vertex.Position = turn * vertex.Position + position;
        vertex.Normal = turn * vertex.Normal;
    }
    return *this;
}

Shape& Shape::AddPair(const Shape& part, const std::function<int(int)>& otherSide) {
    Shape image = part;
    image.Mirror();
    if (otherSide) {
        for (ShapeVertex& vertex : image.Vertices) {
            // Slots without weight are mapped too, so `otherSide` must also accept bone 0.
            for (std::uint8_t& bone : vertex.Skin.Bones) bone = static_cast<std::uint8_t>(otherSide(bone));
        }
    }
    return Add(part).Add(image);
}

Shape& Shape::Triangle(Vec3 a, Vec3 b, Vec3 c, Color color) { return Face(std::array{a, b, c}, color); }

Shape& Shape::Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Rect uv) {
    Face(std::array{a, b, c, d}, color);
    const auto corners = std::span(Vertices).last(4);
    corners[0].Uv = uv.Min();
    corners[1].Uv = {uv.x, uv.Max().y};
    corners[2].Uv = uv.Max();
    corners[3].Uv = {uv.Max().x, uv.y};
    return *this;
}

// Cuts the polygon into a fan around its first corner: a, b, c, d give (a, b, c) and (a, c, d).
// The summed cross products weigh each triangle by its area, so a sliver hardly sways the normal.
// The corners get vertices of their own, which keeps the edges to other faces sharp.
Shape& Shape::Face(std::span<const Vec3> corners, Color color) {
    const auto first = static_cast<std::uint32_t>(Vertices.size());
    Vec3 area;
    for (std::uint32_t i = 2; i < corners.size(); ++i) {
        area += Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
        Indices.insert(Indices.end(), {first, first + i - 1, first + i});
    }
    const Vec3 normal = Direction(area);
    for (const Vec3& corner : corners) Vertices.push_back({.Position = corner, .Normal = normal, .Tint = color});
    return *this;
}

Shape& Shape::Move(Vec3 offset) {
    for (ShapeVertex& vertex : Vertices) vertex.Position += offset;
    return *this;
}

Shape& Shape::Turn(Quat rotation, Vec3 pivot) {
    const Mat3 turn = glm::mat3_cast(rotation);
    for (ShapeVertex& vertex : Vertices) {
        vertex.Position = pivot + turn * (vertex.Position - pivot);
        vertex.Normal = turn * vertex.Normal;
    }
    return *this;
}

Shape& Shape::Scale(Vec3 factors) {
    for (ShapeVertex& vertex : Vertices) {
        vertex.Position *= factors;
        // Dividing keeps the normal square to the stretched surface: factors {2, 1, 1} turn (0.6,
        // 0.8, 0) towards (0.3, 0.8, 0). No factor may be 0.
        vertex.Normal = Direction(vertex.Normal / factors);
    }
    // An odd number of negative factors is a reflection, which reverses the corner order; two
    // negative ones only make a half turn.
    if (factors.x * factors.y * factors.z < 0) ReverseWinding();
    return *this;
}

Shape& Shape::Deform(const std::function<Vec3(Vec3)>& move) {
    for (ShapeVertex& vertex : Vertices) vertex.Position = move(vertex.Position);
    return *this;
}

Shape& Shape::Paint(Color color) {
    for (ShapeVertex& vertex : Vertices) vertex.Tint = color;
    return *this;
}

Shape& Shape::PaintVertices(const std::function<Color(const ShapeVertex&)>& paint) {
    for (ShapeVertex& vertex : Vertices) vertex.Tint = paint(vertex);
    return *this;
}

Shape& Shape::PaintFaces(const std::function<Color(const ShapeVertex&)>& paint) {
    // From here on vertex i belongs to index i, so one offset serves both lists.
    SeparateTriangles();
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const Color color = paint(MeanOfTriangle(i));
        for (ShapeVertex& vertex : std::span(Vertices).subspan(i, 3)) vertex.Tint = color;
    }
    MergeEqualVertices();
    return *this;
}

Shape& Shape::ShadeFoot(float factor) {
    const Bounds bounds = Extent();
    for (ShapeVertex& vertex : Vertices) {
        // With a factor of 0.6 the foot is shaded by 0.6, the middle by 0.8 and the top by 1.
        vertex.Tint = vertex.Tint.Shaded(Lerp(factor, 1, InverseLerp(bounds.Min.y, bounds.Max.y, vertex.Position.y)));
    }
    return *this;
}

Shape& Shape::ProjectUv(float metresPerRepeat) {
    for (ShapeVertex& vertex : Vertices) {
        const Vec3 facing = glm::abs(vertex.Normal);
        const Vec3 at = vertex.Position / metresPerRepeat;
        // Normals pick the plane, so they must be settled before this runs. At 2 metres per
        // repeat, a point with x = 3 and y = 1 on a wall facing z gets uv (1.5, 0.5).
        const bool level = facing.y >= std::max(facing.x, facing.z);
        vertex.Uv = level ? XZ(at) : Vec2{facing.x > facing.z ? at.z : at.x, at.y};
    }
    return *this;
}

// Leaves three vertices to each triangle, in index order; `Smooth` relies on that.
Shape& Shape::Flat() {
    SeparateTriangles();
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const Vec3 normal = Direction(AreaNormal(i));
        for (ShapeVertex& vertex : std::span(Vertices).subspan(i, 3)) vertex.Normal = normal;
    }
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    Flat();
    // Weighted by the angle at the corner, so that the way a quad was cut in two does not show.
    std::map<Cell, std::vector<std::pair<Vec3, float>>> facesAt;
    for (std::size_t i = 0; i < Vertices.size(); ++i) {
        // For i = 7 the triangle starts at 6, and the other two corners are 8 and 6.
        const std::size_t first = i - i % 3;
        const Vec3 at = Vertices[i].Position;
        const float cosine = Dot(Direction(Vertices[first + (i + 1) % 3].Position - at),
                                 Direction(Vertices[first + (i + 2) % 3].Position - at));
        facesAt[CellOf(at)].emplace_back(Vertices[i].Normal, std::acos(Clamp(cosine, -1, 1)));
    }
    // The small allowance keeps rounding from parting faces that meet at the limit. At 50 degrees
    // the limit is about 0.64, so a cube's faces, whose normals have a dot product of 0, stay
    // sharp.
    const float leastCosine = std::cos(creaseDegrees * kDegToRad) - kShortestVector;
    for (ShapeVertex& vertex : Vertices) {
        Vec3 sum;
        for (const auto& [normal, weight] : facesAt[CellOf(vertex.Position)]) {
            // `vertex.Normal` is still its own face's normal here, and the lists hold copies, so
            // the order in which vertices are overwritten does not matter.
            if (Dot(normal, vertex.Normal) >= leastCosine) sum += normal * weight;
        }
        vertex.Normal = Direction(sum);
    }
    MergeEqualVertices();
    return *this;
}

Shape& Shape::TurnInsideOut() {
    for (ShapeVertex& vertex : Vertices) vertex.Normal = -vertex.Normal;
    ReverseWinding();
    return *this;
}

Shape& Shape::TwoSided() { return Add(Shape(*this).TurnInsideOut()); }

Shape& Shape::Cut(const std::function<bool(const ShapeVertex&)>& unwanted) {
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        if (!unwanted(MeanOfTriangle(i))) kept.insert(kept.end(), {Indices[i], Indices[i + 1], Indices[i + 2]});
    }
    Indices = std::move(kept);
    // Rebuilds the vertex list from the indices, which also drops the vertices that only removed
    // triangles used.
    MergeEqualVertices();
    return *this;
}

Shape& Shape::Coarsen(float cell) {
    /// A gathered normal shorter than this stood for faces that point apart, as on a thin plate.
    constexpr float kShortestNormal = 0.3f;
    const auto keyOf = [cell](const ShapeVertex& vertex) {
        const Vec4& weights = vertex.Skin.Weights;
        const int strongest = static_cast<int>(std::max_element(&weights.x, &weights.x + 4) - &weights.x);
        // Rounds down, not towards zero, or the cubes on both sides of 0 would become one: with a
        // cell of 0.5, 0.2 falls in cube 0 and -0.2 in cube -1.
        const glm::ivec3 cube(glm::floor(vertex.Position / cell));
        return std::tuple(cube.x, cube.y, cube.z, vertex.Skin.Bones[static_cast<std::size_t>(strongest)]);
    };
    std::map<decltype(keyOf(ShapeVertex{})), std::uint32_t> clusters;
    std::vector<std::uint32_t> clusterOf;
    std::vector<ShapeVertex> gathered;
    std::vector<Vec3> firstNormals;
    std::vector<int> counts;
    for (const ShapeVertex& vertex : Vertices) {
        const auto [place, isNew] = clusters.try_emplace(keyOf(vertex), static_cast<std::uint32_t>(gathered.size()));
        clusterOf.push_back(place->second);
        // The first vertex of a cluster also lends it its skin, which is not averaged.
        if (isNew) {
            gathered.push_back(vertex);
            firstNormals.push_back(vertex.Normal);
            counts.push_back(1);
            continue;
        }
        ShapeVertex& sum = gathered[place->second];
        sum.Position += vertex.Position;
        sum.Normal += vertex.Normal;
        sum.Uv += vertex.Uv;
        sum.Tint = sum.Tint + vertex.Tint;
        ++counts[place->second];
    }
    for (std::size_t i = 0; i < gathered.size(); ++i) {
        ShapeVertex& vertex = gathered[i];
        const float share = 1.0f / static_cast<float>(counts[i]);
        vertex.Position *= share;
        vertex.Uv *= share;
        vertex.Tint = vertex.Tint.Shaded(share);
        vertex.Tint.a *= share;
        // The mean of two normals gets shorter than 0.3 once they are about 145 degrees apart;
        // opposite ones would cancel out.
        vertex.Normal = Length(vertex.Normal) * share < kShortestNormal ? firstNormals[i] : Normalized(vertex.Normal);
    }
    // A triangle that has folded over would show its back.
    const auto isFolded = [&](std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Reads the averaged positions and normals, so it may run only after the loop above.
        const Vec3 face =
            Cross(gathered[b].Position - gathered[a].Position, gathered[c].Position - gathered[a].Position);
        return Dot(face, gathered[a].Normal + gathered[b].Normal + gathered[c].Normal) <= 0;
    };
    std::vector<std::uint32_t> kept;
    for (std::size_t i = 0; i < Indices.size(); i += 3) {
        const std::uint32_t a = clusterOf[Indices[i]], b = clusterOf[Indices[i + 1]], c = clusterOf[Indices[i + 2]];
        if (a != b && b != c && c != a && !isFolded(a, b, c)) kept.insert(kept.end(), {a, b, c});
    }
    Vertices = std::move(gathered);
    Indices = std::move(kept);
    return *this;
}

Shape& Shape::Bind(int bone) {
    for (ShapeVertex& vertex : Vertices) vertex.Skin = SkinWeights::Of(bone);
    return *this;
}

Shape& Shape::BindChain(const std::vector<ChainLink>& chain, float blend) {
    return BindEach([&](Vec3 point) {
        for (std::size_t link = 1; link < chain.size(); ++link) {
            const float past = PastJoint(chain, link, point);
            // The first joint that the point has not left behind by `blend` decides its two bones.
            // With a blend of 0.1, a point level with the joint is shared equally, and one 0.05
            // beyond it gives the second bone about 0.84.
            if (past >= blend) continue;
            const float share = SmoothStep(0, 1, InverseLerp(-blend, blend, past));
            return SkinWeights::Between(chain[link - 1].Bone, chain[link].Bone, share);
        }
        // Reached beyond the last joint, or with a single link. The chain must not be empty.
        return SkinWeights::Of(chain.back().Bone);
    });
}

Shape& Shape::BindEach(const std::function<SkinWeights(Vec3)>& weigh) {
    for (ShapeVertex& vertex : Vertices) vertex.Skin = weigh(vertex.Position);
    return *this;
}

// Only the position is averaged. The normal is the face's own; uv, tint and skin are those of the
// first corner.
ShapeVertex Shape::MeanOfTriangle(std::size_t firstIndex) const {
    ShapeVertex mean = Vertices[Indices[firstIndex]];
    mean.Position =
        (mean.Position + Vertices[Indices[firstIndex + 1]].Position + Vertices[Indices[firstIndex + 2]].Position) /
        3.0f;
    mean.Normal = Direction(AreaNormal(firstIndex));
    return mean;
}

// The length is twice the triangle's area and 0 for a collapsed one, so callers pass the result
// through `Direction`.
Vec3 Shape::AreaNormal(std::size_t firstIndex) const {
    const auto corner = [&](int i) { return Vertices[Indices[firstIndex + i]].Position; };
    return Cross(corner(1) - corner(0), corner(2) - corner(0));
}

void Shape::ReverseWinding() {
    for (std::size_t i = 0; i < Indices.size(); i += 3) std::swap(Indices[i + 1], Indices[i + 2]);
}

// Afterwards the indices run 0, 1, 2 and so on, and vertices that no triangle used are gone.
void Shape::SeparateTriangles() {
    std::vector<ShapeVertex> separate;
    separate.reserve(Indices.size());
    for (std::uint32_t& index : Indices) {
        separate.push_back(Vertices[index]);
        index = static_cast<std::uint32_t>(separate.size() - 1);
    }
    Vertices = std::move(separate);
}

// Keeps the first of each group of look-alikes within a cell, in the order the indices meet them.
// The six separate corners of a flat, evenly painted square come out as four if their uvs match.
void Shape::MergeEqualVertices() {
    std::vector<ShapeVertex> merged;
    std::map<Cell, std::vector<std::uint32_t>> mergedAt;
    for (std::uint32_t& index : Indices) {
        const ShapeVertex& vertex = Vertices[index];
        std::vector<std::uint32_t>& here = mergedAt[CellOf(vertex.Position)];
        const auto twin = std::ranges::find_if(here, [&](std::uint32_t i) { return LookAlike(merged[i], vertex); });
        if (twin != here.end()) {
            index = *twin;
            continue;
        }
        index = here.emplace_back(static_cast<std::uint32_t>(merged.size()));
        merged.push_back(vertex);
    }
    Vertices = std::move(merged);
}

}  // namespace Content
