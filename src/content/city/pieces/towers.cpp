/*
 * Builds towers of five kinds by stacking wings. AddTower takes one Random from the site and lends
 * it to the builder for the kind, which first picks colours and then raises storeys. AddWing hands
 * back the site on top of what it built, and the next wing, crown light or mast stands on that, so
 * the calls run from the ground up.
 */
#include "content/city/pieces/buildings.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color kGlass[] = {TealGlass, SlateGlass.Shaded(1.25f), Lerp(TealGlass, Mint, 0.45f),
                            Lerp(SlateGlass, Sky, 0.55f)};
constexpr Color kStone[] = {Cream, Sand, Peach, White, Terracotta};

Outline SquarePlan(float side) { return Corners(Centred(side, side)); }

void AddCrownLight(const Site& roof, const Outline& plan, Neon light) {
    // A negative inset widens the plan, so the band hangs 0.4 outside the wall and starts 0.1
    // below the roof line.
    roof.AddGlow(Sides(Inset(plan, -0.4f), -0.1f, 0.32f, White), light);
}

void AddStepped(Site level, float side, int floors, Random& random) {
    const Color stone = random.Pick(kStone);
    // Each tier is rounded by itself: 12 floors give 6, 4 and 2.
    for (const float share : {0.5f, 0.3f, 0.2f}) {
        level = AddWing(level, SquarePlan(side), RoundToInt(floors * share), Surface::Piers, stone);
        for (const Vec2& corner : SquarePlan(side - 1)) {
            level.Add(TaperedBox({1.6f, 1.6f}, {0.5f, 0.5f}, 2.2f, Cream).Move(FromXZ(corner)), Seen::Nearby);
        }
        side *= 0.76f;
    }
    // The loop shrinks `side` once more after the last tier, so dividing by 0.76 gets that tier's
    // plan back: from 20, the top tier is 11.55 and `side` ends at 8.78.
    AddCrownLight(level, SquarePlan(side / 0.76f), Neon::Amber);
    AddHipRoof(level.At({0, 0.3f, 0}), Vec2{side * 0.8f}, side * 0.75f, side * 0.36f,
               random.Chance(0.5f) ? Lerp(Teal, Mint, 0.4f) : Ochre);
    AddMast(level.At({0, side * 0.75f, 0}), 9);
}

void AddRound(Site level, float side, int floors, Random& random) {
    constexpr int kSides = 12, kSections = 3;
    const Color glass = random.Pick(kGlass);
    const Outline plan = Ellipse(Vec2{side * 0.53f}, kSides);
    // The three whole divisions add up to floors - 1, and the narrow wing above supplies the last
    // storey: 12 floors give 3, 4, 4 and 1. Below four floors the first section gets none.
    for (int i = 0; i < kSections; ++i)
        level = AddWing(level, plan, (floors + i - 1) / kSections, Surface::CurtainWall, glass, White);
    AddCrownLight(level, plan, Neon::Teal);
    level = AddWing(level, Ellipse(Vec2{side * 0.3f}, kSides), 1, Surface::Ribbons, White, White);
    level.AddSolid(Lathe({{side * 0.24f, 0}, {side * 0.17f, 2.4f}, {0, 3.5f}}, Chrome, kSides));
    // Starts 0.2 under the cone's tip, so that no gap shows at its foot.
    AddMast(level.At({0, 3.3f, 0}), 7);
}

void AddBlade(const Site& site, float side, int floors, Random& random) {
    constexpr float kSlope = 9;
    const Color glass = random.Pick(kGlass);
    const Outline plan = RoundedRect({side, side * 0.85f}, 2.4f);
    const Site roof = AddWing(site, plan, floors - 1, Surface::CurtainWall, glass, White);
    // The slanted crown covers the back half, which leaves a terrace to land on.
    const Site crown = roof.At(0, side * 0.18f);
    // The top edge is shifted back until it is flush with the base, which leaves the rear upright
    // and slopes the front. For a side of 20 the base ends at z = 4.2 and the 0.8 deep top runs
    // from 3.4 to 4.2.
    Shape wedge =
        TaperedBox({side - 5, side * 0.42f}, {side - 5, 0.8f}, kSlope, glass.Shaded(1.1f), {0, side * 0.21f - 0.4f});
    crown.AddSolid(wedge, Seen::Always, Surface::Paving);
    for (const float x : {2.4f - side / 2, side / 2 - 2.4f}) {
        crown.AddGlow(Beam({x, 0, -side * 0.21f}, {x, kSlope + 1.5f, side * 0.24f}, {0.6f, 0.7f}, White), Neon::Blue);
    }
}

void AddSlab(const Site& site, float side, int floors, Random& random) {
    constexpr std::string_view kFirms[] = {"MERIDIAN", "TIDE BANK", "NORTHSTAR", "HALCYON",
                                           "KESTREL",  "ALBATROSS", "BEACON"};
    const Color stone = random.Pick(kStone), accent = random.Pick(std::array{Navy, Teal, Brick});
    const Vec2 size{side, side * 0.72f};
    const Site roof = AddWing(site, Corners(Centred(size.x, size.y)), floors, Surface::Ribbons, stone);
    // Measured from the ground, as the core starts there and not on the roof. Its plan reaches 3
    // into the building and 2 out behind it.
    const float top = floors * kFloorHeight + kFloorHeight;
    const Rect core{-side * 0.16f, size.y / 2 - 3, side * 0.32f, 5};
    site.Add(Slab(core, 0, top, Lerp(accent, stone, 0.35f)).ShadeFoot(0.8f), Seen::Always, Surface::Paving);
    site.Block(core, 0, top);
    AddNameBoard(roof.At({0, 0.3f, 0.4f - size.y / 2}), PickByBlock(site, kFirms), 3.4f, accent, Neon::Cool);
    AddRoofGear(roof.At(0, -0.5f), {size.x, size.y - 4});
    AddMast(site.At({0, top, core.Center().y}), 8);
}

void AddStacked(Site level, float side, int floors, Random& random) {
    constexpr int kBoxes = 4;
    const Color glass = random.Pick(kGlass), stone = random.Pick(kStone);
    for (int i = 0; i < kBoxes; ++i) {
        // Each box stands within the one below, so that no overhang stops a climber.
        const float shift = 1.2f;
        // A box loses 1.2 on either side and moves by 1.2, so it ends flush with the one below at
        // the back and at alternate sides. The floors left over go to the lower boxes: 10 become
        // 3, 3, 2 and 2.
        level = AddWing(level.At(shift * (i % 2 ? 1 : -1) * (i > 0), shift * (i > 0)), SquarePlan(side - 2 * shift * i),
                        (floors + kBoxes - 1 - i) / kBoxes, i % 2 ? Surface::Sashes : Surface::CurtainWall,
                        i % 2 ? stone : glass, White);
    }
    // The top box is side - 7.2 wide, so this is one metre less than half of it.
    AddHelipad(level, side / 2 - 4.6f);
}

}  // namespace

void AddTower(const Site& site, float side, int floors, Tower kind) {
    Random random = site.Chance();
    switch (kind) {
        case Tower::Stepped: return AddStepped(site, side, floors, random);
        case Tower::Round: return AddRound(site, side, floors, random);
        case Tower::Blade: return AddBlade(site, side, floors, random);
        case Tower::Slab: return AddSlab(site, side, floors, random);
        case Tower::Stacked: return AddStacked(site, side, floors, random);
    }
}

}  // namespace Content
