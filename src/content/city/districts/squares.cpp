/*
 * Builds four open blocks of the city, a plaza, a town square, a ball court and a scrapyard, from
 * shapes, props, lights and blocking boxes. Each builder receives a Site, a local frame, and
 * places its parts relative to it; At, Lifted and Behind derive further frames, so a group moves
 * as one when its frame does. The four public functions lay the land first and then set pieces on
 * it, with small builders for the planters, café, monument and clock tower. Drawn shapes and
 * blocking boxes often go in through separate calls, Add and Block, so a change of size may be
 * needed in both.
 */
#include "content/art/vehicles/cars/car_shapes.h"
#include "content/city/districts/districts.h"
#include "content/city/pieces/buildings.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"

namespace Content {
namespace {

using namespace Palette;

/// Low enough to sit on or vault.
void AddPlanter(const Site& site, Tree tree) {
    // Shared by the rim, the blocking box and the foot of the tree, which keeps the three at one
    // level.
    constexpr float kHeight = 0.7f;
    const Outline plan = RoundedRect({4.4f, 4.4f}, 1);
    site.Add(Sides(plan, 0, kHeight, Cream)
                 .Add(Floor(plan, kHeight, Cream))
                 .Add(Floor(Inset(plan, 0.35f), kHeight + kProud, Grass)),
             Seen::Nearby);
    // A plain square, 0.1 m inside the outline on each side, stands for the rounded shape.
    site.Block(Centred(4.2f, 4.2f), 0, kHeight);
    AddTree(site.Lifted(kHeight), tree);
}

void AddCafe(const Site& site, Color color) {
    const Outline plan = Ellipse({2.4f, 2.4f}, 8);
    site.AddSolid(Prism(plan, 0, 3, color));
    ForEachWall(site, plan, [](const Site& wall, float length) {
        // Leaves 0.15 m of wall free at both ends of the glass.
        wall.AddGlow(Panel({0.15f - length / 2, 1.15f, length - 0.3f, 1.2f}, DarkGlass), Neon::Amber, Seen::Nearby);
    });
    site.Add(Ledge(plan, 0.95f, 1.12f, 0.35f, Cream), Seen::Near);
    // Its roof reaches out over the tables: the camera must stop under it, not inside.
    site.AddSolid(Lathe({{0, 2.7f}, {3.4f, 2.7f}, {1.2f, 3.8f}, {0, 5}}, White, 8)
                      .Flat()
                      .PaintFaces([&](const ShapeVertex& face) {
                          // Dividing by 45 numbers the sectors round the roof and the parity picks
                          // the colour: heading 90 gives 2 and white, 135 gives 3 and the café's
                          // colour.
                          return RoundToInt(Heading(face.Position) / 45) % 2 ? color : White;
                      }));
    // x also sets the turn: -5, 0 and 5 give -45, 0 and 45 degrees.
    for (const Vec2& spot : {Vec2{-5, -2}, Vec2{0, -5.5f}, Vec2{5, -2}})
        site.Prop(PropKind::CafeTable, FromXZ(spot), spot.x * 9);
    site.Light(kZero, 10, LampLight.Shaded(0.7f));
}

/// Three sails round a mast, in the city's colours.
void AddSailMonument(const Site& site) {
    site.AddSolid(TaperedBox({4, 4}, {3.2f, 3.2f}, 1.3f, Stone));
    for (int i = 0; i < 3; ++i) {
        const Outline sail{{0.3f, 0}, {3.4f, 0.6f}, {2.9f, 3.5f}, {1.8f, 6.2f}, {0.3f, 8.4f}};
        // The sails shrink one after the other, with scales 1, 0.86 and 0.72.
        site.At({0, 1.6f, 0}, i * 120.0f)
            .AddSolid(Extrusion(sail, 0.25f, std::array{Teal, Amber, Coral}[i]).Scale(1 - i * 0.14f));
    }
    site.AddSolid(Lathe({{0.3f, 1.3f}, {0.1f, 11}}, White, 6));
    site.AddGlow(Ball(0.45f, White, 6).Move({0, 11, 0}), Neon::Warm);
}

void AddClockTower(const Site& site) {
    constexpr float kSide = 7.4f, kShaft = 23.8f, kClockRoom = 6.4f;
    const Rect plan = Centred(kSide, kSide);
    // The shaft is rounded to whole storeys and may differ from kShaft, so everything above must
    // be placed from the returned site and not from kShaft.
    const Site room = AddWing(site, Corners(plan), RoundToInt(kShaft / kFloorHeight), Surface::Arches, Sand);
    room.Add(Sides(Corners(plan.Expanded(-0.3f)), 0, kClockRoom, Cream));
    room.Block(plan.Expanded(-0.3f), 0, kClockRoom);
    // Lifted by half the room, so that each wall's origin is the centre of its dial. A dial of
    // radius 2.5 fits the wall, which is 6.8 wide and 6.4 high.
    ForEachWall(room.Lifted(kClockRoom / 2), Corners(plan.Expanded(-0.3f)), [](const Site& face, float) {
        face.Add(Extrusion(Ellipse({2.5f, 2.5f}, 12), 0.2f, Navy), Seen::Nearby);
        face.AddGlow(Extrusion(Ellipse({2.15f, 2.15f}, 12), 0.3f, White), Neon::Warm);
        // The two hands, about 1.2 and 1.8 long, stay within the white disc of radius 2.15.
        for (const Vec3& tip : {Vec3{-1, 0.7f, -0.25f}, Vec3{1.2f, 1.4f, -0.25f}})
            face.Add(Strut({0, 0, tip.z}, tip, 0.25f, Navy), Seen::Nearby);
    });
    AddHipRoof(room.Lifted(kClockRoom), plan.Size(), 8.5f, kSide, Lerp(Teal, Mint, 0.35f));
    AddFlag(room.Lifted(kClockRoom + 3.5f), Teal);
    AddPicture(site.At(0, plan.y), {-3.9f, 0, 7.8f, 3.9f}, SignKind::Entrance, 2, Sand);
}

}  // namespace

void AddPlaza(const Site& block, Vec2 size) {
    AddLand(block, size, Lerp(Paving, Sand, 0.35f), Surface::Paving);
    // The rays start at 16.2, just outside the largest ring, and alternate between a reach of 25
    // and 20.
    for (int i = 0; i < 16; ++i) {
        block.At(kZero, i * 22.5f)
            .Add(Floor({{-1.3f, 16.2f}, {1.3f, 16.2f}, {0, i % 2 ? 20.0f : 25.0f}}, kProud / 2,
                       Lerp(i % 2 ? Teal : Terracotta, Paving, 0.45f)),
                 Seen::Nearby, Surface::Paving);
    }
    for (const auto& [outer, inner, color] :
         {std::tuple{16.0f, 14.0f, Terracotta}, {11.0f, 10.2f, Teal}, {8.0f, 5.0f, Peach}}) {
        block.Add(Lathe({{outer, kProud}, {inner, kProud}}, Lerp(color, Paving, 0.3f), 24), Seen::Nearby,
                  Surface::Paving);
    }
    AddFountain(block, 5.5f);
    for (int i = 0; i < 8; ++i) {
        // The offset puts spoke i on ray 2i + 1, always one of the short teal ones: i = 2 gives
        // 112.5 degrees, which is ray 5.
        const Site spoke = block.At(kZero, i * 45.0f + 22.5f);
        spoke.Prop(i % 2 ? PropKind::Bench : PropKind::Lantern, {0, 0, 12.6f});
        // Only even i get here, so i % 4 is 0 or 2 and the beds alternate between yellow and pink.
        if (i % 2 == 0) AddFlowerBed(spoke.At(0, 18.5f), 1.8f, i % 4 ? Pink : Yellow);
    }
    // A planter is 4.4 m wide, so a centre 4 m inside the land leaves 1.8 m to its edge.
    const Vec2 edge = size / 2.0f - 4.0f;
    // Fractions of edge, so the planters spread out with the block, while the café, monument and
    // stall keep fixed offsets.
    for (const Vec2& spot : {Vec2{-1, -1}, {1, -1}, {1, 1}, {-0.4f, 1}, {0.4f, 1}, {-1, -0.3f}}) {
        AddPlanter(block.At(FromXZ(spot * edge)), spot.x * spot.y > 0 ? Tree::Blossom : Tree::Round);
    }
    AddCafe(block.At(20, -11, 90), Coral);
    AddSailMonument(block.At(20, 16));
    AddStall(block.At(-20, -17, -90), Amber);
    // x mirrors everything in the loop: the lawns lie at 12.5 to either side and the lanterns at
    // 5.3, flanking the gap between them.
    for (const float x : {-1, 1}) {
        const Site lawn = block.At(x * 12.5f, -edge.y);
        lawn.Add(Floor(RoundedRect({13, 5}, 2, 2), kProud, Grass), Seen::Always, Surface::Grain);
        for (const float along : {-4, 0, 4})
            along == 0 ? AddFlowerBed(lawn, 1.7f, Coral) : AddBush(lawn.At(along, 0), 1.1f);
        lawn.Prop(PropKind::Lantern, {-x * 7.2f, 0, 1.5f});
        lawn.Prop(PropKind::Bin, {x * 3, 0, 3.2f});
    }
}

void AddTownSquare(const Site& block, Vec2 size) {
    AddLand(block, size, Lerp(Peach, Paving, 0.5f), Surface::Paving);
    // The hall and all that hangs on it follow the named place; the fountain, stalls, lanterns and
    // tables follow the block.
    const Site hall = block.Behind(PlaceNamed("Town Hall")).At(0, 12.5f);
    const Rect plan = Centred(38, 14);
    const float top = AddStoreys(hall, Corners(plan), 0, 3, Surface::Arches, Ochre);
    hall.Block(plan, 0, top);
    hall.Add(Ledge(Corners(plan), kFloorHeight - 0.2f, kFloorHeight + 0.2f, 0.25f, Cream), Seen::Nearby);
    AddHipRoof(hall.Lifted(top), plan.Size(), 4.5f, plan.height, Terracotta);
    // The tower is 7.4 deep, so its front comes to z = -9.7, ahead of the hall's own at -7. The
    // name board uses the same -9.7 and has to move with it.
    AddClockTower(hall.At(0, -6));
    AddNameBoard(hall.At({0, 4.3f, -9.7f}), "TOWN HALL", 1.1f, Navy, Neon::Warm);
    for (const float side : {-1, 1}) {
        AddFlag(hall.At(side * 7, -10), Teal);
        for (const float z : {-5, 4}) AddTree(hall.At(side * 24, z), Tree::Cypress, 1.3f);
        AddFlowerBed(hall.At(side * 13, -10), 1.8f, Red);
    }
    AddFountain(block.At(0, -12), 3.2f);
    // Two columns of three: i % 2 picks x and the turn, the whole-number i / 2 picks z. i = 3
    // gives x = 21, z = -13, a turn of 90 and red.
    for (int i = 0; i < 6; ++i)
        AddStall(block.At(12 + i % 2 * 9, -19 + i / 2 * 6, i % 2 ? 90 : -90), std::array{Red, Teal, Amber}[i % 3]);
    for (const float x : {-8, 7}) block.Prop(PropKind::Lantern, {x, 0, -12});
    for (const float z : {-5, -9}) block.Prop(PropKind::CafeTable, {-16 + z, 0, z + 2});
}

void AddBallCourt(const Site& block, Vec2 size) {
    AddLand(block, size, Concrete.Shaded(0.85f), Surface::Grain);
    AddTerrace(block.At(0, size.y / 2, 180), size.x, District::Brickyards, true);
    const Site court = block.Behind(PlaceNamed("Ball Court")).At(0, 3);
    court.Add(Patch(Centred(34, 22), Lerp(Teal, Slate, 0.5f)), Seen::Always, Surface::Grain);
    court.Add(Floor(WithHole(Corners(Centred(28.3f, 15.3f)), Corners(Centred(28, 15))), kProud, White), Seen::Nearby);
    court.Add(Lathe({{2, kProud}, {1.8f, kProud}}, White, 14).Add(Patch(Centred(0.15f, 15), White, 2)), Seen::Nearby);
    for (const float turn : {90, -90}) {
        // The origin is the middle of the end line, with the court at negative z. The post stands
        // outside the line and leans in over it.
        const Site end = court.At(kZero, turn).At(0, 14);
        end.Add(Patch({-2.4f, -5.8f, 4.8f, 5.8f}, Terracotta, 2), Seen::Nearby);
        end.Add(Tube({{{0, 0, 0.8f}, 0.1f}, {{0, 2.8f, 0.8f}, 0.1f}, {{0, 3.4f, -0.6f}, 0.08f}}, Charcoal, 5),
                Seen::Nearby);
        end.Add(Box({1.8f, 1.1f, 0.08f}, White)
                    .Move({0, 3.5f, -0.65f})
                    .Add(Torus(0.26f, 0.06f, Orange, 8, 3).Move({0, 3.1f, -0.95f})),
                Seen::Nearby);
        AddWireFence(end.At(0, 3), 22, 3.6f);
        // turn / 8 is 11.25 or -11.25. The two ends face opposite ways, so the change of sign puts
        // both lights on the same long side.
        AddFloodlight(end.At(turn / 8, 4), 8);
    }
    const Site wall = court.At(0, 13);
    wall.AddSolid(Slab({-16, 0, 32, 0.5f}, 0, 4, Brick), Seen::Always, Surface::Bricks);
    // i gives both the position and the picture's variant: 0 starts at x = -10, 2 at x = 2.
    for (const int i : {0, 2}) AddPicture(wall, {i * 6.0f - 10, 0, 8, 4}, SignKind::Graffiti, i, Brick);
    AddBrazier(court.At(-21, -9));
    AddDumpster(court.At(21, 6, 90));
}

void AddScrapyard(const Site& block, Vec2 size) {
    AddLand(block, size, Earth, Surface::Grain);
    // One generator serves the fence, the piles and the heap in turn, so a draw added or removed
    // early changes what comes after it.
    Random random = block.Chance();
    ForEachWall(block, Corners(Centred(size.x, size.y).Expanded(-0.5f)), [&](const Site& side, float length) {
        constexpr int kSheets = 9;
        for (int i = 0; i < kSheets; ++i) {
            // Leaves an opening a ninth of the wall wide in the middle of each side.
            if (i == kSheets / 2) continue;
            const Rect sheet{length * (static_cast<float>(i) / kSheets - 0.5f), 0, length / kSheets, 0.25f};
            const Color color = random.Pick(std::array{Rust, Steel, Slate, Olive});
            side.Add(Slab(sheet, 0, random.Range(2.5f, 3.0f), color), Seen::Always, Surface::Corrugated);
            // The box keeps one height, though the sheets vary from 2.5 to 3.
            side.Block(sheet, 0, 2.7f);
            // The picture is as high as the lowest sheet, so it does not stick out above any of
            // them.
            if (random.Chance(0.25f)) AddPicture(side, {sheet.x, 0, sheet.width, 2.5f}, SignKind::Graffiti, 1, color);
        }
    });
    for (const Vec2& spot : {Vec2{-19, -16}, {-14, -17}, {-20, -8}, {17, -17}, {20, -10}, {11, 17}}) {
        const int count = random.Range(1, 4);
        for (int i = 0; i < count; ++i) {
            const Color paint = Lerp(random.Pick(std::array{Red, Sky, Amber, Mint}), Rust, 0.4f);
            // Three cars stand at -0.15, 0.8 and 1.75, each squashed to three quarters of its
            // height; the pile then blocks as one box 2.85 high.
            block.At({spot.x, i * 0.95f - 0.15f, spot.y}, random.Range(-25.0f, 25.0f))
                .Add(CarShape(CarKind::Hatchback, paint, CarDetail::Distant).Scale({1, 0.75f, 1}), Seen::Near);
        }
        block.At(FromXZ(spot)).Add(Slab(Centred(1.8f, 4), 0, count * 0.9f, Rust), Seen::Middle);
        block.At(FromXZ(spot)).Block(Centred(2.2f, 4), 0, count * 0.95f);
    }
    AddWarehouse(block.At(-15, 14), {16, 14}, Olive);
    AddContainer(block.At(21, 14), Rust);
    block.At(8, 4).AddSolid(Lump({5, 3, 4}, Rust, 3, 1, 0.2f).PaintFaces([&](const ShapeVertex&) {
        return random.Pick(std::array{Rust, Slate, Rock, Bark});
    }));
    AddBrazier(block.At(-5, -8));
    AddFloodlight(block.At(-4, 6), 9);
    for (int i = 0; i < 5; ++i)
        block.Prop(i % 2 ? PropKind::Crate : PropKind::Barrel, {5 + i * 1.4f, 0, -19.0f + i % 2});
}

}  // namespace Content
