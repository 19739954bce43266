/*
 * Fills the city's blocks. AddBlock sets a site in the middle of the land, lays the sidewalks and
 * hands over to FillLand, which prefers a landmark's builder and otherwise goes by district. The
 * block builders divide the land in local coordinates, put a turned site on each part and let
 * smaller builders work there. Land has a visible cover and a firm ground, which AddLand makes
 * from one shape, while the courtyard block lays them separately.
 */
#include "content/city/districts/districts.h"
#include "content/city/pieces/buildings.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"

namespace Content {
namespace {

using namespace Palette;

using BlockBuilder = void (*)(const Site& block, Vec2 size);

/// A block that holds one of these places is built round it.
constexpr std::pair<std::string_view, BlockBuilder> kLandmarkBlocks[] = {
    {"Plaza", AddPlaza},
    {"Town Hall", AddTownSquare},
    {"Hospital", AddHospital},
    {"Police Station", AddPoliceStation},
    {"Garage", AddGarage},
    {"Shop", AddShop},
    {"Ball Court", AddBallCourt},
    {"Scrapyard", AddScrapyard},
    {"Kiln", AddFactory},
    {"Cinema", AddCinema},
    {"School", AddSchool},
    {"Park", AddPark},
    {"Military Yard", AddMilitaryYard},
};

/// Towers on two opposite quarters, so that each has air round it for the rope, and lower offices on the others.
void AddTowerBlock(const Site& block, Vec2 size) {
    constexpr float kLane = 4;
    constexpr int kMostFloors = 21, kTowerKinds = 5;
    AddLand(block, size, Lerp(Paving, Steel, 0.35f), Surface::Paving);
    Random random = block.Chance();
    const Vec3 centre = block.ToWorld(kZero);
    const Int2 cell = CellAt(XZ(centre));
    // The lane is taken off before halving, and the centres lie a quarter plus a lane apart. Land
    // 64 wide gives quarters of 30 centred at -17 and 17, with 4 free between them.
    const Vec2 quarter = (size - kLane) / 2.0f;
    const Outline spots = Corners(Centred(quarter.x + kLane, quarter.y + kLane));
    for (int i = 0; i < 4; ++i) {
        const Site plot = block.At(FromXZ(spots[i]));
        const Site roof = AddPodium(plot, quarter, random.Pick(std::array{Cream, Stone, Sand, White, Peach}));
        const float side = std::min(quarter.x, quarter.y) - 4;
        if (i % 2 == 0) {
            // Towers lose a floor for about every 22 from the world's origin. At 110 away with a
            // draw of 1 that is 21 - 5 - 1 + 2 = 17; close to the origin the sum can reach 23, so
            // it is capped at kMostFloors below.
            const int floors = kMostFloors - RoundToInt(Length(plot.ToWorld(kZero)) / 22) - random.Range(0, 3) + 2;
            // The kind comes from the cell and not from chance: i / 2 is 0 for the first tower and
            // 1 for the second, so the two on a block always differ.
            AddTower(roof.At(kZero, random.Range(0, 4) * 90.0f), side, std::min(floors, kMostFloors),
                     static_cast<Tower>((cell.x * 2 + cell.y * 4 + i / 2) % kTowerKinds));
        } else if (random.Chance(0.7f)) {
            const Site top = AddWing(roof, RoundedRect(Vec2{side}, random.Range(1.6f, 4.0f)), random.Range(2, 8),
                                     random.Pick(std::array{Surface::Sashes, Surface::Ribbons, Surface::Balconies}),
                                     random.Pick(std::array{Terracotta, Cream, Powder, Ochre}));
            AddRoofGear(top, Vec2{side});
        } else {
            // Stands 1.5 inside the podium's outer edge. The half turn on the +z side makes the
            // boards of opposite quarters face opposite ways.
            AddBillboard(roof.At(0, Sign(spots[i].y) * (quarter.y / 2 - 1.5f), spots[i].y > 0 ? 180 : 0));
            AddRoofGear(roof, quarter - 5.0f);
        }
    }
}

/// `front` is the middle of the garden's edge on the sidewalk.
void AddGarden(const Site& front, Vec2 size, bool isLast) {
    Random random = front.Chance();
    const float setback = random.Range(9.5f, 11.5f), half = size.x / 2;
    AddCottage(front.At(0, setback));
    front.Add(Patch({-0.8f, 0, 1.6f, setback - 3}, Cream), Seen::Nearby, Surface::Paving);
    constexpr float kGateway = 2;
    // Hedge or fence runs from 0.3 inside the corner to the gateway. A garden 20 wide has a run of
    // 8.7, from -9.7 to -1 and from 1 to 9.7. The hedge takes its left end, the fence its middle.
    const float run = half - 0.3f - kGateway / 2;
    const bool hedged = random.Chance(0.5f);
    for (const float x : {-half + 0.3f, kGateway / 2}) {
        if (hedged) AddHedge(front, {x, 0.2f, run, 0.8f});
        if (!hedged) AddPicketFence(front.At(x + run / 2, 0.4f), run);
    }
    // A garden brings only the hedge on its -x side, since the next one in the row brings the
    // other. The last has no such neighbour and closes the row itself.
    AddHedge(front, {-half + 0.1f, 1.2f, 0.7f, size.y - 1.4f}, 1.3f);
    if (isLast) AddHedge(front, {half - 0.8f, 1.2f, 0.7f, size.y - 1.4f}, 1.3f);
    if (!hedged) front.Prop(PropKind::Gate, {0, 0, 0.4f}, 90);
    const float side = random.Chance(0.5f) ? 1 : -1;
    if (random.Chance(0.6f))
        AddTree(front.At(side * (half - 2.4f), 3.2f), random.Pick(std::array{Tree::Round, Tree::Blossom, Tree::Golden}),
                0.85f);
    // The pool takes the place of the tree at the back; otherwise that tree stands on the side
    // opposite the front one.
    if (random.Chance(0.35f)) return AddPool(front.At(0, size.y - 4.2f), {7, 3.6f});
    AddTree(front.At(-side * (half - 3.5f), size.y - 3.5f), random.Pick(std::array{Tree::Round, Tree::Pine}), 1.1f);
}

void AddGardenBlock(const Site& block, Vec2 size) {
    constexpr int kAbreast = 3;
    AddLand(block, size, Grass, Surface::Grain);
    // Chooses which axis the rows of three run along. It indexes `size` both as turns and as 1 -
    // turns, so it may only be 0 or 1.
    const int turns = block.Chance().Range(0, 2);
    const Vec2 garden{size[turns] / kAbreast, size[1 - turns] / 2};
    for (int i = 0; i < 2 * kAbreast; ++i) {
        // The first turn picks the row, the second row facing the other way; the shift then
        // applies in the turned frame. For i = 4 that is a half turn and the middle garden, with
        // its front on the block's edge.
        AddGarden(block.At(kZero, turns * 90.0f + i / kAbreast * 180.0f).At((i % kAbreast - 1) * garden.x, -garden.y),
                  garden, i % kAbreast == kAbreast - 1);
    }
}

/// A hotel on the landward side, and its pool terrace towards the sea.
void AddResort(const Site& block, Vec2 size) {
    constexpr float kDepth = 20;
    AddLand(block, size, Cream, Surface::Paving);
    const Site seaward = block.At(kZero, 90);
    // The site is turned a quarter, so its x runs along the block's z and the sizes swap with it.
    const Vec2 turned{size.y, size.x};
    // Puts the hotel's back on the land's edge: with 60 from front to back it covers z from 10 to
    // 30, and the terrace's site at -11 lies near the middle of the rest.
    AddHotel(seaward.At(0, (turned.y - kDepth) / 2), {turned.x, kDepth});
    const Site terrace = seaward.At(0, -kDepth / 2 - 1);
    AddPool(terrace, {20, 9});
    for (int i = 0; i < 5; ++i) {
        const Site spot = terrace.At(i * 4.5f - 9, 7.5f);
        AddLounger(spot, i % 2 ? Coral : Teal);
        if (i % 2 == 0) spot.Prop(PropKind::Parasol, {1.6f, 0, 0.5f});
    }
    for (const float side : {-1, 1}) {
        const Site lawn = terrace.At(side * (turned.x / 2 - 6), 0);
        lawn.Add(Floor(RoundedRect({9, turned.y - kDepth - 7}, 3, 2), kProud, Grass), Seen::Always, Surface::Grain);
        for (const float z : {-7, 0, 7}) AddTree(lawn.At(z == 0 ? 1.5f : -1.5f, z), Tree::Palm);
        // The two lengths cover x from -12.5 to -2.5 and from 2.5 to 12.5, which leaves a way
        // through, 5 wide, towards the sea.
        AddHedge(terrace, {side * 7.5f - 5, -(turned.y - kDepth) / 2 + 1.5f, 10, 0.9f});
    }
}

void FillLand(const Site& site, const CityBlock& block) {
    const Vec2 size = block.Land().Size();
    // The first match in table order wins, and it overrides the district. The test uses the kerb's
    // outline in world coordinates, not the site's frame.
    for (const auto& [place, build] : kLandmarkBlocks) {
        if (block.Kerb.Contains(XZ(PlaceNamed(place).Position))) return build(site, size);
    }
    switch (block.District) {
        case District::Downtown: return AddTowerBlock(site, size);
        case District::Suburb: return AddGardenBlock(site, size);
        case District::Beachfront: return AddResort(site, size);
        case District::Port: return AddDepot(site, size);
        default: return AddCourtyardBlock(site, size, block.District);
    }
}

}  // namespace

void AddLand(const Site& site, Vec2 size, Color color, Surface surface) {
    const Shape land = Patch(Centred(size.x, size.y), color, 0);
    site.Add(land, Seen::Always, surface);
    site.Ground(land);
}

void AddTerrace(const Site& front, float length, District district, bool startsAtCorner) {
    constexpr float kMostShift = 0.14f;
    const Vec2 usual = TownHouseSize(district);
    const int count = std::max(1, RoundToInt(length / usual.x));
    Random random = front.Chance();
    float left = -length / 2;
    for (int i = 1; i <= count; ++i) {
        // Inner party walls shift by up to 0.14 of an average house, so a house between two of
        // them is 0.72 to 1.28 of that width. The last wall never shifts, so the row ends exactly
        // at length / 2.
        const float right = length * ((i + (i < count ? random.Range(-kMostShift, kMostShift) : 0)) / count - 0.5f);
        AddTownHouse(front.At((left + right) / 2, usual.y / 2), {right - left, usual.y}, district,
                     i == 1 && startsAtCorner ? Plot::Corner : Plot::Between);
        left = right;
    }
}

void AddCourtyardBlock(const Site& block, Vec2 size, District district) {
    const float depth = TownHouseSize(district).y;
    const bool isRough = district == District::Brickyards || district == District::Rustside;
    // The whole land is made firm at once, without a look; the houses, alleys and yard bring the
    // visible cover.
    block.Ground(Patch(Centred(size.x, size.y), {}, 0));
    ForEachWall(block, Corners(Centred(size.x, size.y)), [&](const Site& side, float length) {
        constexpr float kAlley = 5;
        const float gap = depth + (isRough ? kAlley : 0);
        // Each terrace starts at its wall's beginning and stops short of the next one's corner
        // house. With a length of 60, a depth of 10 and an alley, it runs from -30 to 15, the
        // alley from 15 to 20, and the neighbour fills the rest.
        AddTerrace(side.At(-gap / 2, 0), length - gap, district, true);
        // Leaves only the work on this wall; the others and the yard still follow.
        if (!isRough) return;
        const Site alley = side.At(length / 2 - depth - kAlley / 2, depth / 2);
        alley.Add(Patch(Centred(kAlley, depth), Concrete.Shaded(0.75f), 0), Seen::Always, Surface::Grain);
        AddDumpster(alley.At(1.6f, 0, 90));
        alley.Prop(PropKind::Crate, {1.6f, 0, -3});
    });
    const Vec2 yard = size - 2 * depth;
    block.Add(Patch(Centred(yard.x, yard.y), isRough ? Concrete.Shaded(0.75f) : Grass, 0), Seen::Always,
              Surface::Grain);
    if (isRough) {
        AddContainer(block.At(4, 3), Rust);
        return AddBrazier(block.At(-3, -2));
    }
    AddTree(block.At(-yard.x / 5, yard.y / 5), Tree::Round, 1.3f);
    AddTree(block.At(yard.x / 5, -yard.y / 5), block.Chance().Pick(std::array{Tree::Blossom, Tree::Golden}), 1.1f);
}

void AddBlock(const Site& world, const CityBlock& block) {
    const Site site = world.At(FromXZ(block.Land().Center(), kGroundLevel));
    AddSidewalks(site, block.Land().Size(), block.District);
    FillLand(site, block);
}

}  // namespace Content
