/*
 * Closes the tops of buildings and sets equipment on them. The roof functions take y = 0 as the
 * top of the walls; the pitched ones share the eaves and fascia sizes and block a plainer volume
 * without the overhang. AddRoofGear furnishes a flat roof by drawing from the small helpers at the
 * top and placing them near its corners. Every choice it makes comes from the site's own Chance.
 */
#include "content/city/pieces/roofs.h"

namespace Content {
namespace {

using namespace Palette;

// How far pitched roofs reach out past the walls at the eaves.
constexpr float kEaves = 0.45f;
// Height of the board along the eaves; a gable's tiles also lie this much above the line of its
// walls.
constexpr float kFascia = 0.22f;

// Meant for Cut, to drop bottoms that rest on something. The strict limit spares undersides that
// merely slope.
bool LooksDown(const ShapeVertex& face) { return face.Normal.y < -0.99f; }

void AddStairHead(const Site& site) {
    const Rect plan = Centred(3.2f, 3.6f);
    site.Add(Slab(plan, 0, 2.6f, Stone).ShadeFoot(0.8f));
    site.Add(Slab(plan.Expanded(0.2f), 2.6f, 2.8f, Slate), Seen::Nearby);
    site.At(0, plan.y).Add(Panel({-0.5f, 0, 1, 2.1f}, Teal.Shaded(0.8f)), Seen::Near);
    site.Block(plan, 0, 2.8f);
}

void AddCooler(const Site& site) {
    const Rect plan = Centred(3, 1.7f);
    site.Add(Slab(plan, 0, 1.2f, Chrome).ShadeFoot(0.7f), Seen::Nearby);
    // Raised by kProud so that the fan discs do not coincide with the top of the casing.
    for (const float x : {-0.75f, 0.75f})
        site.Add(Floor(Ellipse({0.6f, 0.6f}, 8, {x, 0}), 1.2f + kProud, Gunmetal), Seen::Near);
    site.At(0, plan.y).Add(Panel({-1.2f, 0.3f, 2.4f, 0.6f}, Slate), Seen::Near, Surface::Corrugated);
    site.Block(plan, 0, 1.2f);
}

void AddSolarPanels(const Site& site) {
    for (const float z : {-1.1f, 1.1f}) {
        // The top has no depth and is shifted back by 0.8, half the depth of the base, which makes
        // a wedge with an upright back. The slope has a normal y of about 0.92 and is painted as
        // the panel; the other sides stay Steel.
        Shape wedge = TaperedBox({4, 1.6f}, {4, 0}, 0.7f, Chrome, {0, 0.8f}).Cut(LooksDown).Move({0, 0, z});
        site.Add(wedge.PaintFaces([](const ShapeVertex& v) { return v.Normal.y > 0.5f ? Navy.Shaded(1.3f) : Steel; }),
                 Seen::Nearby, Surface::Paving);
    }
}

void AddSkylight(const Site& site) {
    site.Add(Slab(Centred(3.6f, 2.6f), 0, 0.3f, White), Seen::Near);
    // The glass starts at 0.25, inside the frame that ends at 0.3, so its foot is hidden.
    site.AddGlow(TaperedBox({3.2f, 2.2f}, {1.6f, 0}, 0.7f, TealGlass).Cut(LooksDown).Move({0, 0.25f, 0}), Neon::Warm,
                 Seen::Nearby);
}

void AddRoofGarden(const Site& site) {
    site.Add(Patch(Centred(5, 5), Wood, 2), Seen::Nearby, Surface::Planks);
    site.Add(Slab({-2.5f, 1.7f, 5, 0.8f}, 0, 0.7f, Leaf).ShadeFoot(0.6f), Seen::Nearby);
    // A single skin, so it must be two-sided to be seen from below.
    site.Add(Lathe({{1.4f, 1.9f}, {0, 2.5f}}, Coral, 6).Flat().TwoSided(), Seen::Nearby);
    site.Add(Strut(kZero, {0, 2.4f, 0}, 0.08f, White), Seen::Near);
}

}  // namespace

void AddFlatRoof(const Site& roof, const Outline& plan, Color trim, Color deck) {
    constexpr float kRim = 0.3f, kOut = 0.35f;
    // A negative inset grows the plan, so the rim is 0.65 wide in all. The plan must be wider than
    // twice kRim.
    const Outline outer = Inset(plan, -kOut), inner = Inset(plan, kRim);
    roof.Add(Floor(plan, 0, deck), Seen::Always, Surface::Grain);
    // The rings leave the wall at -0.55, lean out to the cornice, rise to the rim, cross it and
    // drop to the deck at 0. The ends stay open because the deck is a separate floor.
    roof.Add(Loft({Ring::AtY(-0.55f, plan, trim.Shaded(0.85f)), Ring::AtY(-0.15f, outer, trim),
                   Ring::AtY(kRim, outer, trim), Ring::AtY(kRim, inner, trim.Shaded(0.8f)), Ring::AtY(0, inner, trim)},
                  0, Ends::Open),
             Seen::Nearby);
}

void AddGableRoof(const Site& roof, Vec2 size, float rise, Color wall, Color tiles) {
    // drop carries the slope on below the wall top. With size.y 8 and a rise of 2 it is 0.45 * 2 /
    // 4 = 0.225, which puts the eaves at about -0.005. size.y must not be zero.
    const float x = size.x / 2, z = size.y / 2, out = x + kEaves * 0.6f, drop = kEaves * rise / z;
    const Vec3 eaveLeft{-out, kFascia - drop, -z - kEaves}, eaveRight{out, eaveLeft.y, eaveLeft.z};
    const Vec3 ridgeLeft{-out, rise + kFascia, 0}, ridgeRight{out, ridgeLeft.y, 0}, down{0, -kFascia, 0};
    // One pass makes the slope towards -z and the gable at +x; the half turn yields the other two.
    for (const float turn : {0, 180}) {
        const Site side = roof.At(kZero, turn);
        side.Add(Shape().Quad(eaveLeft, ridgeLeft, ridgeRight, eaveRight, tiles).ShadeFoot(0.88f), Seen::Always,
                 Surface::RoofTiles);
        side.Add(Shape().Triangle({x, 0, -z}, {x, rise + kFascia, 0}, {x, 0, z}, wall));
        Shape trim;
        trim.Quad(eaveLeft + down, eaveLeft, eaveRight, eaveRight + down, Cream);
        trim.AddPair(Shape().Quad(eaveRight + down, eaveRight, ridgeRight, ridgeRight + down, Cream));
        side.Add(trim.Quad(eaveRight + down, ridgeRight + down, ridgeLeft + down, eaveLeft + down, Cream),
                 Seen::Nearby);
        side.At(x, 0, -90).Add(Extrusion(Ellipse({0.45f, 0.45f}, 6, {0, rise * 0.38f}), 0.1f, DarkGlass), Seen::Near);
    }
    // Spans the walls only, so the overhanging eaves do not block.
    roof.Block(TaperedBox(size, {size.x, 0}, rise + kFascia, {}).Cut(LooksDown));
}

void AddHipRoof(const Site& roof, Vec2 size, float rise, float run, Color tiles) {
    // The run is limited by the shorter side. A 10 x 6 roof with run 2 keeps a flat top of 6 x 2;
    // run 3 or more leaves a ridge of 4 x 0, and the floor below is skipped.
    const Vec2 top = size - std::min({2 * run, size.x, size.y});
    const Outline eaves = Corners(Centred(size.x, size.y).Expanded(kEaves));
    Shape slopes = TaperedBox(size + 2 * kEaves, top, rise, tiles).Cut(LooksDown).ShadeFoot(0.88f);
    // The flat top is cut from a copy of the slopes because it gets its own colour and surface.
    roof.Add(Shape(slopes).Cut([](const ShapeVertex& v) { return v.Normal.y > 0.99f; }), Seen::Always,
             Surface::RoofTiles);
    if (top.x * top.y > 0)
        roof.Add(Floor(Corners(Centred(top.x, top.y)), rise, Lerp(tiles, Steel, 0.6f)), Seen::Always, Surface::Grain);
    // Floor faces up, so it is turned inside out to close the eaves from below.
    roof.Add(Sides(eaves, -kFascia, 0, Cream).Add(Floor(eaves, -kFascia, Cream).TurnInsideOut()), Seen::Nearby);
    roof.Block(TaperedBox(size, top, rise, {}).Cut(LooksDown));
}

void AddVaultedRoof(const Site& roof, Vec2 size, float rise, Color ends, Color sheets) {
    constexpr int kSteps = 8;
    Outline arch;
    // Nine points from +x over the top to -x; point 4 is the crest at (0, rise). The flat closing
    // face between the ends is what LooksDown then cuts away.
    for (int i = 0; i <= kSteps; ++i)
        arch.emplace_back(std::cos(kPi * i / kSteps) * size.x / 2, std::sin(kPi * i / kSteps) * rise);
    Shape vault = Extrusion(arch, size.y, sheets).Cut(LooksDown);
    vault.PaintFaces([&](const ShapeVertex& v) { return std::abs(v.Normal.z) > 0.9f ? ends : sheets; });
    roof.AddSolid(vault, Seen::Always, Surface::Corrugated);
}

void AddRoofGear(const Site& roof, Vec2 size) {
    // AddCooler is listed twice to double its chance, to 2 in 6.
    constexpr void (*kGear[])(const Site&) = {AddCooler,   AddCooler,     AddSolarPanels,
                                              AddSkylight, AddRoofGarden, [](const Site& site) { AddWaterTank(site); }};
    constexpr float kLeastSide = 11;
    Random random = roof.Chance();
    if (std::min(size.x, size.y) < kLeastSide) return AddCooler(roof);
    // The spots lie 23% of each side from the centre, about 2.5 m on the smallest roof that gets
    // this far.
    const Outline spots = Corners(Centred(size.x * 0.46f, size.y * 0.46f));
    const int first = random.Range(0, 4);
    AddStairHead(roof.At(FromXZ(spots[first]), first * 90.0f + 180));
    // Step 2 is the corner opposite the stair head and 1 or 3 is one of its neighbours, so one
    // corner stays empty. The remainder wraps round: from corner 3, step 2 leads to corner 1.
    for (const int step : {2, random.Chance(0.5f) ? 1 : 3})
        random.Pick(kGear)(roof.At(FromXZ(spots[(first + step) % 4])));
}

void AddChimney(const Site& site, float height) {
    site.Add(Slab(Centred(0.8f, 0.8f), 0, height, Brick), Seen::Nearby, Surface::Bricks);
    site.Add(Slab(Centred(1.05f, 1.05f), height, height + 0.2f, Stone), Seen::Near);
}

void AddWaterTank(const Site& site, float scale) {
    Shape tank = Lathe({{0, 1.6f}, {1.4f, 1.6f}, {1.3f, 4}}, Wood, 8).ShadeFoot(0.7f);
    tank.Add(Lathe({{1.55f, 3.95f}, {0, 4.9f}}, Slate, 8).Flat());
    for (const Vec2& foot : Corners(Centred(1.9f, 1.9f)))
        tank.Add(Strut(FromXZ(foot * 1.2f), FromXZ(foot * 0.9f, 1.6f), 0.18f, Gunmetal));
    site.Add(tank.Scale(scale), scale > 1 ? Seen::Always : Seen::Nearby);
    // Above scale 1 the block starts at the tank's floor and leaves the space between the legs
    // open: scale 2 blocks 3.2 to 8.6. Smaller tanks block from the ground.
    site.Block(Centred(2.3f * scale, 2.3f * scale), scale > 1 ? 1.6f * scale : 0, 4.3f * scale);
}

void AddMast(const Site& site, float height) {
    // The lower radii grow with the height but the tip stays at 0.08: a 20 m mast measures 0.7,
    // 0.32 and 0.08. Below 5 m the middle would be thinner than the tip.
    site.Add(Lathe({{height * 0.035f, 0}, {height * 0.016f, height * 0.35f}, {0.08f, height}}, Chrome, 4).Flat());
    site.AddGlow(Ball(0.4f, Red, 4).Move({0, height, 0}), Neon::Red);
}

void AddBillboard(const Site& site) {
    constexpr Rect kFace{-4.5f, 1.8f, 9, 4.5f};
    site.Add(BoxBetween({kFace.Min() - 0.2f, 0}, {kFace.Max() + 0.2f, 0.25f}, White));
    AddPicture(site, kFace, SignKind::Poster, site.Chance().Range(0, SignCount(SignKind::Poster)), White);
    Shape stand =
        Strut({3, 0, 0.3f}, {3, 5, 0.3f}, 0.25f, Gunmetal).Add(Strut({3, 0, 2.4f}, {3, 5, 0.3f}, 0.2f, Gunmetal));
    site.Add(Shape().AddPair(stand), Seen::Nearby);
    // Only the board blocks, from 1.8 to 6.3; the space under it and the stand do not.
    site.Block({kFace.x, 0, kFace.width, 0.3f}, kFace.y, kFace.Max().y);
}

void AddHelipad(const Site& site, float radius) {
    constexpr int kSides = 16;
    site.Add(Floor(Ellipse(Vec2{radius}, kSides), kProud, Gunmetal.Shaded(1.25f)), Seen::Always, Surface::Grain);
    // Twice kProud, so that the ring lies above the pad and not in its plane.
    site.AddGlow(Lathe({{radius * 0.88f, 2 * kProud}, {radius * 0.8f, 2 * kProud}}, Amber, kSides), Neon::Amber);
    // The letter is lowered by half its height while still upright, so that it is centred once it
    // is laid flat.
    site.Add(Letters("H", radius * 0.8f, White).Move({0, -radius * 0.4f, 0}).Turn(90, 0, 0));
}

}  // namespace Content
