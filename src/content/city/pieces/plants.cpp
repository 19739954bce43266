/*
 * Plants trees, bushes, rocks, hedges and flower beds. Trees are modelled once for each kind as a
 * set of shapes of falling detail, kept in a static table, and AddTree only varies size, turn and
 * shade by the spot before handing them to Site::Tree. The bush is also modelled once and then
 * copied, while rocks, hedges and beds are built anew on each call. Crowns get their colours from
 * Sunlit, which has to run before a trunk is added.
 */
#include "content/city/pieces/plants.h"

#include "content/city/pieces/walls.h"

namespace Content {
namespace {

using namespace Palette;

/// One shape for each level of detail.
using Levels = std::array<Shape, kDetailCount>;

/// Cool and dark below, warm and light on top.
Shape Sunlit(Shape crown, Color color) {
    // The gradient spans the height of whatever is passed in. With a trunk included it would
    // stretch down to the ground and paint over the bark.
    const Bounds bounds = crown.Extent();
    return crown.PaintVertices([&](const ShapeVertex& vertex) {
        return Lerp(Lerp(color, Pine, 0.25f).Shaded(0.85f), Lerp(color, Yellow, 0.14f).Shaded(1.1f),
                    InverseLerp(bounds.Min.y, bounds.Max.y, vertex.Position.y));
    });
}

// The profile does not close at the axis, so the height has to reach into the crown to hide the
// open top.
Shape Trunk(float height, int sides) { return Lathe({{0.26f, 0}, {0.15f, height}}, Bark, sides); }

Levels Broadleaf(Color color) {
    Shape crown = Lump({2.1f, 1.8f, 2.1f}, color, 1).Move({0, 5.1f, 0});
    crown.Add(Lump({1.6f, 1.3f, 1.6f}, color, 2).Move({1.2f, 4, 0.5f}))
        .Add(Lump({1.6f, 1.3f, 1.6f}, color, 3).Move({-1, 4.2f, -0.8f}));
    crown.Add(Lump({1.3f, 1.1f, 1.3f}, color, 4).Move({-0.5f, 3.9f, 1.3f}));
    // From four lumps with a branch, to one lump, to a five-sided spindle without a trunk. All
    // three are laid out to top at about 6.9, so the tree keeps its height when the level changes.
    return {Sunlit(crown, color).Add(Trunk(3.8f, 5)).Add(Strut({0, 2.2f, 0}, {1, 3.6f, 0.4f}, 0.18f, Bark)),
            Sunlit(Lump({2.6f, 2.2f, 2.6f}, color, 1).Move({0, 4.7f, 0}), color).Add(Trunk(3.2f, 3)),
            Sunlit(Lathe({{0, 1}, {2.5f, 4.4f}, {0, 6.9f}}, color, 5, 180), color)};
}

Levels Conifer() {
    const auto tiers = [](int count, int sides) {
        Shape crown;
        for (int i = 0; i < count; ++i) {
            // With 4 tiers the shares are 0, 0.25, 0.5 and 0.75, which puts the rims at 1.6, 3.1,
            // 4.6 and 6.1 and narrows them from 2.3 to about 1.1. The term 3 / count makes fewer
            // tiers taller, so 2 tiers still reach 9.1 against 9.85 for 4.
            const float share = static_cast<float>(i) / count, y = 1.6f + share * 6;
            crown.Add(Lathe({{0, y + 0.3f}, {2.3f * (1 - share * 0.7f), y}, {0, y + 3 + 3.0f / count}}, Pine, sides)
                          .Turn(0, i * 25.0f, 0));
        }
        return Sunlit(crown.Flat(), Pine.Shaded(1.1f));
    };
    return {tiers(4, 7).Add(Trunk(2, 5)), tiers(2, 5).Add(Trunk(2, 3)),
            Sunlit(Lathe({{2.3f, 0.8f}, {0, 9.4f}}, Pine, 5), Pine)};
}

Levels Cypress() {
    const auto flame = [](std::vector<Vec2> profile, int sides) {
        return Sunlit(Lathe(profile, Pine, sides).Flat(), Lerp(Pine, Leaf, 0.4f));
    };
    // Each level ends at 7.2. Only the first has a trunk; the others reach down to the ground or
    // nearly so.
    return {flame({{0, 0.6f}, {0.9f, 1.5f}, {1.05f, 3}, {0.65f, 5.2f}, {0, 7.2f}}, 6).Add(Trunk(1, 4)),
            flame({{0, 0}, {1.1f, 2.4f}, {0, 7.2f}}, 5), flame({{1.1f, 0.3f}, {0, 7.2f}}, 4)};
}

/// Arches out along +z from the origin, folded along its rib.
Shape Frond(int steps, float droop) {
    // A parabola that ends at 2.2 - droop: a droop of 2.3 brings the tip to -0.1, and 3.6 to -1.4.
    const auto rib = [&](int step) {
        const float t = static_cast<float>(step) / steps;
        return Vec3{0, 2.2f * t - droop * t * t, 3.3f * t};
    };
    // The sine brings the width to nothing at both ends, so the edge meets the rib at the stem and
    // at the tip.
    const auto edge = [&](int step) { return rib(step) + Vec3{0.62f, -0.22f, 0} * std::sin(kPi * step / steps); };
    Shape half;
    for (int i = 0; i < steps; ++i) {
        // The two conditions leave out the triangles that would collapse where edge and rib meet;
        // 3 steps give 4 triangles for each half. The colour is left empty because Palm paints the
        // finished crown with Sunlit.
        if (i > 0) half.Triangle(rib(i), rib(i + 1), edge(i), {});
        if (i + 1 < steps) half.Triangle(edge(i), rib(i + 1), edge(i + 1), {});
    }
    return Shape().AddPair(half).TwoSided();
}

Levels Palm() {
    constexpr Vec3 kTop{0.9f, 7.6f, 0};
    const auto crown = [&](int fronds, int steps) {
        Shape shape;
        // Every other frond droops further, which gives the crown an upper and a lower layer.
        for (int i = 0; i < fronds; ++i) shape.Add(Frond(steps, i % 2 ? 3.6f : 2.3f), kTop, Yaw(360.0f * i / fronds));
        return Sunlit(shape, Leaf);
    };
    const Shape stem =
        Tube({{kZero, 0.3f}, {{0.15f, 2.6f, 0}, 0.2f}, {{0.5f, 5.4f, 0}, 0.17f}, {kTop, 0.15f}}, Wood, 5);
    const Shape stick = Strut(kZero, kTop, 0.4f, Wood);
    return {crown(8, 3).Add(stem), crown(6, 2).Add(stick),
            Sunlit(Lathe({{2.6f, -0.6f}, {0, 0.7f}}, Leaf, 5).Move(kTop), Leaf).Add(stick)};
}

}  // namespace

void AddTree(const Site& site, Tree kind, float scale) {
    // Built on the first call and shared from then on. The entries must keep the order of the Tree
    // enum, which indexes both this table and kCrowns.
    static const Levels kTrees[] = {
        Broadleaf(Leaf), Broadleaf(Palette::Blossom), Broadleaf(Lerp(Amber, Lime, 0.35f)), Conifer(), Cypress(),
        Palm()};
    // One generator serves size, turn and shade in that order, so adding or moving a draw changes
    // the look of the trees.
    Random random = site.Chance();
    scale *= random.Range(0.85f, 1.15f);
    const Site turned = site.At(kZero, random.Range(0.0f, 360.0f));
    const float shade = random.Range(0.9f, 1.08f);
    site.Upright().Block(Centred(0.45f * scale, 0.45f * scale), 0, 3.5f * scale);
    // The leaves stop a flyer or a climber, who would hide in them; the camera fades the tree that stands in its way.
    struct Crown {
        float Width, Bottom, Top;
    };
    // Narrower than the leaves themselves: a Round crown is blocked 3.6 wide, though its one-lump
    // level is about 5.2 across.
    constexpr Crown kCrowns[] = {{3.6f, 3.2f, 6.6f}, {3.6f, 3.2f, 6.6f}, {3.6f, 3.2f, 6.6f},
                                 {3, 2.2f, 9},       {1.6f, 1, 6.8f},    {4, 6.2f, 9.4f}};
    const Crown& crown = kCrowns[static_cast<int>(kind)];
    // Never so low that a walker under it would brush it.
    constexpr float kHeadroom = 2.2f;
    // At a final scale of 0.4 a Round crown would span 1.28 to 2.64; the limits lift that to 2.2
    // and 3.2. The extra 1 keeps the top above the bottom.
    turned.Tree(kTrees[static_cast<int>(kind)], scale, shade, Centred(crown.Width * scale, crown.Width * scale),
                std::max(crown.Bottom * scale, kHeadroom), std::max(crown.Top * scale, kHeadroom + 1));
}

void AddBush(const Site& site, float radius) {
    static const Shape bush = [] {
        Shape clumps = Lump({0.72f, 0.7f, 0.72f}, Leaf, 5, 0, 0.08f).Move({0, 0.42f, 0});
        clumps.Add(Lump(Vec3{0.52f}, Leaf, 6, 0, 0.08f).Move({0.6f, 0.2f, 0.15f}))
            .Add(Lump(Vec3{0.46f}, Leaf, 7, 0, 0.08f).Move({-0.45f, 0.18f, -0.45f}));
        // Faces under the ground are dropped before colouring, so the gradient starts at the
        // visible foot.
        return Sunlit(clumps.Cut([](const ShapeVertex& face) { return face.Position.y < 0; }), Leaf);
    }();
    // Scale and Turn change the shape they are called on, so each bush works on a copy of the
    // shared one.
    site.Add(Shape(bush).Scale(radius).Turn(Yaw(site.Chance().Range(0.0f, 360.0f))), Seen::Near);
}

void AddRock(const Site& site, float radius) {
    constexpr float kLeastLandmark = 3;
    Random random = site.Chance();
    // The three radii vary separately, with the height kept lower: a radius of 3 gives 1.8 to 2.85
    // upwards. The lump stays centred on the site, so its lower half is sunk in the ground.
    const Vec3 radii = radius * Vec3{random.Range(0.9f, 1.3f), random.Range(0.6f, 0.95f), random.Range(0.9f, 1.3f)};
    site.AddSolid(Lump(radii, Rock.Shaded(random.Range(0.95f, 1.15f)), random.Range(0, 99), 0, 0.2f).ShadeFoot(0.6f),
                  radius >= kLeastLandmark ? Seen::Always : Seen::Nearby);
}

void AddHedge(const Site& site, Rect plan, float height) {
    // The sides swell by 0.05 up to 80% of the height and then draw in by 0.15 on each side, so
    // the plan has to be wider than 0.3 both ways. The Middle slab and the block use the plain
    // plan.
    Shape hedge =
        Loft({Ring::AtY(0, Corners(plan), Leaf), Ring::AtY(height * 0.8f, Corners(plan.Expanded(0.05f)), Leaf),
              Ring::AtY(height, Corners(plan.Expanded(-0.15f)), Leaf)},
             0);
    site.Add(hedge.ShadeFoot(0.6f), Seen::Near, Surface::Grain);
    site.Add(Slab(plan, 0, height, Leaf).ShadeFoot(0.6f), Seen::Middle);
    site.Block(plan, 0, height);
}

void AddFlowerBed(const Site& site, float radius, Color bloom) {
    site.Add(Lathe({{radius, 0}, {radius, 0.18f}, {radius - 0.25f, 0.18f}}, Cream, 8).Flat(), Seen::Near);
    site.Add(Lathe({{radius - 0.2f, 0.1f}, {0, 0.4f}}, Leaf.Shaded(0.85f), 8), Seen::Nearby);
    Shape flower = Lathe({{0.15f, 0}, {0, 0.04f}}, bloom, 5);
    // Painting comes before the tilt, because the test for the centre relies on the petals' rim
    // lying at y = 0.
    flower.PaintVertices([&](const ShapeVertex& v) { return v.Position.y > 0 ? Cream : bloom; }).Turn(22, 0, 0);
    Shape flowers;
    // Grows with the radius and not with the area, so larger beds are sparser: 15 flowers at
    // radius 1, 30 at radius 2.
    const int count = RoundToInt(radius * 15);
    for (int i = 0; i < count; ++i) {
        // A sunflower's spiral spreads them evenly.
        constexpr float kGoldenAngle = 137.5f;
        // The square root gives equal areas equal numbers of flowers; without it they would crowd
        // the middle. Of 15, the first sits at 0.18 of the way out and the last at 0.98.
        const float out = std::sqrt((i + 0.5f) / count);
        // Flowers stand at 0.48 in the middle and 0.24 at the edge, following the mound of leaves
        // beneath them.
        flowers.Add(flower, Yaw(i * kGoldenAngle) * Vec3{0, Lerp(0.48f, 0.24f, out), out * (radius - 0.45f)},
                    Yaw(i * kGoldenAngle));
    }
    site.Add(flowers, Seen::Near);
}

}  // namespace Content
