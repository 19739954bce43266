/*
 * Turns a letter map and a list of street lines into the plan of the city: blocks, streets,
 * junctions and the outer kerb. MakeLayout scans the cells from the south-west, adding streets
 * wherever two cells are not joined and junctions as streets first need them; traffic lights and
 * the outline follow once all streets are known. Layout() keeps the one result for all callers.
 * District lookups read only the constant tables, so they also work while the layout is being
 * made.
 */
#include "content/city/layout/city_layout.h"

#include <algorithm>
#include <array>
#include <map>
#include <stdexcept>

namespace Content {
namespace {

// Ten cells need eleven lines, which must stay in rising order for the search in CellAt.
constexpr int kCells = 10;
/// The centre lines of the streets, the same along x and z.
constexpr std::array<float, kCells + 1> kLines{-360, -292, -224, -152, -78, 0, 78, 152, 224, 292, 360};
constexpr int kAvenueLine = 5;

/// North is at the top.
// clang-format off
constexpr std::string_view kMap[kCells] = {
    "..SSSSSYY.",
    ".SSSSSMYY.",
    "SSSPPMMKKK",
    "SSMPPDMMKK",
    "BMMDDDDMK.",
    "BMMDDDDMH.",
    "BBMMDDMMH.",
    ".BOOMMMRH.",
    ".BOOOORR..",
    "..BOOO....",
};
// clang-format on

constexpr std::pair<char, District> kLegend[] = {
    {'.', District::Shore},        {'D', District::Downtown},   {'M', District::Midtown},  {'O', District::OldTown},
    {'S', District::Suburb},       {'B', District::Beachfront}, {'P', District::Park},     {'H', District::Port},
    {'Y', District::MilitaryYard}, {'K', District::Brickyards}, {'R', District::Rustside},
};

constexpr Int2 kEast{1, 0}, kNorth{0, 1};

District DistrictOf(Int2 cell) {
    // Beyond the map is shore, so callers can ask about the neighbours of cells at the edge.
    if (cell.x < 0 || cell.y < 0 || cell.x >= kCells || cell.y >= kCells) return District::Shore;
    // The first row of the map is the northernmost, hence the flip: cell {3, 6} reads kMap[3][3],
    // a P. Every letter used in the map must be in kLegend, as the result is used unchecked.
    return std::ranges::find(kLegend, kMap[kCells - 1 - cell.y][cell.x], &std::pair<char, District>::first)->second;
}

/// Whether two neighbouring cells are one piece of land with no street between them.
bool AreJoined(Int2 a, Int2 b) {
    const District district = DistrictOf(a);
    return district == DistrictOf(b) &&
           (district == District::Shore || district == District::Park || district == District::MilitaryYard);
}

int LanesOn(int line) { return line == kAvenueLine ? 2 : 1; }
Vec2 HalfWidthsAt(Int2 corner) {
    return {Street{.Lanes = LanesOn(corner.x)}.HalfWidth(), Street{.Lanes = LanesOn(corner.y)}.HalfWidth()};
}

void AddBlock(CityLayout& layout, Int2 cell) {
    // Only the south-west cell of a joined area gets past this, so the area becomes one block.
    if (DistrictOf(cell) == District::Shore || AreJoined(cell, cell - kEast) || AreJoined(cell, cell - kNorth)) return;
    // Grows along the first row and column only, so joined areas have to be rectangles. The park
    // starts at {3, 6} and ends at {5, 8}: x from -152 to 0 and z from 78 to 224, less the half
    // widths of the streets around it.
    Int2 end = cell + 1;
    while (AreJoined(cell, {end.x, cell.y})) ++end.x;
    while (AreJoined(cell, {cell.x, end.y})) ++end.y;
    layout.Blocks.push_back(
        {DistrictOf(cell), cell,
         Rect::Between(XZ(CornerOf(cell)) + HalfWidthsAt(cell), XZ(CornerOf(end)) - HalfWidthsAt(end))});
}

int JunctionAt(CityLayout& layout, Int2 corner) {
    const Vec2 centre = XZ(CornerOf(corner));
    // Exact comparison works because the same corner always reads the same numbers from kLines.
    const auto index = std::ranges::find(layout.Junctions, centre, &Junction::Centre) - layout.Junctions.begin();
    if (index == std::ssize(layout.Junctions)) layout.Junctions.push_back({centre, HalfWidthsAt(corner)});
    return static_cast<int>(index);
}

void AddStreet(CityLayout& layout, Int2 corner, Int2 direction, int lanes) {
    const Street street{JunctionAt(layout, corner), JunctionAt(layout, corner + direction), lanes};
    // The size is the index the new street is about to get, so this must come before the push_back
    // below.
    for (const int end : {street.From, street.To}) layout.Junctions[end].Streets.push_back(std::ssize(layout.Streets));
    layout.Streets.push_back(street);
}

/// Busy crossings have lights: those of the avenues and of downtown.
bool NeedsLights(const CityLayout& layout, const Junction& junction) {
    const auto isAvenue = [&](int street) { return layout.Streets[street].Lanes > 1; };
    const auto isDowntown = [&](Vec2 corner) { return DistrictAt(corner) == District::Downtown; };
    return junction.Streets.size() == 4 &&
           (std::ranges::any_of(junction.Streets, isAvenue) ||
            std::ranges::any_of(Corners(Rect::Between(junction.Centre - 1.0f, junction.Centre + 1.0f)), isDowntown));
}

/// Walks round the built-up cells with them on the left, noting every turn.
Outline TraceOuterStreets(Int2 start) {
    const auto leftOf = [](Int2 direction) { return Int2{-direction.y, direction.x}; };
    const auto isBuilt = [](Int2 corner, Int2 diagonal) {
        // Maps a diagonal of 1 to 0 and of -1 to -1: the cell north-east of a corner shares its
        // indices, the south-west one has both less by 1.
        return DistrictOf(corner + (diagonal - 1) / 2) != District::Shore;
    };
    Outline turns;
    Int2 corner = start, direction = kEast;
    do {
        corner += direction;
        const Int2 left = leftOf(direction);
        // Turns right if the cell ahead on the right is built, goes straight on if only the left
        // one is, and otherwise turns left.
        const Int2 next = isBuilt(corner, direction - left)   ? -left
                          : isBuilt(corner, direction + left) ? direction
                                                              : left;
        if (next != direction) turns.push_back(XZ(CornerOf(corner)));
        direction = next;
    } while (corner != start);
    return turns;
}

CityLayout MakeLayout() {
    CityLayout layout;
    // Runs one past the last cell to add the streets along the far edges; the cells there count as
    // shore and add no block.
    for (int row = 0; row <= kCells; ++row) {
        for (int column = 0; column <= kCells; ++column) {
            const Int2 cell{column, row};
            AddBlock(layout, cell);
            if (!AreJoined(cell, cell - kNorth)) AddStreet(layout, cell, kEast, LanesOn(row));
            if (!AreJoined(cell, cell - kEast)) AddStreet(layout, cell, kNorth, LanesOn(column));
        }
    }
    // Has to wait for the loop above, since it counts all the streets of a junction.
    for (Junction& junction : layout.Junctions) junction.HasLights = NeedsLights(layout, junction);
    // The first block of the scan has shore to its south, so a walk east from its corner starts on
    // the outer edge. The negative inset moves the outline from the centre line out to the far
    // kerb.
    layout.OuterKerb = Inset(TraceOuterStreets(layout.Blocks.front().Cell), -Street{}.HalfWidth());
    return layout;
}

}  // namespace

float Street::HalfWidth() const {
    constexpr float kParkingStrip = 2, kGutter = 1;
    return Lanes * kLaneWidth + (Lanes == 1 ? kParkingStrip : kGutter);
}

const CityLayout& Layout() {
    // Made on the first call and kept, so references into it stay valid. MakeLayout must not reach
    // Layout(), for instance through BlockAt: re-entering the initialisation of a static is
    // undefined.
    static const CityLayout layout = MakeLayout();
    return layout;
}

District DistrictAt(Vec2 point) { return DistrictOf(CellAt(point)); }

// Steps west and then south to the cell the block is stored under. Shore has no block and throws;
// testing for it also ends the loops, as shore cells are joined without limit beyond the map.
const CityBlock& BlockAt(Int2 cell) {
    while (DistrictOf(cell) != District::Shore && AreJoined(cell, cell - kEast)) cell -= kEast;
    while (DistrictOf(cell) != District::Shore && AreJoined(cell, cell - kNorth)) cell -= kNorth;
    const auto block = std::ranges::find(Layout().Blocks, cell, &CityBlock::Cell);
    if (block == Layout().Blocks.end()) throw std::out_of_range("That cell of the city has no block");
    return *block;
}

Int2 CellAt(Vec2 point) {
    const auto along = [](float v) {
        // The last line at or below v: 0 falls in cell 5, while -400 gives -1 and 400 gives 10,
        // both off the map and so shore.
        return static_cast<int>(std::ranges::upper_bound(kLines, v) - kLines.begin()) - 1;
    };
    return {along(point.x), along(point.y)};
}

// The south-west corner of the cell. Indices from 0 to 10 are valid; at() throws on others.
Vec3 CornerOf(Int2 cell) { return {kLines.at(cell.x), kRoadLevel, kLines.at(cell.y)}; }

}  // namespace Content
