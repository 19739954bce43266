/*
 * Lays out a park in block coordinates: a lawn with a hole for the pond, a looping gravel walk
 * with straight paths leading in, furniture beside the walk, and trees in what room is left. The
 * pond outline and the walk are shared by several steps: they shape the ground first and later
 * keep the planting off it. World positions, such as the pond's and the metro entrance's, have to
 * be brought into the same frame as the block's own before they are compared.
 */
#include "content/city/districts/districts.h"
#include "content/city/layout/coast.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"
#include "content/city/pieces/roofs.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kPathWidth = 3.6f;
constexpr Color kGravel = Lerp(Beach, Sand, 0.6f);

void AddPond(const Site& site, const Outline& pond) {
    // Both insets are later indexed alongside the pond outline, so this relies on Inset keeping
    // the number and order of the points.
    const Outline waterline = Inset(pond, 1.2f), bed = Inset(pond, 6);
    const float surface = kPondLevel - kGroundLevel;
    Shape basin = Loft(
        {Ring::AtY(surface - kPondDepth, bed, Earth), Ring::AtY(surface, waterline, Sand), Ring::AtY(0, pond, Sand)}, 0,
        Ends::Open);
    // The loft's faces are turned to look into the hollow. The bed is added afterwards because it
    // already faces up and would otherwise be flipped as well.
    basin.TurnInsideOut().Add(Floor(bed, surface - kPondDepth, Earth));
    site.Add(basin, Seen::Always, Surface::Grain);
    site.Ground(basin);
    // The surface is split along the bed's outline only to gain vertices there. Those lie about 6
    // from the bank and become Sea, while the waterline's, at 1.2, become Shallows, so the colour
    // blends between them. A single floor would have shoreline vertices alone and be Shallows
    // throughout.
    Shape water = Floor(WithHole(waterline, bed), surface, {}).Add(Floor(bed, surface, {}));
    water.PaintVertices(
        [&](const ShapeVertex& v) { return DistanceToEdge(pond, XZ(v.Position)) < 3 ? Shallows : Sea; });
    site.Add(water, Seen::Always, Surface::Water);
    // Lily pads go at every third point, 0, 3, 6 and so on; the odd ones among these, 3, 9 and 15,
    // get a rock on the bank too.
    for (std::size_t i = 0; i < pond.size(); i += 3) {
        if (i % 2) AddRock(site.At(FromXZ(pond[i])), 1.1f);
        site.At(FromXZ(Lerp(waterline[i], bed[i], 0.6f), surface))
            .Add(Floor(Ellipse({0.8f, 0.7f}, 6), kProud, Leaf).Add(Lump(Vec3{0.2f}, Blossom, 1)), Seen::Near);
    }
}

void AddBandstand(const Site& site) {
    const Outline plan = Ellipse({5, 5}, 8);
    site.AddSolid(Prism(plan, 0, 0.6f, Cream));
    for (const Vec2& post : Inset(plan, 0.4f))
        site.Add(Strut(FromXZ(post), FromXZ(post, 4.2f), 0.3f, White), Seen::Nearby);
    site.AddSolid(Lathe({{0, 4.2f}, {5.8f, 4.1f}, {2.6f, 5.6f}, {0.8f, 7}, {0, 8.6f}}, Teal, 8).Flat());
    site.AddGlow(Sides(Inset(plan, -0.1f), 3.8f, 4.1f, White).TwoSided(), Neon::Warm, Seen::Nearby);
    site.Light(kZero, 14, LampLight);
}

void AddPlayground(const Site& site) {
    site.Add(Floor(Ellipse({8, 6.5f}, 12), kProud, Beach), Seen::Always, Surface::Grain);
    Shape swing = Strut({2, 0, -1.1f}, {2, 2.8f, 0}, 0.16f, Red).Add(Strut({2, 0, 1.1f}, {2, 2.8f, 0}, 0.16f, Red));
    // Half the crossbar, one seat and its chains are modelled on the positive x side; AddPair then
    // supplies the other half.
    swing.Add(Strut({0, 2.8f, 0}, {2, 2.8f, 0}, 0.16f, Amber))
        .Add(Box({0.7f, 0.08f, 0.3f}, Blue).Move({0.9f, 0.6f, 0}));
    for (const float x : {0.6f, 1.2f}) swing.Add(Strut({x, 0.6f, 0}, {x, 2.8f, 0}, 0.04f, Gunmetal));
    site.At(-3.5f, 0).Add(Shape().AddPair(swing), Seen::Nearby);
    const Site slide = site.At(3.5f, 1.5f);
    slide.AddSolid(Slab(Centred(1.8f, 1.8f), 0, 1.4f, Blue), Seen::Nearby, Surface::Planks);
    // The wedge's base is 3 deep and its top edge is shifted 1.5 to the back. Moved by -2.4, that
    // edge lands at -0.9, flush with the platform's side at the same height of 1.4.
    slide.AddSolid(TaperedBox({1, 3}, {1, 0}, 1.4f, Amber, {0, 1.5f}).Move({0, 0, -2.4f}), Seen::Nearby);
    slide.Add(Lattice(1.7f, 1.7f, 3.6f, 0.12f, White).Add(TaperedBox({2.4f, 2.4f}, {}, 1.1f, Red).Move({0, 3.6f, 0})),
              Seen::Nearby);
}

}  // namespace

