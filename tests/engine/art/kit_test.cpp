/*
 * Checks the modelling kit by measuring what it builds. Signed volume and the agreement of normals
 * with faces show whether a solid is closed and the right way out; other tests count vertices and
 * triangles, read bone weights along an arm, and sample painted pixels.
 */
#include <gtest/gtest.h>

#include "content/art/kit/painting.h"
#include "content/art/kit/solids.h"

namespace Content {
namespace {

/// Negative when the shape is inside out; it depends on the place when the shape has a hole.
float VolumeOf(const Shape& shape) {
    // Sums the signed tetrahedra between the origin and each triangle. On a closed surface the
    // parts outside the solid cancel, so the origin may lie anywhere.
    float volume = 0;
    for (std::size_t i = 0; i < shape.Indices.size(); i += 3) {
        const auto corner = [&](int n) { return shape.Vertices[shape.Indices[i + n]].Position; };
        volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

bool NormalsFollowFaces(const Shape& shape) {
    Shape facets = shape;
    // Flat is expected to give each index its own vertex, in index order, with the normal of its
    // triangle; that is why facets is read with i directly.
    facets.Flat();
    for (std::size_t i = 0; i < shape.Indices.size(); ++i) {
        // Allows about 72 degrees between a smoothed normal and its face. The negated comparison
        // also rejects a NaN normal.
        if (!(Dot(shape.Vertices[shape.Indices[i]].Normal, facets.Vertices[i].Normal) > 0.3f)) return false;
    }
    return true;
}

TEST(Kit, SolidsAreClosedAndFaceOutwards) {
    const Outline ell{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    const Outline backwards(ell.rbegin(), ell.rend());
    // Volumes come from geometry: the ell covers 3, so 2 deep gives 6, and the torus has 2 * pi^2
    // * 2 * 0.5^2 = 9.87. In the mirrored pair, a copy left inside out would cancel the other box
    // and give 0 instead of 2.
    const struct {
        const char* Name;
        Shape Solid;
        float Volume;
    } cases[] = {
        {"box", Box({1, 2, 3}, {}), 6},
        {"bevelled box", BevelledBox({1, 2, 3}, 0.1f, {}), 5.9f},
        {"ridge", TaperedBox({2, 3}, {0, 3}, 1, {}), 3},
        {"pyramid", TaperedBox({3, 3}, {}, 1, {}), 3},
        {"upright beam", Beam(kZero, {0, 4, 0}, {1, 0.5f}, {}), 2},
        {"cylinder", Cylinder(1, 2, {}, 32), kTau},
        {"ball", Ball(1, {}, 32), 4.19f},
        {"torus", Torus(2, 1, {}, 32, 24), 9.87f},
        {"lump", Lump(kOne, {}, 1, 2, 0.02f), 4.1f},
        {"limb pointing down", Limb(kUp, kDown, 1, 1, {}, 32), 9.8f},
        {"bent tube", Tube({{kZero, 0.5f}, {{0, 4, 0}, 0.5f}, {{1, 8, 0}, 0.5f}}, {}, 24), 6.3f},
        {"concave extrusion", Extrusion(ell, 2, {}), 6},
        {"clockwise bevelled extrusion", SideExtrusion(backwards, 2, {}, 0.05f), 6},
        {"prism", Prism(ell, 0, 1, {}), 3},
        {"mirrored pair", Shape().AddPair(Box(kOne, {}).Move(kRight)), 2},
    };
    for (auto [name, solid, volume] : cases) {
        SCOPED_TRACE(name);
        // Moved off the origin because a hole shows up only as a volume that changes with the
        // place.
        EXPECT_NEAR(VolumeOf(solid.Move({3, 5, 7})), volume, volume * 0.04f);
        EXPECT_TRUE(NormalsFollowFaces(solid));
    }
}

TEST(Kit, SmoothingKeepsSharpEdgesAndSharesVertices) {
    // Each of the 12 corners at both ends needs two vertices, one with the side's normal and one
    // with the cap's: 2 * 2 * 12.
    EXPECT_EQ(Prism(Ellipse({1, 1}, 12), 0, 1, {}).Smooth().Vertices.size(), 4 * 12u);
}

TEST(Kit, AChainBlendsOnlyNearItsJoints) {
    Shape arm = Tube({{{0, 0, 0}, 0.1f}, {{0, -1, 0}, 0.1f}, {{0, -2, 0}, 0.1f}}, {});
    arm.BindChain({{4, kZero}, {5, kDown}}, 0.2f);
    // Binds by position, so a field added to ShapeVertex must be added here too.
    for (const auto& [position, normal, uv, tint, skin] : arm.Vertices) {
        // The forearm's bone may sit in either slot. Its share should be 0 at the shoulder, 0.5 on
        // the joint at y = -1 and 1 at the end.
        const float forearm = (skin.Bones[0] == 5) * skin.Weights[0] + (skin.Bones[1] == 5) * skin.Weights[1];
        EXPECT_NEAR(forearm, -position.y / 2, 1e-3f);
    }
}

TEST(Kit, ACoarseCopyKeepsItsVolumeAndBendsAtTheSameJoints) {
    Shape arm = Tube({{{0, 0, 0}, 0.1f}, {{0, -0.1f, 0}, 0.1f}, {{0, -0.2f, 0}, 0.1f}, {{0, -0.3f, 0}, 0.1f}}, {});
    arm.Add(Ball(0.1f, Colors::White, 24).Move({0, -0.3f, 0})).Smooth();
    // The joint lies midway between the rings at -0.1 and -0.2, far outside the 0.01 blend, so
    // each ring belongs to one bone.
    arm.BindChain({{4, kZero}, {5, {0, -0.15f, 0}}}, 0.01f);
    Shape coarse = arm;
    coarse.Coarsen(0.03f);

    EXPECT_LT(coarse.TriangleCount(), arm.TriangleCount() * 6 / 10);
    EXPECT_NEAR(VolumeOf(coarse), VolumeOf(arm), 0.1f * VolumeOf(arm));
    // Each corner follows the same bone as the corners that it was gathered from.
    for (const ShapeVertex& vertex : coarse.Vertices) {
        const bool onForearm = vertex.Skin.Bones[0] == 5 && vertex.Skin.Weights[0] > 0.5f;
        EXPECT_EQ(onForearm, vertex.Position.y < -0.15f) << vertex.Position.y;
    }
}

TEST(Kit, PaintIsAntialiasedAndClipped) {
    Painting picture(8, 8, Colors::Black);
    // The rectangle ends at x = -5 + 7.5 = 2.5 and so half covers column 2. The disc's centre is
    // the picture's far corner, and pixel (7, 7) lies wholly within its radius.
    picture.Fill({-5, -5, 7.5f, 20}, Colors::White).Disc({8, 8}, 2, Colors::Red);
    EXPECT_EQ(picture.At(1, 3).g, 1);
    EXPECT_NEAR(picture.At(2, 3).g, 0.5f, 0.01f);
    EXPECT_EQ(picture.At(3, 3), Colors::Black);
    EXPECT_EQ(picture.At(7, 7), Colors::Red);
}

}  // namespace
}  // namespace Content
