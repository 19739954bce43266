/*
 * Builds the working waterfront: the cargo port, the marina and the depots that fill port blocks.
 * The port and the marina are laid out from fixed rectangles in world coordinates, paved first and
 * then furnished from sites on the ground or along the quay's edge. Boats hang from those same
 * ground sites, lowered to the sea by a shared offset. Container stacks serve the yard, the
 * freighter and the depots alike.
 */
#include "content/city/districts/districts.h"
#include "content/city/layout/coast.h"
#include "content/city/pieces/buildings.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"
#include "content/city/pieces/waterside.h"

namespace Content {
namespace {

using namespace Palette;

constexpr Color kContainerColors[] = {Coral, Teal, Amber, Blue, Rust, Cream, Green, Red};
// Height of the sea as seen from a site on the ground. It suits only such sites; on one already
// lowered or raised it would count the difference twice.
constexpr float kAfloat = kSeaLevel - kGroundLevel;

void AddContainerStacks(const Site& site, int abreast, int highest) {
    Random random = site.Chance();
    for (int i = 0; i < abreast; ++i) {
        // The draw is the top level and the loop runs down to 0, so a stack has at least one
        // container and no gaps: a draw of 2 gives three.
        for (int level = random.Range(0, highest); level >= 0; --level) {
            // Dividing by 2.0f keeps the row centred for even counts too: six abreast stand at
            // -2.5 to 2.5 widths.
            AddContainer(site.At({(i - (abreast - 1) / 2.0f) * (kContainerSize.x + 0.2f), level * kContainerSize.y, 0}),
                         random.Pick(kContainerColors));
        }
    }
}

void AddContainerRow(const Site& site) {
    site.Add(Patch(Centred(48, 23), Asphalt.Shaded(1.2f), 2), Seen::Always, Surface::Grain);
    for (const Vec2& spot : Corners(Centred(25, 9.6f))) AddContainerStacks(site.At(FromXZ(spot)), 6, 4);
    AddFloodlight(site.At(0, 12.5f), 15);
    site.Prop(PropKind::Barrel, {-22, 0, 11});
    for (const float x : {19.0f, 20.3f}) site.Prop(PropKind::Crate, {x, 0, 12}, x * 40);
}

/// A gantry whose boom reaches out along -z.
void AddCrane(const Site& site, Color color) {
    constexpr float kGirder = 25, kPeak = 38, kReach = -38, kTail = 18;
    constexpr Vec2 kLeg{6, 7};
    // kLeg holds half the spread, so the feet stand 12 apart in x and 14 in z.
    for (const Vec2& foot : Corners(Rect::Between(-kLeg, kLeg))) {
        const Site leg = site.At(FromXZ(foot));
        leg.Add(Sides(Corners(Centred(1.3f, 1.3f)), 0, kGirder, color));
        leg.Add(TaperedBox({4, 1.7f}, {2, 1.5f}, 1.4f, Charcoal), Seen::Nearby);
        leg.Block(Centred(1.3f, 1.3f), 0, kGirder);
    }
    // Only the side where x is not negative is modelled, and AddPair completes it. Parts that
    // cross the middle therefore start at x = 0, where the two halves meet.
    Shape half = Beam({kLeg.x, 11, -kLeg.y}, {kLeg.x, 11, kLeg.y}, {1, 1.2f}, color);
    half.Add(Strut({kLeg.x, 11, kLeg.y}, {kLeg.x, kGirder, -kLeg.y}, 0.7f, color));
    for (const float z : {-kLeg.y, kLeg.y}) {
        half.Add(BoxBetween({0, kGirder - 1.4f, z - 0.7f}, {kLeg.x + 0.7f, kGirder, z + 0.7f}, color));
        half.Add(Strut({kLeg.x, kGirder, z}, {0, kPeak, -4}, 0.75f, color));
    }
    // Stays run from the peak to z = -36, -19 and 17, and end 1.5 above the girder, just under the
    // boom's top at 1.6.
    for (const float z : {kReach + 2, kReach / 2, kTail - 1})
        half.Add(Strut({0, kPeak, -4}, {1.3f, kGirder + 1.5f, z}, 0.22f, White));
    half.Add(Strut({1.2f, kGirder, -22}, {1.8f, 17, -22}, 0.14f, Charcoal))
        .Add(BoxBetween({0, 16.4f, -23}, {4, 17, -21}, Amber));
    site.Add(Shape().AddPair(half));
    // The boom and the house on it share one loop. A `top` above 2 marks the house, whose walls
    // begin at 26.6, where the boom ends, while its blocking box reaches down to the girder.
    for (const auto& [plan, top, paint] :
         {std::tuple{Rect{-1.6f, kReach, 3.2f, kTail - kReach}, 1.6f, color}, {{-3, 7, 6, 8}, 5.0f, White}}) {
        site.Add(
            BoxBetween(FromXZ(plan.Min(), kGirder + (top > 2 ? 1.6f : 0)), FromXZ(plan.Max(), kGirder + top), paint),
            Seen::Always, Surface::Corrugated);
        site.Block(plan, kGirder, kGirder + top);
    }
    site.AddGlow(TaperedBox({1.8f, 2}, {2.4f, 3}, 2.4f, TealGlass).Move({0, kGirder - 2.4f, -13}), Neon::Warm);
    site.AddGlow(Ball(0.5f, Red, 4).Move({0, kPeak + 0.4f, -4}), Neon::Red);
    site.Light(kZero, 20, LampLight.Shaded(0.8f));
}

void AddFreighter(const Site& site) {
    constexpr float kDeck = 6;
    site.AddSolid(Hull({20, kDeck, 104}, Navy, Red, Lerp(Rust, Steel, 0.5f)));
    const Site deck = site.Lifted(kDeck);
    // AddWing returns the roof it made, so the inner call's three floors carry the outer call's
    // single wider one, and the mast stands on top of that.
    const Site bridge =
        AddWing(AddWing(deck.At(0, -38), Corners(Centred(14, 12)), 3, Surface::Sashes, White, White).At(0, 2),
                Corners(Centred(18, 7)), 1, Surface::Ribbons, White, Red);
    AddMast(bridge, 7);
    deck.At(0, -46.5f).AddSolid(
        Loft({Ring::AtY(0, Ellipse({2.6f, 2}, 8), Amber), Ring::AtY(14, Ellipse({2.2f, 1.7f}, 8), Navy),
              Ring::AtY(16.5f, Ellipse({2.1f, 1.6f}, 8), Charcoal)}));
    // Bays lie at z = -23 to 19, between the bridge, which ends at -32, and the forward mast at
    // 42.
    for (int bay = 0; bay < 5; ++bay) AddContainerStacks(deck.At(0, bay * 10.5f - 23), 6, 3);
    AddMast(deck.At(0, 42), 8);
}

void AddBollards(const Site& edge, float length) {
    // Starts 5 from one end and steps by 12, stopping before the other. An edge of 50 gets
    // bollards at -20, -8, 4 and 16.
    for (float x = 5 - length / 2; x < length / 2; x += 12) {
        edge.At(x, 0.8f).Add(Lathe({{0.3f, 0}, {0.2f, 0.45f}, {0.36f, 0.6f}, {0, 0.72f}}, Charcoal, 6), Seen::Near);
    }
}

void Pave(const Site& world, Rect area, Color color) {
    world.Lifted(kGroundLevel).Add(Patch(area, color), Seen::Always, Surface::Paving);
}

}  // namespace

void AddDepot(const Site& block, Vec2 size) {
    AddLand(block, size, Concrete, Surface::Grain);
    Random random = block.Chance();
    // Only half turns will do here: the positions below use size.x and size.y as they stand, and a
    // quarter turn would swap them.
    const Site turned = block.At(kZero, random.Range(0, 2) * 180.0f);
    AddWarehouse(turned.At(-size.x / 2 + 13, 0), {24, size.y - 8}, random.Pick(std::array{Powder, Coral, Mint, Ochre}));
    if (random.Chance(0.5f)) {
        for (const float z : {-13, 2}) AddStorageTank(turned.At(14, z), 6.5f, 11, White);
    } else {
        // Fills the same side as the two tanks would, so the container stacks and crates below fit
        // either choice.
        AddWarehouse(turned.At(14, -7), {18, 26}, Cream);
    }
    AddContainerStacks(turned.At(14, size.y / 2 - 8), 4, 2);
    for (int i = 0; i < 3; ++i) turned.Prop(PropKind::Crate, {4, 0, 12 + i * 1.6f}, i * 20.0f);
}

void AddCargoPort(const Site& world) {
    Pave(world, kCargoApron, Lerp(Concrete, Stone, 0.5f));
    const Site ground = world.Lifted(kGroundLevel);
    const float wall = kCargoApron.Max().x;
    const Site edge = ground.At(wall, kCargoApron.Center().y, -90);
    AddBollards(edge, kCargoApron.height);
    ground.Add(Patch({wall - 2, kCargoApron.y, 0.4f, kCargoApron.height}, Amber, 2));
    // The crane's legs are 7 either side of its middle, so with that 11 inside the wall they stand
    // 18 and 4 from it, on the two dark strips laid below. Moving the cranes means moving those
    // strips too.
    for (const auto& [z, color] : {std::pair{-60.0f, Coral}, {-98.0f, Coral}, {-185.0f, Amber}})
        AddCrane(ground.At(wall - 11, z, -90), color);
    // The hull is 20 wide, so it floats 2.5 to 22.5 off the wall, within the 38 - 11 = 27 that the
    // booms reach beyond it.
    AddFreighter(ground.At({wall + 12.5f, kAfloat, -85}));
    // Rows are 33 apart and their paving 23 deep, which leaves lanes of 10 between them.
    for (int row = 0; row < 6; ++row) AddContainerRow(ground.At(346, -214 + row * 33.0f));
    for (const float x : {wall - 18, wall - 4}) ground.Add(Patch({x - 0.2f, kCargoApron.y, 0.4f, 205}, Gunmetal, 2));
    for (const float x : {305.5f, 318.5f}) ground.Add(Patch({x - 0.15f, kCargoApron.y, 0.3f, 240}, Amber, 2));
    AddWarehouse(ground.At(342, -6, 90), {22, 34}, Teal);
    const Site office = AddFrontedWing(ground.At(338, 46, 90), {28, 16}, 2, Surface::Ribbons, Cream, SignKind::Lobby);
    AddNameBoard(office.At({0, 0.3f, -7.5f}), "PORT OF HARBORLIGHT", 2.2f, Navy, Neon::Cool);
    AddRoofGear(office, {28, 16});
    AddFloodlight(ground.At(360, 18), 13);
    AddParkingBays(ground.Behind(PlaceNamed("Port Parking")), 5);
    for (const float z : {-8, 24, -215}) {
        AddPier(ground.At(wall, z, 90), {6, 40});
        // Moored beside the pier: 7.5 from its middle line, where the pier itself takes up 3.
        AddBoat(ground.At({wall + 24, kAfloat, z + 7.5f}, 90), Boat::Tug);
    }
}

void AddMarina(const Site& world) {
    Pave(world, kMarinaQuay, Lerp(Paving, Peach, 0.35f));
    const Site edge = world.At({kMarinaQuay.Center().x, kGroundLevel, kMarinaQuay.y});
    AddBollards(edge, kMarinaQuay.width);
    Random random = edge.Chance();
    for (int i = -2; i <= 2; ++i) {
        // The half turn makes the pier run out over the water, while the quay's own furniture lies
        // at positive z from the edge.
        const Site pier = edge.At(i * 38.0f, 0, 180);
        AddPier(pier, {3.6f, 42});
        for (int berth = 0; berth < 6; ++berth) {
            if (random.Chance(0.3f)) continue;
            const float side = berth % 2 ? 1 : -1;
            // Berths alternate sides, and berth / 2 is a whole number, so pairs share a distance
            // of 11, 23 or 35 from the quay. Berth 3 is at x = 7.5, z = 23.
            AddBoat(pier.At({side * 7.5f, kAfloat, 11 + berth / 2 * 12.0f}, side * 90 + random.Range(-5.0f, 5.0f)),
                    random.Chance(0.65f) ? Boat::Yacht : Boat::Launch);
        }
        // Five piers have four gaps between them, so nothing follows the last. The furniture
        // stands 19 on, half the piers' spacing.
        if (i == 2) continue;
        const Site between = edge.At(i * 38.0f + 19, 0);
        between.Prop(PropKind::Bench, {0, 0, 3});
        for (const float x : {-9, 9})
            between.Prop(PropKind::Lantern, {x, 0, 2.5f}), AddTree(between.At(x * 1.3f, 14), Tree::Palm);
        AddStall(between.At(0, 13), i % 2 ? Blue : Coral);
    }
}

}  // namespace Content
