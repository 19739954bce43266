/*
 * Puts up the city's houses, hotels, podiums, cottages and warehouses out of walls, roofs and
 * frontages, each on a Site whose front looks along -z. A building usually grows upward: a ground
 * floor, then storeys that give back the height they reach, then a roof on a site lifted to that
 * height. What is shown and what blocks the way are added separately and must be kept to the same
 * plan. Variety comes from Site::Chance, so a spot gets the same building each time, and a draw
 * added early changes the picks after it.
 */
#include "content/city/pieces/buildings.h"

#include <fmt/format.h>

#include "content/city/pieces/plants.h"

namespace Content {
namespace {

using namespace Palette;
using enum Surface;

enum class Roof { Flat, Mansard, Gable, StreetGable, Hip };

// What the town houses of a district are drawn from. An entry that stands twice in a list is
// picked twice as often, as Shutters is in the old town.
struct TerraceStyle {
    Vec2 Size;
    Int2 Floors;  ///< Least and most, above the ground floor.
    float ShopShare;
    std::vector<Surface> Facades;
    std::vector<Color> Walls;
    std::vector<Roof> Roofs;
};

constexpr Color kTiles[] = {Terracotta, Terracotta, Brick, Lerp(Terracotta, Ochre, 0.4f), Slate};
constexpr Color kDecks[] = {Steel, Concrete, Stone.Shaded(0.9f), Lerp(Terracotta, Stone, 0.55f),
                            Lerp(Slate, Mint, 0.45f)};

// Built on first use and shared from then on, so the reference stays good. Districts that are not
// named below get the midtown style.
const TerraceStyle& StyleOf(District district) {
    static const TerraceStyle kOldTown{{9, 12},
                                       {1, 3},
                                       0.5f,
                                       {Shutters, Shutters, Arches},
                                       {Cream, Ochre, Peach, Rose, Mint, Powder, Coral, Sand},
                                       {Roof::Gable, Roof::StreetGable, Roof::StreetGable, Roof::Hip}};
    static const TerraceStyle kMidtown{{16, 16},
                                       {3, 7},
                                       0.85f,
                                       {Sashes, Sashes, Arches, Shutters, Piers},
                                       {Cream, Sand, Peach, Terracotta, Ochre, Stone, Powder, Rose},
                                       {Roof::Flat, Roof::Flat, Roof::Flat, Roof::Mansard}};
    static const TerraceStyle kRough{{15, 14},
                                     {2, 5},
                                     0.25f,
                                     {Tenement},
                                     {Brick, Rust, Brick.Shaded(0.85f), Earth, Terracotta.Shaded(0.9f), Rock},
                                     {Roof::Flat}};
    if (district == District::OldTown) return kOldTown;
    return district == District::Brickyards || district == District::Rustside ? kRough : kMidtown;
}

/// The front first, then round to the left.
Site WallOf(const Site& site, Vec2 size, int index) {
    // Two steps, because At applies its offset before its turn: the first turns, the second walks
    // out along the turned axis. For a plan 9 wide and 12 deg deep, wall 0 lies 6 out and wall 1
    // lies 4.5 out. A wall's length is thus size[index % 2].
    return site.At(kZero, index * 90.0f).At(0, -size[1 - index % 2] / 2);
}

// The first `streetWalls` walls, counted as in WallOf, get the frontage; the others get a row of
// the facade's windows. One box blocks the whole floor up to kGroundFloorHeight, so callers block
// just what stands above it.
void AddGroundFloor(const Site& site, Vec2 size, Surface facade, Color color, SignKind frontage, int streetWalls) {
    const Outline plan = Corners(Centred(size.x, size.y));
    for (int i = streetWalls; i < 4; ++i) {
        // The facade texture holds kFacadeCells bays and floors, so this is one floor high and as
        // many bays wide as fit: 6 bays give a width of 1.5, and the texture repeats.
        const Rect windows{0, 0, 1.0f * BaysIn(size[i % 2]) / kFacadeCells, 1.0f / kFacadeCells};
        WallOf(site, size, i)
            .At(0, kProud)
            .Add(Panel({-size[i % 2] / 2, 0, size[i % 2], kGroundFloorHeight}, color, windows), Seen::Always, facade);
    }
    // Reaches from below the top of the ground floor to above it, and so covers the seam with the
    // storeys.
    site.Add(Ledge(plan, kGroundFloorHeight - 0.25f, kGroundFloorHeight + 0.15f, 0.2f, Cream), Seen::Near);
    site.Block(Centred(size.x, size.y), 0, kGroundFloorHeight);
    for (int i = 0; i < streetWalls; ++i) {
        const Site wall = WallOf(site, size, i);
        // Set back by kProud, as a wall's front is -z, so that it does not share a plane with the
        // frontage on it.
        wall.At(0, kProud).Add(Panel({-size[i % 2] / 2, 0, size[i % 2], kGroundFloorHeight}, color));
        AddFrontage(wall, size[i % 2], frontage, color);
    }
}

void AddDormers(const Site& eave, float length, Color wall) {
    const int bays = BaysIn(length);
    for (int i = 1; i < bays; i += 2) {
        // A dormer on every other bay, with half a bay added for odd counts to keep the row
        // centred. Over 16 m, 4 bays give -4 and 4; over 15 m, 5 bays give -3 and 3. A single bay
        // gets none.
        const Site dormer = eave.At({(i + 0.5f * (bays % 2)) * length / bays - length / 2, 0.5f, 0.1f});
        dormer.Add(Extrusion(Symmetric({{0.8f, 0}, {0.8f, 1.5f}, {0, 2.1f}}), 1.6f, wall).Move({0, 0, 0.8f}),
                   Seen::Near);
        dormer.Add(Panel({-0.45f, 0.3f, 0.9f, 1.1f}, DarkGlass), Seen::Near);
    }
}

// Draws from the caller's own generator, so the number of draws made here also shifts what the
// caller picks afterwards.
void AddRoof(const Site& roof, Vec2 size, Roof kind, Color wall, Random& random) {
    const Color tiles = random.Pick(kTiles);
    const float rise = random.Range(3.0f, 4.0f);
    if (kind == Roof::Flat) {
        AddFlatRoof(roof, Corners(Centred(size.x, size.y)), Lerp(wall, Cream, 0.7f), random.Pick(kDecks));
        // Leaves here with either a billboard or roof gear, so flat roofs get no chimney from the
        // last line.
        return random.Chance(0.12f) ? AddBillboard(roof.At(0, 2 - size.y / 2)) : AddRoofGear(roof, size);
    }
    if (kind == Roof::Mansard) {
        AddHipRoof(roof, size, rise, 1.8f, random.Chance(0.5f) ? Slate : Lerp(Teal, Steel, 0.5f));
        AddDormers(roof.At(0, -size.y / 2), size.x, Cream);
    }
    if (kind == Roof::Gable) AddGableRoof(roof, size, rise, wall, tiles);
    // The quarter turn swaps the axes, so width and depth are swapped too and the roof still
    // covers the plan: 9 by 12 is passed as 12 by 9.
    if (kind == Roof::StreetGable) AddGableRoof(roof.At(kZero, 90), {size.y, size.x}, rise, wall, tiles);
    if (kind == Roof::Hip) AddHipRoof(roof, size, rise * 0.8f, size.x, tiles);
    AddChimney(roof.At(size.x * 0.25f, size.y * 0.2f), rise + 0.9f);
}

void AddPorch(const Site& wall, Color door, Color tiles) {
    wall.Add(Slab({-1.7f, -1.9f, 3.4f, 1.9f}, 0, 0.12f, Cream), Seen::Near);
    wall.Add(Panel({-1.1f, 0, 2.2f, 2.8f}, White), Seen::Nearby);
    // Moved out by kProud so that it lies before the white frame and not in its plane.
    wall.Add(Panel({-0.55f, 0.1f, 1.1f, 2.2f}, door).Move({0, 0, -kProud}), Seen::Nearby);
    // Its roof and the posts that hold it fade together, and are seen as far.
    wall.AddOverhang(
        {{fmt::format("porch {} {} {}", tiles.r, tiles.g, tiles.b), [&](const Site& porch) {
              // The tiles' colour is painted on directly, with no tint, so the kind's name carries
              // its three channels. Under one shared name, later porches would show the colour of
              // the first.
              porch.Add(TaperedBox({3.8f, 2.1f}, {0, 2.1f}, 1, tiles).Move({0, 2.7f, -1.05f}), Seen::Nearby);
              porch.Add(Shape().AddPair(Slab({1.4f, -1.8f, 0.18f, 0.18f}, 0, 2.7f, White)), Seen::Nearby);
          }}});
    wall.AddGlow(Box({0.2f, 0.3f, 0.2f}, Cream).Move({0.85f, 2.1f, -0.15f}), Neon::Warm, Seen::Near);
    wall.Light({0, 0, -1.5f}, 5, LampLight.Shaded(0.6f));
}

}  // namespace

std::string_view PickByBlock(const Site& site, std::span<const std::string_view> names) {
    // Adding 1 keeps the index from going negative for cells down to -1.
    const Int2 cell = CellAt(XZ(site.ToWorld(kZero))) + 1;
    // A step along y moves on by one name and a step along x by three, so neighbours differ in a
    // list of six: cell sums 7 and 10 give names 1 and 4. Buildings in one cell share a name, and
    // the list must not be empty.
    return names[(3 * cell.x + cell.y) % names.size()];
}

Vec2 TownHouseSize(District district) { return StyleOf(district).Size; }

void AddTownHouse(const Site& site, Vec2 size, District district, Plot plot) {
    const TerraceStyle& style = StyleOf(district);
    Random random = site.Chance();
    const Color wall = random.Pick(style.Walls);
    const Surface facade = random.Pick(style.Facades);
    // The upper end of a whole-number range is left out, hence the + 1: {1, 3} gives 1, 2 or 3
    // floors. A corner plot shows shops or doors on the front and on the next wall.
    const int floors = random.Range(style.Floors.x, style.Floors.y + 1), streetWalls = plot == Plot::Corner ? 2 : 1;
    const bool isRough = facade == Tenement, hasShops = random.Chance(style.ShopShare);
    const SignKind home = isRough && random.Chance(0.5f)
                              ? random.Pick(std::array{SignKind::Graffiti, SignKind::Shutter})
                              : SignKind::Entrance;
    AddGroundFloor(site, size, facade, Lerp(wall, isRough ? Rock : Cream, 0.4f).Shaded(0.92f),
                   hasShops ? SignKind::Shopfront : home, streetWalls);

    const Rect plan = Centred(size.x, size.y);
    const float top = AddStoreys(site, Corners(plan), kGroundFloorHeight, floors, facade, wall);
    // Starts where the box of the ground floor ends, so the two together block the house from the
    // ground to the top.
    site.Block(plan, kGroundFloorHeight, top);
    // Neighbours of one height must not share the planes of their cornices.
    AddRoof(site.At({0, top - random.Range(0.0f, 0.06f), 0}), size, random.Pick(style.Roofs), wall, random);

    const Site front = site.At(0, plan.y);
    if (isRough) AddFireEscape(front, kGroundFloorHeight, floors);
    if ((facade == Sashes || facade == Arches) && random.Chance(0.45f))
        AddBalconies(front, size.x, kGroundFloorHeight, floors, random.Pick(std::array{White, Pine, Navy}));
}

// Starts at the site's own height and returns a site on its roof, so that wings can be stacked by
// building the next one on the result.
Site AddWing(const Site& site, const Outline& plan, int floors, Surface facade, Color color, Color trim) {
    const float top = AddStoreys(site, plan, 0, floors, facade, color);
    // A plan that equals its own bounding rectangle gets the cheaper box; others, such as rounded
    // ones, are blocked by their true outline.
    if (plan == Corners(BoundsOf(plan))) {
        site.Block(BoundsOf(plan), 0, top);
    } else {
        site.Block(Prism(plan, 0, top, {}));
    }
    const Site roof = site.At({0, top, 0});
    // The roof's site has its own height and so, as a rule, its own numbers: stacked wings can
    // have different decks.
    AddFlatRoof(roof, plan, trim, roof.Chance().Pick(kDecks));
    return roof;
}

// `floors` counts the storeys above the ground floor, which comes on top of them.
Site AddFrontedWing(const Site& site, Vec2 size, int floors, Surface facade, Color color, SignKind frontage,
                    int streetWalls) {
    AddGroundFloor(site, size, facade, color.Shaded(0.9f), frontage, streetWalls);
    return AddWing(site.At({0, kGroundFloorHeight, 0}), Corners(Centred(size.x, size.y)), floors, facade, color);
}

Site AddPodium(const Site& site, Vec2 size, Color color) {
    Random random = site.Chance();
    return AddFrontedWing(site, size, 1, random.Pick(std::array{Ribbons, Arches, Piers}), color,
                          random.Chance(0.3f) ? SignKind::Lobby : SignKind::Shopfront, 4);
}

void AddHotel(const Site& site, Vec2 size) {
    constexpr std::string_view kNames[] = {"CORAL", "LAGOON", "PELICAN", "SEA BREEZE", "SUNSET", "LIDO"};
    constexpr Color kWalls[] = {White, Rose, Mint, Peach, Blossom, Lerp(Yellow, Cream, 0.5f)};
    constexpr float kSetback = 7;
    Random random = site.Chance();
    const Color wall = random.Pick(kWalls), accent = random.Pick(std::array{Teal, Coral, Pink, Sky});
    AddGroundFloor(site, size, Balconies, White, random.Chance(0.6f) ? SignKind::Shopfront : SignKind::Lobby, 4);
    Site level = site.At({0, kGroundFloorHeight, 0});
    // The tiers have rounded corners and do not cover the rectangle below, so this closes the
    // ground floor around them.
    level.Add(Patch(Centred(size.x, size.y), Cream, 0));
    // Up to three tiers, each 7 m narrower: a width of 30 gives 30, 23 and 16, while 20 gives a
    // single tier. At 14 or less there are none, and the sign and gear stand on the ground floor.
    for (int tier = 0; tier < 3 && size.x > 2 * kSetback; ++tier, size.x -= kSetback) {
        // Moving by half the setback keeps the +x ends in line, so the steps are all at the other
        // end: 30 wide ends at 15, and 23 wide round 3.5 ends at 15 too.
        level = AddWing(level.At(tier > 0 ? kSetback / 2 : 0, 0), RoundedRect(size, 4.5f),
                        tier == 0 ? random.Range(2, 5) : random.Range(1, 3), Balconies, wall, accent);
    }
    const Site sign = level.At({0, 0.3f, 1 - size.y / 2});
    AddNameBoard(sign, PickByBlock(site, kNames), 2.6f, accent.Shaded(0.75f),
                 random.Pick(std::array{Neon::Pink, Neon::Teal, Neon::Amber}));
    // The loop has narrowed size.x once more after the last tier, which keeps the gear well inside
    // the roof: from 30 it is down to 9, and 4 is left here.
    AddRoofGear(level.At(0, 2), size - 5.0f);
}

void AddCottage(const Site& site) {
    constexpr Color kWalls[] = {White, Cream, Powder, Mint, Peach, Rose, Lerp(Yellow, Cream, 0.55f)};
    Random random = site.Chance();
    const Color wall = random.Pick(kWalls), tiles = random.Pick(std::array{Terracotta, Slate, Brick, Pine, SlateGlass});
    const Vec2 size{9.4f, random.Range(7.5f, 9.5f)};
    const Rect plan = Centred(size.x, size.y);
    const float top = AddStoreys(site, Corners(plan), 0, random.Range(1, 3), Clapboard, wall);
    site.Block(plan, 0, top);
    // Stands 8 cm out from the walls so as not to share their plane. The porch below is moved out
    // by the same amount, or its door would be hidden behind this.
    site.Add(Sides(Corners(plan.Expanded(0.08f)), 0, 0.4f, Rock), Seen::Near, Bricks);

    const Site roof = site.At({0, top, 0});
    const Roof kind = random.Pick(std::array{Roof::Gable, Roof::StreetGable, Roof::Hip});
    if (kind == Roof::Hip) AddHipRoof(roof, size, 2.8f, size.x, tiles);
    // Dormers go with this roof alone, whose eave runs along the street; the turned gable shows
    // its end there.
    if (kind == Roof::Gable)
        AddGableRoof(roof, size, 3.3f, wall, tiles), AddDormers(roof.At(0, plan.y + 0.5f), size.x, wall);
    if (kind == Roof::StreetGable) AddGableRoof(roof.At(kZero, 90), {size.y, size.x}, 3.4f, wall, tiles);
    AddChimney(roof.At(2.6f, 1.2f), 3.8f);
    AddPorch(site.At(0, plan.y - 0.08f), random.Pick(std::array{Red, Teal, Navy, Amber}), tiles);
    for (const float x : {-3.3f, 3.3f}) AddBush(site.At(x, plan.y - 0.9f), 0.8f);
}

void AddWarehouse(const Site& site, Vec2 size, Color color) {
    constexpr float kEavesHeight = 7.5f, kPlinth = 1.2f;
    const Rect plan = Centred(size.x, size.y);
    site.Add(Sides(Corners(plan), 0, kPlinth, Concrete), Seen::Always, Bricks);
    // Begins exactly where the brick plinth stops. They are two calls because one Add lays on one
    // surface.
    site.Add(Sides(Corners(plan), kPlinth, kEavesHeight, color), Seen::Always, Corrugated);
    site.Add(Ledge(Corners(plan), kEavesHeight - 0.4f, kEavesHeight, 0.25f, White), Seen::Nearby);
    site.Block(plan, 0, kEavesHeight);
    AddVaultedRoof(site.At({0, kEavesHeight, 0}), size, size.x * 0.16f, color, Lerp(color, Chrome, 0.7f));
    ForEachWall(site, Corners(plan), [&](const Site& wall, float length) {
        AddPicture(wall, {-5, 0, 10, 5}, SignKind::Shutter, 0, color);
        // Windows 3 m wide, starting 2 m from one corner and ending more than 1 m before the
        // other. A 30 m wall gets six, from -13 to 9.5. They sit above the shutter, which is 5 m
        // high, and below the ledge.
        for (float x = 2 - length / 2; x < length / 2 - 4; x += 4.5f)
            wall.AddGlow(Panel({x, 5.6f, 3, 1}, SlateGlass), Neon::Cool, Seen::Nearby);
        wall.Light({0, 0, -2}, 9, CoolLight.Shaded(0.5f));
    });
}

}  // namespace Content