void AddPark(const Site& block, Vec2 size) {
    // PondOutline is in world coordinates; the subtraction makes it local to the block, like
    // everything else here.
    const Vec2 centre = XZ(block.ToWorld(kZero));
    Outline pond = PondOutline();
    for (Vec2& point : pond) point -= centre;
    // The lawn and the pond's basin are both registered as ground, so the hole must follow the
    // same outline as the basin's rim.
    const Shape lawn = Floor(WithHole(Corners(Centred(size.x, size.y)), pond), 0, Grass);
    // The lawn is seen from all round, so it belongs to no one tile.
    const Site whole = block.Everywhere();
    whole.Add(lawn, Seen::Always, Surface::Grain);
    whole.Ground(lawn);
    AddPond(whole, pond);

    const Outline walk =
        SmoothLoop({{-48, -4}, {-34, -36}, {0, -42}, {36, -38}, {50, 0}, {32, 36}, {0, 40}, {-32, 38}}, 4);
    whole.Add(Floor(WithHole(Inset(walk, -kPathWidth / 2), Inset(walk, kPathWidth / 2)), kProud, kGravel), Seen::Always,
              Surface::Grain);
    for (const Rect path : {Rect{-4, -size.y / 2, 8, 44},
                            {-4, 28, 8, size.y / 2 - 28},
                            {-size.x / 2, -6, 18, 4},
                            {size.x / 2 - 16, -2, 16, 4}}) {
        whole.Add(Patch(path, kGravel), Seen::Always, Surface::Grain);
    }
    // Counts skipped stops too, so leaving some out doesn't shift the pattern of those that
    // follow.
    int stop = 0;
    ForEachWall(block, Inset(walk, -kPathWidth / 2 - 0.6f), [&](const Site& verge, float) {
        // Leaves the stretch around the 8 wide paths through the middle free of furniture.
        const bool isOnRun = std::abs(verge.ToWorld(kZero).x - centre.x) < 9;
        // Odd stops get a lantern, multiples of 8 a bin and the other even ones a bench: bin,
        // lantern, bench, lantern, bench and so on.
        if (!isOnRun) verge.Prop(stop % 2 ? PropKind::Lantern : stop % 8 ? PropKind::Bench : PropKind::Bin, kZero, 180);
        if (!isOnRun && stop % 4 == 2) AddFlowerBed(verge.At(0, -3.2f), 2, std::array{Pink, Yellow, Violet}[stop % 3]);
        ++stop;
    });

    const Vec2 bandstand{48, 47}, playground{-48, -48};
    AddBandstand(block.At(FromXZ(bandstand)));
    AddPlayground(block.At(FromXZ(playground)));
    constexpr float kSpacing = 10;
    Random random = block.Chance();
    for (float z = 6 - size.y / 2; z < size.y / 2 - 4; z += kSpacing) {
        for (float x = 6 - size.x / 2; x < size.x / 2 - 4; x += kSpacing) {
            // The shift is at most 3 on a grid of 10, so neighbours stay at least 4 apart. It is
            // drawn before the test below, but the draws for planting happen only on free spots,
            // so changing an exclusion also changes the plants after it.
            const Vec2 spot = Vec2{x, z} + random.InsideUnitCircle() * 3.0f;
            // The two strip tests cover the straight paths: x within 10 of the middle, and z from
            // -8 to 4 round the side paths, which span -6 to 2. The metro entrance is a world
            // position, hence the centre added back.
            const bool isTaken =
                Encloses(pond, spot) || DistanceToEdge(pond, spot) < 3 || DistanceToEdge(walk, spot) < 4.5f ||
                std::abs(spot.x) < 10 || std::abs(spot.y + 2) < 6 || Distance(spot, bandstand) < 11 ||
                Distance(spot, playground) < 11 || Distance(spot + centre, XZ(PlaceNamed("Metro Park").Position)) < 13;
            if (isTaken) continue;
            if (random.Chance(0.25f)) {
                AddBush(block.At(FromXZ(spot)), 1.5f);
            } else {
                AddTree(block.At(FromXZ(spot)),
                        random.Pick(
                            std::array{Tree::Round, Tree::Round, Tree::Round, Tree::Blossom, Tree::Golden, Tree::Pine}),
                        1.3f);
            }
        }
    }
}

}  // namespace Content
