/*
 * Builds the blocks that have a single main building: hospital, police station, garage, shop,
 * cinema, school and factory. The functions share one pattern: cover the block with land, find the
 * building from a named place, raise it with a wing helper that returns the site of its roof, then
 * hang signs and gear on the roof and wall sites. Buildings face negative z, so a front wall lies
 * at minus half the depth, and the depth passed to the wing has to agree with the offsets used for
 * canopies, emblems and boards. Terraces fill the edges left over.
 */
#include "content/city/districts/districts.h"
#include "content/city/pieces/buildings.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"

namespace Content {
namespace {

using namespace Palette;

/// Shelters a door, and carries the name of the house.
void AddCanopy(const Site& wall, Vec2 size, Color color, std::string_view name, Neon light) {
    constexpr float kHeadroom = 4;
    // The wall's site has its origin at the foot of the wall with the street towards negative z,
    // so the canopy covers z from -size.y to 0.
    const Rect plan{-size.x / 2, -size.y, size.x, size.y};
    wall.Add(BevelledBox({size.x, 0.5f, size.y}, 0.12f, color).Move({0, kHeadroom + 0.25f, -size.y / 2}));
    // Only the slab is blocked, from 4 to 4.5, which leaves the way to the door open underneath;
    // the posts get thin blocks of their own.
    wall.Block(plan, kHeadroom, kHeadroom + 0.5f);
    // Posts stand 0.6 in from the outer corners; a canopy 16 wide has them at -7.4 and 7.4.
    for (const float x : {plan.x + 0.6f, -plan.x - 0.6f}) {
        wall.At(x, plan.y + 0.6f).Add(Lathe({{0.22f, 0}, {0.22f, kHeadroom}}, White, 8), Seen::Nearby);
        wall.At(x, plan.y + 0.6f).Block(Centred(0.4f, 0.4f), 0, kHeadroom);
    }
    AddNameBoard(wall.At({0, kHeadroom + 0.5f, plan.y + 0.5f}), name, 2, color.Shaded(0.8f), light);
    wall.Light({0, 0, -size.y / 2}, size.x, LampLight.Shaded(0.8f));
}

void AddEmblem(const Site& wall, const Outline& emblem, Color disc, Neon light) {
    // The disc is 0.5 thick and the emblem 0.7, so the emblem stands out 0.1 in front of it.
    wall.Add(Extrusion(Ellipse({2.8f, 2.8f}, 14), 0.5f, disc));
    wall.AddGlow(Extrusion(emblem, 0.7f, White), light);
}

// Alternates outer and inner corners, starting with an outer one straight up. Seven points give 14
// corners, about 25.7 degrees apart.
Outline Star(int points, float outer, float inner) {
    Outline star;
    for (int i = 0; i < 2 * points; ++i)
        star.push_back(Vec2{std::sin(kPi * i / points), std::cos(kPi * i / points)} * (i % 2 ? inner : outer));
    return star;
}

// Sets two trees along the longer side, 0.3 of its length either way from the middle: a lawn of 14
// by 12 has them at x = -4.2 and 4.2. A square lawn uses its depth.
void AddLawn(const Site& site, Vec2 size, Tree tree) {
    site.Add(Floor(RoundedRect(size, 1.5f), kProud, Grass), Seen::Always, Surface::Grain);
    for (const float along : {-0.3f, 0.3f})
        AddTree(site.At(FromXZ(along * (size.x > size.y ? Vec2{size.x, 0} : Vec2{0, size.y}))), tree);
}

}  // namespace

void AddHospital(const Site& block, Vec2 size) {
    AddLand(block, size, Lerp(Paving, Chrome, 0.5f), Surface::Paving);
    const Place& pad = PlaceNamed("Helipad");
    // The helipad's place is up on the roof; lifting by the negative difference brings the site
    // down to the ground, straight below it.
    const Site ward = block.Behind(pad).Lifted(kGroundLevel - pad.Position.y);
    // Works the storeys out backwards, so that the roof comes up to the pad: what remains above
    // the ground floor, divided by the height of one floor. The pad's height should therefore be a
    // whole number of floors above that, or rounding leaves roof and place at different levels.
    const int floors = RoundToInt((pad.Position.y - kGroundLevel - kGroundFloorHeight) / kFloorHeight);
    const Site roof = AddFrontedWing(ward, {24, 32}, floors, Surface::Ribbons, White, SignKind::Lobby);
    AddHelipad(roof, 9);
    AddCanopy(ward.At(0, -16), {16, 6}, Teal, "HOSPITAL", Neon::Cool);
    // Only the right half of the cross is listed; Symmetric mirrors it, which makes the upright
    // 1.2 wide, as thick as the arms.
    AddEmblem(roof.At({0, -4.5f, -16}),
              Symmetric({{0.6f, -1.9f}, {0.6f, -0.6f}, {1.9f, -0.6f}, {1.9f, 0.6f}, {0.6f, 0.6f}, {0.6f, 1.9f}}), Green,
              Neon::Green);
    // The ward is 24 wide and a wing 14, so an offset of 19 (12 + 7) puts them wall to wall.
    // Changing either width means changing this.
    for (const float side : {-1, 1}) {
        AddRoofGear(AddWing(ward.At(side * 19, 4), Corners(Centred(14, 30)), 4, Surface::Sashes, Mint, White),
                    {14, 30});
    }
    AddParkingBays(block.Behind(PlaceNamed("Hospital Parking")), 5);
    AddLawn(ward.At(18, -24), {14, 12}, Tree::Blossom);
}

void AddPoliceStation(const Site& block, Vec2 size) {
    AddLand(block, size, Lerp(Paving, Steel, 0.3f), Surface::Paving);
    const Site house = block.Behind(PlaceNamed("Police Station")).At(0, 15);
    const Site roof = AddFrontedWing(house, {20, 18}, 4, Surface::Piers, Powder, SignKind::Lobby);
    AddMast(roof.At(5, 4), 12);
    AddRoofGear(roof, {20, 18});
    AddCanopy(house.At(0, -9), {13, 4.5f}, Blue, "POLICE", Neon::Blue);
    AddEmblem(roof.At({0, -3.8f, -9}), Star(7, 2.2f, 1.1f), Navy, Neon::Amber);
    for (const float side : {-1, 1}) {
        // Here too the offset is the sum of the half widths, 10 + 7.5.
        const Site wing = house.At(side * 17.5f, 1);
        AddRoofGear(AddFrontedWing(wing, {15, 14}, 2, Surface::Sashes, White,
                                   side < 0 ? SignKind::Shutter : SignKind::Entrance),
                    {15, 14});
        AddFlag(house.At(side * 8.5f, -13), Blue);
    }
    AddParkingBays(block.Behind(PlaceNamed("Police Parking")), 5);
    AddLawn(house.At(18, -19), {13, 11}, Tree::Round);
    // Turned by 180 so that the row at the back edge faces away from the block.
    AddTerrace(block.At(0, size.y / 2, 180), size.x, District::Midtown, true);
}

void AddGarage(const Site& block, Vec2 size) {
    AddLand(block, size, Concrete, Surface::Grain);
    const Site workshop = block.Behind(PlaceNamed("Garage")).At(0, 12);
    const Site roof = AddFrontedWing(workshop, {32, 16}, 1, Surface::Ribbons, Amber, SignKind::Shutter, 2);
    AddRoofGear(roof, {32, 16});
    AddNameBoard(roof.At({0, 0.3f, -7.5f}), "GARAGE", 3, Charcoal, Neon::Amber);
    roof.At({10.5f, 2.4f, -7})
        .Add(Torus(1.5f, 1.2f, Charcoal).Add(Cylinder(1.05f, 0.7f, Chrome, 8)).Turn(90, 0, 0), Seen::Nearby);
    for (const std::string_view bay : {"Garage Bay", "Garage Forecourt"}) {
        const Site site = block.Behind(PlaceNamed(bay));
        // A rectangle with a smaller one cut out leaves a glowing border 0.2 wide round a bay of 5
        // by 8.
        site.AddGlow(Floor(WithHole(Corners(Centred(5.4f, 8.4f)), Corners(Centred(5, 8))), kProud, Amber), Neon::Amber,
                     Seen::Nearby);
    }
    for (const float side : {-1, 1}) {
        AddFloodlight(workshop.At(side * 18, -18), 7);
        AddLawn(workshop.At(side * 22.5f, -2), {6, 18}, Tree::Round);
        for (int i = 0; i < 3; ++i)
            workshop.Prop(side < 0 ? PropKind::Barrel : PropKind::Cone, {side * 17.5f, 0, -10.0f - i * 1.3f});
    }
    AddTerrace(block.At(0, size.y / 2, 180), size.x, District::Midtown, true);
}

void AddShop(const Site& block, Vec2 size) {
    constexpr Vec2 kStore{26, 22};
    AddLand(block, size, Paving, Surface::Paving);
    // Half the depth plus 4 puts the shop front 4 behind the named place, which leaves room for
    // the canopy, 3 deep.
    const Site store = block.Behind(PlaceNamed("Shop")).At(0, 4 + kStore.y / 2);
    const Site roof = AddFrontedWing(store, kStore, 3, Surface::Arches, Coral, SignKind::Lobby);
    roof.AddSolid(Lathe({{7, 0}, {7, 1}, {6, 3.6f}, {3.4f, 5.8f}, {0, 6.6f}}, Lerp(Teal, Mint, 0.4f), 12).Flat());
    // The foot of the flag is sunk into the dome, whose top is at 6.6.
    AddFlag(roof.Lifted(5), Amber);
    AddCanopy(store.At(0, -kStore.y / 2), {20, 3}, Violet, "HERO OUTFITTERS", Neon::Amber);
    // Width left on each side of the shop, less a gap of 0.5. On a block 90 wide this is 31.5; the
    // terrace is then centred at 29.25 and runs from 13.5 to the edge at 45. This needs the shop
    // to stand on the block's centre line.
    const float flank = (size.x - kStore.x) / 2 - 0.5f;
    for (const float side : {-1, 1}) {
        AddTerrace(store.At(side * (size.x - flank) / 2, -kStore.y / 2 - 4), flank, District::Midtown, side < 0);
        AddLawn(store.At(side * 20.5f, 12), {11, 14}, Tree::Golden);
    }
    // The shop's closing terrace stands on the negative z edge and so isn't turned, unlike those
    // on the opposite edge of other blocks.
    AddTerrace(block.At(0, -size.y / 2), size.x, District::Midtown, true);
}

void AddCinema(const Site& block, Vec2 size) {
    constexpr Vec2 kHouse{24, 30};
    constexpr float kLetterPitch = 2.3f;
    constexpr std::string_view kName = "ORBIT";
    AddLand(block, size, Paving, Surface::Paving);
    const Site house = block.Behind(PlaceNamed("Cinema")).At(0, 4 + kHouse.y / 2), front = house.At(0, -kHouse.y / 2);
    const Site roof = AddFrontedWing(house, kHouse, 4, Surface::Piers, Rose, SignKind::Lobby);
    AddVaultedRoof(roof, kHouse - 4.0f, 4, Rose, Lerp(Teal, Steel, 0.5f));
    AddCanopy(front, {20, 3.2f}, Red, "TONIGHT - SKY PIRATES", Neon::Warm);
    // The upright sign is drawn as a side view, depth first and height second. It is 0.7 thick, so
    // its faces are at x = -0.35 and 0.35, where the letters go.
    front.Add(SideExtrusion({{0, 7.2f}, {-2.6f, 8}, {-2.6f, 21}, {-1, 23}, {1, 23}, {1, 7.2f}}, 0.7f, Navy));
    for (const float side : {-1, 1}) {
        // Letters run downwards from 18.4 in steps of 2.3, so the fifth sits at 9.2. A sixth would
        // fall at 6.9, below the sign's lower end at 7.2, so a longer name needs a smaller pitch
        // or a taller sign.
        for (int i = 0; i < std::ssize(kName); ++i) {
            front.At({side * 0.35f, 18.4f - i * kLetterPitch, -1.35f}, -side * 90)
                .AddGlow(Letters(kName.substr(i, 1), 1.7f, Amber), Neon::Pink, Seen::Nearby);
        }
        // The posters are 9 wide and centred 6.2 out, so they cover 1.7 to 10.7: clear of the
        // upright sign and inside the wall's half width of 12.
        AddPicture(front.At({side * 6.2f, 9, -kProud}), {-4.5f, 0, 9, 4.5f}, SignKind::Poster, side < 0 ? 0 : 2, White);
        const float flank = (size.x - kHouse.x) / 2 - 0.5f;
        AddTerrace(front.At(side * (size.x - flank) / 2, -3.5f), flank, District::Midtown, side < 0);
        AddLawn(house.At(side * 20, 6), {11, 12}, Tree::Blossom);
    }
    AddTerrace(block.At(0, size.y / 2, 180), size.x, District::Midtown, true);
}

void AddSchool(const Site& block, Vec2 size) {
    AddLand(block, size, Grass, Surface::Grain);
    const Site door = block.Behind(PlaceNamed("School")), house = door.At(0, 9);
    const Rect plan = Centred(35, 11);
    const float top = AddStoreys(house, Corners(plan), 0, 2, Surface::Sashes, Terracotta);
    house.Block(plan, 0, top);
    AddHipRoof(house.Lifted(top), plan.Size(), 3.6f, plan.height, Slate);
    // The belfry is 6.4 deep and centred at -4, so its front is at -7.2, well ahead of the
    // school's own at -5.5. The name board at -7.3 hangs just before it.
    const Site belfry = AddFrontedWing(house.At(0, -4), {6.4f, 6.4f}, 3, Surface::Arches, Cream, SignKind::Entrance);
    AddHipRoof(belfry.Lifted(0.3f), {5.4f, 5.4f}, 7, 6, Slate);
    AddNameBoard(house.At({0, 4.3f, -7.3f}), "SCHOOL", 1.2f, Pine, Neon::Warm);
    door.Add(Patch({-2, -12.5f, 4, 15}, Cream), Seen::Always, Surface::Paving);
    AddFlag(door.At(5, -3), Amber);
    for (const float side : {-1, 1}) {
        AddFlowerBed(door.At(side * 9, -2), 2, side < 0 ? Yellow : Pink);
        for (const float z : {-6, 8, 20}) AddTree(door.At(side * 23, z), z > 0 ? Tree::Round : Tree::Blossom, 1.2f);
    }
    const Site pitch = house.At(0, 17);
    // Track and grass lie at different heights, half of kProud and one and a half, so the smaller
    // one shows on top. The difference in size leaves a track 3 wide all round.
    pitch.Add(Floor(RoundedRect({40, 19}, 8, 3), kProud / 2, Terracotta), Seen::Always, Surface::Grain);
    pitch.Add(Floor(RoundedRect({34, 13}, 5, 3), 1.5f * kProud, Leaf), Seen::Always, Surface::Grain);
    for (const float x : {-14, 14}) {
        // One post and half a crossbar, paired into a goal 4 wide; the site's turn of 90 sets the
        // goals across the pitch's long axis.
        pitch.At(x, 0, 90).Add(
            Shape().AddPair(Strut({2, 0, 0}, {2, 2, 0}, 0.14f, White).Add(Strut({0, 2, 0}, {2, 2, 0}, 0.14f, White))),
            Seen::Nearby);
    }
}

void AddFactory(const Site& block, Vec2 size) {
    constexpr int kTeeth = 4;
    constexpr Vec2 kHall{40, 28};
    AddLand(block, size, Concrete.Shaded(0.8f), Surface::Grain);
    const Site hall = block.Behind(PlaceNamed("Kiln")).At(0, 6 + kHall.y / 2);
    const Site roof = AddFrontedWing(hall, kHall, 2, Surface::Tenement, Brick, SignKind::Shutter, 2);
    for (int i = 0; i < kTeeth; ++i) {
        const float pitch = kHall.x / kTeeth;
        // The top has no width and is shifted by half a pitch, so the ridge stands above the
        // positive x edge: one side is upright, the other slopes. With four teeth on a hall 40
        // wide the pitch is 10 and the centres are -15, -5, 5 and 15.
        Shape tooth = TaperedBox({pitch, kHall.y - 3}, {0, kHall.y - 3}, 3.6f, Slate, {pitch / 2, 0});
        // The upright side has a normal of 1 along x and becomes glass. The slope, 3.6 up over 10,
        // has a normal of about 0.94 along y and becomes slate. The ends match neither test and
        // stay brick.
        tooth.PaintFaces([](const ShapeVertex& face) {
            return face.Normal.x > 0.9f ? TealGlass : face.Normal.y > 0.5f ? Slate : Brick;
        });
        roof.At((i + 0.5f) * pitch - kHall.x / 2, 0).AddSolid(tooth, Seen::Always, Surface::Corrugated);
    }
    AddNameBoard(roof.At({0, 0.3f, 0.4f - kHall.y / 2}), "OLD KILN", 2.6f, Charcoal, Neon::Red);
    for (const auto& [x, height] : {std::pair{-14.0f, 42.0f}, {-5.0f, 34.0f}}) {
        const Site stack = hall.At(x, 21);
        stack.AddSolid(Lathe({{2.8f, 0}, {1.7f, height}, {0, height}}, Brick, 8).Flat(), Seen::Always, Surface::Bricks);
        // Bands are slightly wider than the tapering shaft. At 6.4 below the top of the shorter
        // stack the shaft has grown to about 1.91, still inside the band's 2; bands set much lower
        // would sink into the brick.
        for (const float drop : {1, 5})
            stack.Add(Lathe({{2, height - drop - 1.4f}, {1.95f, height - drop}}, Cream, 8).Flat());
    }
    AddStorageTank(hall.At(12, 21), 5, 9, Stone);
}

}  // namespace Content
