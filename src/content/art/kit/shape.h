#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/math/math.h"

namespace Content {
using namespace Engine;

/// How much up to four bones move a vertex. The weights add up to 1.
struct SkinWeights {
    static SkinWeights Of(int bone) { return Between(bone, bone, 0); }
    /// `share` is the second bone's.
    static SkinWeights Between(int first, int second, float share);

    std::array<std::uint8_t, 4> Bones{};
    Vec4 Weights{1, 0, 0, 0};
};

struct ShapeVertex {
    Vec3 Position;
    Vec3 Normal;
    Vec2 Uv;
    Color Tint;
    SkinWeights Skin;
};

/// One bone of a chain, and the joint at which it takes over from the one before.
struct ChainLink {
    int Bone = 0;
    Vec3 Joint;
};

/// Coloured triangles on the workbench. Begin with the solids of solids.h, adjust them, add them together:
///
///     Shape buoy = Lathe({{0, 0}, {0.5f, 0.2f}, {0.1f, 1}}, Palette::Red, 10);
///     buoy.Add(Ball(0.15f, Palette::Amber).Move({0, 1.1f, 0}));
///
/// Corners run clockwise seen from outside, so Cross(b - a, c - a) points outwards.
/// Adjustments change the shape and return it; keep the result of a chain by value, not by reference.
class Shape {
public:
    std::vector<ShapeVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    bool IsEmpty() const { return Indices.empty(); }
    int TriangleCount() const { return static_cast<int>(Indices.size() / 3); }
    Bounds Extent() const;

    // Adding

    Shape& Add(const Shape& part);
    Shape& Add(const Shape& part, Vec3 position, Quat rotation = kNoRotation);
    /// The part and its mirror image across x = 0. `otherSide` names the bone that mirrors a bone.
    Shape& AddPair(const Shape& part, const std::function<int(int)>& otherSide = {});
    Shape& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    /// From the bottom left corner of `uv`, upwards and round.
    Shape& Quad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color, Rect uv = {0, 0, 1, 1});
    /// A flat, convex face.
    Shape& Face(std::span<const Vec3> corners, Color color);

    // Placing

    Shape& Move(Vec3 offset);
    Shape& Turn(Quat rotation, Vec3 pivot = kZero);
    /// Degrees, as for `Euler`.
    Shape& Turn(float pitch, float yaw, float roll) { return Turn(Euler(pitch, yaw, roll)); }
    /// Negative factors mirror it; it still faces outwards.
    Shape& Scale(Vec3 factors);
    Shape& Scale(float factor) { return Scale(Vec3{factor}); }
    Shape& Mirror() { return Scale({-1, 1, 1}); }
    /// Moves every vertex. Follow it with `Flat` or `Smooth`.
    Shape& Deform(const std::function<Vec3(Vec3)>& move);

    // Surface

    Shape& Paint(Color color);
    /// Colours blend between vertices.
    Shape& PaintVertices(const std::function<Color(const ShapeVertex&)>& paint);
    /// Colours change sharply between triangles. `paint` sees the mean of a triangle's corners.
    Shape& PaintFaces(const std::function<Color(const ShapeVertex&)>& paint);
    /// Darkens towards the lowest point, down to `factor`: the shade that a thing casts on itself.
    Shape& ShadeFoot(float factor);
    /// Lays a tiling texture along whichever axis each vertex faces.
    Shape& ProjectUv(float metresPerRepeat);
    /// Every triangle is a facet.
    Shape& Flat();
    /// Rounds over the edges where faces meet at less than this angle.
    Shape& Smooth(float creaseDegrees = 50);
    Shape& TurnInsideOut();
    /// For leaves, flags and capes.
    Shape& TwoSided();
    /// Drops the triangles for whose mean `unwanted` is true.
    Shape& Cut(const std::function<bool(const ShapeVertex&)>& unwanted);
    /// For drawing far off: gathers the corners within each cube of `cell` metres into one, and drops the triangles
    /// that vanish. Corners that follow different bones stay apart, so that the skin still bends at its joints.
    Shape& Coarsen(float cell);

    // Skinning

    /// Rigid on one bone.
    Shape& Bind(int bone);
    /// Along a limb or spine: each vertex follows the bone it lies beside, blending within `blend` metres of a joint.
    Shape& BindChain(const std::vector<ChainLink>& chain, float blend);
    Shape& BindEach(const std::function<SkinWeights(Vec3)>& weigh);

private:
    ShapeVertex MeanOfTriangle(std::size_t firstIndex) const;
    Vec3 AreaNormal(std::size_t firstIndex) const;
    void ReverseWinding();
    void SeparateTriangles();
    void MergeEqualVertices();
};

}  // namespace Content
