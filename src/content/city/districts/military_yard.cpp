/*
 * Builds a fenced army yard on one city block. AddMilitaryYard works in block coordinates, with
 * the origin at the centre and the entrance on the negative z side, and passes its helpers a Site
 * already moved into place, so that they draw round their own origin. The gate and the helipad
 * instead take their positions from named places, so the fence gap and the paving, which are laid
 * out from plain numbers, have to stay in step with those places.
 */
#include "content/city/districts/districts.h"
#include "content/city/pieces/buildings.h"
#include "content/city/pieces/fixtures.h"

namespace Content {
namespace {

using namespace Palette;

constexpr float kFenceHeight = 3.2f, kGateWidth = 12;
constexpr Color kKhaki = Lerp(Olive, Sand, 0.5f);

void AddWatchTower(const Site& site) {
    constexpr float kDeck = 8;
    site.Add(Lattice(4.2f, 3, kDeck, 0.25f, Olive));
    site.Add(BoxBetween({-2, kDeck, -2}, {2, kDeck + 1.1f, 2}, kKhaki), Seen::Always, Surface::Planks);
    site.AddGlow(Sides(Corners(Centred(3.4f, 3.4f)), kDeck + 1.1f, kDeck + 2.5f, DarkGlass), Neon::Cool);
    site.Add(TaperedBox({4.8f, 4.8f}, {1, 1}, 0.9f, Olive).Move({0, kDeck + 2.5f, 0}));
    // One box from the ground to 11 blocks legs and cabin alike, the open space between the legs
    // included.
    site.Block(Centred(3.6f, 3.6f), 0, kDeck + 3);
    site.Light(kZero, 20, CoolLight.Shaded(0.6f));
}

void AddHangar(const Site& site, std::string_view number) {
    constexpr Vec2 kSize{24, 30};
    AddVaultedRoof(site, kSize, 10, kKhaki, Olive);
    // The front lies 15 out from the centre. The shutter is 15 wide from -7.5, which centres it,
    // and ends at 6.8, just under the number at 7.
    const Site front = site.At(0, -kSize.y / 2);
    AddPicture(front, {-7.5f, 0, 15, 6.8f}, SignKind::Shutter, 0, kKhaki);
    front.Add(Letters(number, 1.8f, White).Move({0, 7, 0}), Seen::Nearby);
}

void AddBarracks(const Site& site) {
    const Rect plan = Centred(24, 9);
    const float top = AddStoreys(site, Corners(plan), 0, 1, Surface::Clapboard, kKhaki);
    site.Block(plan, 0, top);
    AddGableRoof(site.Lifted(top), plan.Size(), 2.2f, kKhaki, Olive);
}

void AddRadar(const Site& site) {
    const Site roof = AddWing(site, Corners(Centred(11, 11)), 2, Surface::Ribbons, kKhaki, Olive);
    roof.AddSolid(Lathe({{2.2f, 0}, {0.9f, 5}, {0, 5}}, Stone, 8));
    Shape dish = Lathe({{0, 0}, {2.4f, 0.5f}, {4.4f, 1.7f}}, White, 12).Flat().TwoSided();
    dish.Add(Rod(kZero, {0, 3.2f, 0}, 0.15f, 0.1f, Slate, 4)).Add(Ball(0.35f, Red, 6).Move({0, 3.2f, 0}));
    // The dish is tilted before it is handed to Spin, so the tilt travels round with it. The pivot
    // at 5.6 clears the pedestal, which ends at 5.
    roof.Spin(Glowing(dish.Turn(55, 0, 0), Neon::Off), {0, 5.6f, 0}, {0, 25, 0});
}

void AddTent(const Site& site) {
    site.AddSolid(Extrusion(Symmetric({{2.8f, 0}, {2.6f, 1.7f}, {0, 3.2f}}), 7, kKhaki));
    site.Add(Extrusion(Symmetric({{0, 3.2f}, {3.1f, 1.4f}, {3.1f, 1.5f}, {0, 3.35f}}), 7.6f, Olive), Seen::Nearby);
    // The tent is 7 long, so its end is at -3.5; the doorway lies 0.05 in front of that to keep
    // the two surfaces apart.
    site.Add(Shape().Triangle({-0.9f, 0, -3.55f}, {0, 2.5f, -3.55f}, {0.9f, 0, -3.55f}, Charcoal), Seen::Nearby);
}

void AddSandbags(const Site& site) {
    site.Add(TaperedBox({5, 1.2f}, {4.4f, 0.6f}, 0.95f, Sand.Shaded(0.85f)), Seen::Nearby, Surface::Bricks);
    site.Block(Centred(4.8f, 1), 0, 0.95f);
}

}  // namespace

void AddMilitaryYard(const Site& block, Vec2 size) {
    AddLand(block.Everywhere(), size, Lerp(Earth, kKhaki, 0.7f), Surface::Grain);
    // The entrance road stops at z = -12, exactly where the apron begins, so the two meet without
    // overlapping.
    for (const Rect way : {Rect{-7, -size.y / 2, 14, size.y / 2 - 12}, {-52, -12, 104, 30}}) {
        block.Everywhere().Add(Patch(way, Concrete), Seen::Always, Surface::Paving);
    }
    const Rect fence = Centred(size.x, size.y).Expanded(-1);
    ForEachWall(block, Corners(fence), [&](const Site& side, float length) {
        // Side walls have their middle level with the block's centre and the far wall lies beyond
        // it, so only the wall on the negative z side passes. This compares world z, so it counts
        // on the block not being turned.
        const bool hasGate = side.ToWorld(kZero).z < block.ToWorld(kZero).z - 1;
        // With a length of 100 and a gate, half is 44 and the pieces are centred at 28 either
        // side, covering 6 to 50. Without a gate they meet in the middle.
        const float gap = hasGate ? kGateWidth : 0, half = (length - gap) / 2;
        for (const float sign : {-1, 1}) AddWireFence(side.At(sign * (gap + half) / 2, 0), half, kFenceHeight);
    });
    for (const Vec2& corner : Corners(fence.Expanded(-4))) AddWatchTower(block.At(FromXZ(corner)));

    const Site gate = block.Behind(PlaceNamed("Military Gate")).At(0, 2.5f);
    for (const float side : {-1, 1}) {
        // The posts stand at 6.6 and are 1.3 wide at the foot, so they reach from 5.95 to 7.25 and
        // cover the fence ends at 6.
        gate.At(side * (kGateWidth / 2 + 0.6f), 0).AddSolid(TaperedBox({1.3f, 1.3f}, {0.9f, 0.9f}, 7.4f, Concrete));
        AddSandbags(gate.At(side * 11, 5));
        AddFlag(gate.At(side * 9, 9), Olive);
    }
    AddNameBoard(gate.At({0, 5.6f, -0.6f}), "FORT TERN - KEEP OUT", 1.45f, Olive, Neon::Warm);

    // Twelve dashes, 4 long with gaps of 4, along z = 3, the middle of the apron.
    for (float x = -48; x < 48; x += 8) block.At(x, 3).Add(Patch({0, -0.2f, 4, 0.4f}, Amber, 2), Seen::Nearby);
    AddParkingBays(block.At(34, 13), 8);
    AddWaterTank(block.At(-16, -46), 2.2f);
    AddHangar(block.At(-36, 34), "01");
    AddHangar(block.At(-8, 34), "02");
    AddRadar(block.At(22, 40));
    for (const float z : {28, 40}) AddStorageTank(block.At(44, z), 4.5f, 6, kKhaki);
    for (const float z : {-22, -36}) AddBarracks(block.At(-36, z));
    AddHelipad(block.Behind(PlaceNamed("Military Helipad")).Lifted(kProud), 10);
    for (int i = 0; i < 3; ++i) {
        AddTent(block.At(18 + i * 9, -46, 180));
        AddContainer(block.At(-52 + i * 3, 4), i == 1 ? kKhaki : Olive);
        AddSandbags(block.At(15, -18 - i * 7, 90));
    }
    for (int i = 0; i < 6; ++i)
        block.Prop(i % 3 ? PropKind::Crate : PropKind::Barrel, {12 + i * 1.6f, 0, 20.0f + i % 2});
    for (const float x : {-20, 24}) AddFloodlight(block.At(x, -11), 11);
}

}  // namespace Content
