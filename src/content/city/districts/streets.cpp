/*
 * Lays the streets of the city and the sidewalks beside them. AddStreets reads the shared
 * Layout(), draws a roadway for each street, then the junctions, and last adds one ground surface
 * at road level. AddSidewalks rings a single block and AddOuterSidewalk runs round the whole city;
 * both build a kerb and a band of slabs, then hand each straight side to Furnish, which sets out
 * lamps, trees and clutter in the style of the district. Roads, kerbs and junctions share the kerb
 * radius, stop line and walking line, so a change to one of these moves parts in several
 * functions.
 */
#include "content/city/districts/districts.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"
#include "content/city/pieces/walls.h"

namespace Content {
namespace {

using namespace Palette;

// How far the top of the kerb lies back from its foot; the slabs begin there.
constexpr float kKerbstone = 0.3f;
constexpr float kLineWidth = 0.16f;
constexpr float kFurnitureLine = 0.95f;  ///< Metres from the kerb.
constexpr Color kRoadPaint = White.Shaded(0.93f);

// What Furnish puts along a sidewalk. StyleOf names only the members that differ from these
// defaults, and it must name them in the order declared here.
struct SidewalkStyle {
    Color Slabs = Paving;
    PropKind Lamp = PropKind::StreetLamp;
    // Empty means no trees. One entry is picked for a whole side, so a kind listed twice has two
    // chances.
    std::vector<Tree> Trees;
    // Furnish picks from this without testing for empty, so a style needs at least one entry.
    std::vector<PropKind> Clutter{PropKind::Bin, PropKind::Hydrant, PropKind::Bench, PropKind::Postbox};
    bool HasBuses = false;
};

SidewalkStyle StyleOf(District district) {
    switch (district) {
        case District::Downtown:
            return {
                .Slabs = Lerp(Paving, Chrome, 0.5f), .Trees{Tree::Round, Tree::Round, Tree::Blossom}, .HasBuses = true};
        case District::Midtown:
            return {.Trees{Tree::Round, Tree::Round, Tree::Golden, Tree::Blossom}, .HasBuses = true};
        case District::OldTown:
            return {.Slabs = Lerp(Paving, Peach, 0.4f), .Lamp = PropKind::Lantern, .Trees{Tree::Cypress}};
        case District::Suburb: return {.Lamp = PropKind::Lantern, .Clutter{PropKind::Hydrant, PropKind::Postbox}};
        case District::Park: return {.Lamp = PropKind::Lantern};
        case District::Beachfront: return {.Slabs = Lerp(Paving, Cream, 0.6f), .Trees{Tree::Palm}};
        case District::Shore: return {.Clutter{PropKind::Bench}};
        // Takes the districts not named above, such as the port and Rustside.
        default:
            return {.Slabs = Lerp(Paving, Concrete, 0.75f),
                    .Clutter{PropKind::Hydrant, PropKind::Barrel, PropKind::Bin, PropKind::Cone}};
    }
}

bool IsBeforeAPlace(const Site& site) {
    constexpr float kClearance = 6, kForecourt = 20, kRun = 105;
    const auto isNear = [&](const Place& place) {
        // The spot as seen from the place, with z ahead of it and x across.
        const Vec3 local = Inverse(place.Rotation()) * (site.ToWorld(kZero) - place.Position);
        // A ramp keeps 105 m clear both ways, a booster 105 m behind and 20 m ahead, other kinds
        // only the 20 m ahead. A spot at x = 3, z = -80 is therefore kept free for a booster but
        // not for a metro entrance.
        const float behind = place.Kind == PlaceKind::Booster || place.Kind == PlaceKind::Ramp ? kRun : 0;
        const float ahead = place.Kind == PlaceKind::Ramp ? kRun : kForecourt;
        // An exact comparison: a place at any other height holds no furniture back.
        return place.Position.y == kGroundLevel && std::abs(local.x) < kClearance && local.z > -behind &&
               local.z < ahead;
    };
    return std::ranges::any_of(Places(), isNear);
}

/// Where a street ends at another, its crossings meet the middle of a long sidewalk.
bool IsAtACrossing(const Site& site) {
    constexpr float kClearance = 2;
    const Vec2 spot = XZ(site.ToWorld(kZero));
    // Tests each junction's rectangle, widened on all sides, in plan only; height plays no part.
    return std::ranges::any_of(Layout().Junctions, [&](const Junction& junction) {
        return Rect::Between(junction.Centre - junction.HalfSize, junction.Centre + junction.HalfSize)
            .Expanded(kWalkingLine + kClearance)
            .Contains(spot);
    });
}

bool IsInTheWay(const Site& site) { return IsBeforeAPlace(site) || IsAtACrossing(site); }

/// `kerb` is the middle of one side, with the road before it.
void Furnish(const Site& kerb, float length, const SidewalkStyle& style) {
    constexpr float kSpacing = 11, kCornerGap = 9;
    Random random = kerb.Chance();
    // Always even, so both ends of the row have even indices and the lamps take the odd ones
    // between. A side of 80 m gives RoundToInt(62 / 22) = 3 and so 6 gaps of about 10.3 m. The
    // minimum of 1 matters on short sides, because gaps is a divisor below.
    const int gaps = 2 * std::max(1, RoundToInt((length - 2 * kCornerGap) / (2 * kSpacing)));
    const std::optional<Tree> tree = style.Trees.empty() ? std::nullopt : std::optional(random.Pick(style.Trees));
    for (int i = 0; i <= gaps; ++i) {
        const Site spot = kerb.At((length - 2 * kCornerGap) * (static_cast<float>(i) / gaps - 0.5f), kFurnitureLine);
        // A skipped spot draws no random numbers, so a place added nearby can also alter the
        // furniture further along this side.
        if (IsInTheWay(spot)) continue;
        if (i % 2 == 1) {
            spot.Prop(style.Lamp, kZero);
        } else if (style.HasBuses && i == 2 && random.Chance(0.15f)) {
            // Only index 2 can get a shelter, hence at most one to a side. If the draw fails, the
            // spot may still get a tree.
            AddBusShelter(spot);
        } else if (tree && (i % 4 == 0 || random.Chance(0.4f))) {
            // Free spots 0, 4, 8 and so on always get the tree; the other even ones get it in 40%
            // of cases.
            AddTree(spot, *tree, *tree == Tree::Palm ? 1 : 0.85f);
            spot.Add(Patch(Centred(1.2f, 1.2f), Bark), Seen::Near);
        }
        // Tested separately, since 4.5 m along the kerb may lie in a clear zone that the spot
        // itself misses. The last spot gets no neighbour, as that would stand past the end of the
        // row.
        const Site beside = spot.At(4.5f, 0, 180);
        if (i % 2 == 0 && i < gaps && random.Chance(0.75f) && !IsInTheWay(beside))
            beside.Prop(random.Pick(style.Clutter), kZero);
    }
}

/// `landward` is 1 when the sidewalk lies inside the kerb and -1 when it lies outside.
void AddKerb(const Site& site, const Outline& kerb, float landward) {
    // A negative inset grows the outline, so for the outer kerb the top lies outside the foot.
    const Outline top = Inset(kerb, landward * kKerbstone);
    // A sloping band from the foot up to y = 0. On the outer kerb the top ring is the wider one,
    // and the band must be turned inside out to face the road.
    const auto skin = [&](const Outline& low, float lowY, const Outline& high, Color color) {
        Shape band = Loft({Ring::AtY(lowY, low, color), Ring::AtY(0, high, color)}, 0, Ends::Open);
        return landward > 0 ? band : band.TurnInsideOut();
    };
    site.Add(skin(kerb, kRoadLevel - kGroundLevel, top, Lerp(Stone, White, 0.5f)), Seen::Nearby);
    site.Ground(skin(kerb, kRoadLevel - kGroundLevel, top, {}));
}

// The frame looks towards the junction from the end of the roadway, so all the paint lies at
// negative z.
void AddCrossing(const Site& end, float halfWidth) {
    constexpr float kPitch = 1.3f, kStripe = 0.65f, kLength = 3;
    // Whole stripes only, centred on the road: a half width of 6 gives 9 stripes with centres from
    // -5.2 to 5.2.
    const int stripes = FloorToInt(2 * halfWidth / kPitch);
    Shape paint;
    for (int i = 0; i < stripes; ++i) {
        paint.Add(
            Patch({(i - (stripes - 1) / 2.0f) * kPitch - kStripe / 2, -kWalkingLine - kLength / 2, kStripe, kLength},
                  kRoadPaint));
    }
    // The stop line covers only the half with positive x, that of the cars coming up to the
    // junction.
    end.Add(paint.Add(Patch({0, -kStopLine, halfWidth - 0.6f, 0.4f}, kRoadPaint)), Seen::Nearby);
}

Shape Dashes(float x, float length, Color color) {
    constexpr float kPitch = 7;
    // The pitch is stretched to fit whole dashes, with a quarter of it free at either end. 70 m
    // gives 10 dashes of 3.5 m, from -33.25 to 33.25. Below 3.5 m the count is 0 and the shape
    // stays empty.
    const int count = RoundToInt(length / kPitch);
    Shape dashes;
    for (int i = 0; i < count; ++i)
        dashes.Add(
            Patch({x - kLineWidth / 2, length * ((i + 0.25f) / count - 0.5f), kLineWidth, length / count / 2}, color));
    return dashes;
}

/// Bunting needs houses on both sides to hang from.
void DeckOutOldTown(const Site& middle, const Street& street) {
    const float width = 2 * (street.HalfWidth() + kSidewalkWidth);
    const auto hasHouses = [&](float side) {
        // The land begins at half this distance from the centre line, so the point falls well
        // inside the neighbouring block.
        const Vec2 spot = XZ(middle.ToWorld({side * width, 0, 0}));
        // The town hall's cell is Old Town too, but an open square, so it is ruled out by name.
        return DistrictAt(spot) == District::OldTown && CellAt(spot) != CellAt(XZ(PlaceNamed("Town Hall").Position));
    };
    if (!hasHouses(-1) || !hasHouses(1)) return;
    for (const float z : {-18, -6, 6, 18}) AddBunting(middle.At(0, z), width, 7.4f);
}

void AddJunction(const Site& site, const Junction& junction) {
    const Vec2 half = junction.HalfSize;
    Shape asphalt = Patch(Rect::Between(-half, half), Asphalt, 0);
    for (const Vec2& corner : Corners(Rect::Between(-half, half))) {
        // Under the rounded corner of the kerb.
        const Vec2 out = glm::sign(corner) * kKerbRadius;
        asphalt.Add(Floor({corner, corner + Vec2{out.x, 0}, corner + Vec2{0, out.y}}, 0, Asphalt));
    }
    site.Add(asphalt, Seen::Always, Surface::Grain);
    site.Add(Floor(Ellipse({0.45f, 0.45f}, 12, {2, -1.5f}), kProud / 2, Asphalt.Shaded(0.8f)), Seen::Near);
    // Stands in for the lamps of its four corners.
    site.Light(kZero, Length(half) * 2, LampLight.Shaded(0.5f));
    if (!junction.HasLights) return;
    for (int arm = 0; arm < 4; ++arm) {
        // On the right of the cars that arrive along that arm, facing them.
        site.At(kZero, arm * 90.0f)
            .Prop(PropKind::TrafficLight,
                  {half[arm % 2] + kFurnitureLine, kGroundLevel, -half[1 - arm % 2] - kStopLine});
    }
}

}  // namespace

void AddRoadway(const Site& middle, const Street& street, float length, bool crossingBehind, bool crossingAhead) {
    // Lane markings stop at the stop lines, which keeps them off the crossings.
    const float half = street.HalfWidth(), marked = length - 2 * kStopLine;
    middle.Add(Patch(Centred(2 * half, length), Asphalt, 0), Seen::Always, Surface::Grain);
    const auto line = [&](float x, Color color) {
        return Patch({x - kLineWidth / 2, -marked / 2, kLineWidth, marked}, color);
    };
    if (street.Lanes == 1) {
        middle.Add(Dashes(0, marked, Lerp(Amber, White, 0.25f)), Seen::Nearby);
    } else {
        middle.Add(Shape().AddPair(line(kLineWidth, Amber)));
        // One dashed line in each direction suits two lanes each way, the most that LanesOn gives.
        middle.Add(Shape().AddPair(Dashes(kLaneWidth, marked, kRoadPaint)), Seen::Nearby);
    }
    middle.Add(Shape().AddPair(line(street.Lanes * kLaneWidth, Lerp(Asphalt, White, 0.5f))), Seen::Nearby);
    if (crossingAhead) AddCrossing(middle.At(0, length / 2), half);
    if (crossingBehind) AddCrossing(middle.At(0, -length / 2, 180), half);
}

void AddStreets(const Site& world) {
    const CityLayout& layout = Layout();
    for (const Street& street : layout.Streets) {
        const Junction &from = layout.Junctions[street.From], &to = layout.Junctions[street.To];
        const Vec2 along = Normalized(to.Centre - from.Centre);
        // Streets follow an axis, so one part of along is zero and the product keeps only the half
        // size that counts: {1, 0} keeps x.
        const Vec2 start = from.Centre + along * from.HalfSize, end = to.Centre - along * to.HalfSize;
        const Site middle = world.At(FromXZ((start + end) / 2.0f), Heading(FromXZ(along)));
        // No crossing is painted at a junction that joins only two streets.
        AddRoadway(middle, street, Distance(start, end), from.Streets.size() > 2, to.Streets.size() > 2);
        DeckOutOldTown(middle, street);
    }
    for (const Junction& junction : layout.Junctions) AddJunction(world.At(FromXZ(junction.Centre)), junction);

    // One sheet under all streets, so that wheels meet few seams. Only the pond reaches below it. It ends where the
    // outer kerb begins: where the shore turns inwards that kerb's rounded corner lies beyond the square outline.
    const CityBlock& park = *std::ranges::find(layout.Blocks, District::Park, &CityBlock::District);
    const Outline outerKerb = Rounded(layout.OuterKerb, kKerbRadius, 3);
    // The hole is the first Park block of the layout, which has to exist for the search above.
    world.Ground(Floor(WithHole(outerKerb, Corners(park.Land())), kRoadLevel, {}));
}

void AddSidewalks(const Site& block, Vec2 landSize, District district) {
    const SidewalkStyle style = StyleOf(district);
    const Rect land = Centred(landSize.x, landSize.y);
    // The square keeps sharp corners for the far view and to give Furnish four straight sides; the
    // rounded kerb shapes the near view and the ground.
    const Outline square = Corners(land.Expanded(kSidewalkWidth)), kerb = Rounded(square, kKerbRadius, 3);
    const Shape slabs = Floor(WithHole(Inset(kerb, kKerbstone), Corners(land)), 0, style.Slabs);
    AddKerb(block, kerb, 1);
    block.Add(slabs, Seen::Nearby, Surface::Paving);
    block.Add(Floor(WithHole(square, Corners(land)), 0, style.Slabs), Seen::Far, Surface::Paving);
    block.Ground(slabs);
    ForEachWall(block, square, [&](const Site& side, float length) { Furnish(side, length, style); });
}

void AddOuterSidewalk(const Site& world) {
    const SidewalkStyle style = StyleOf(District::Shore);
    const Outline& square = Layout().OuterKerb;
    const Outline kerb = Rounded(square, kKerbRadius, 3);
    // Here the kerb is the inner edge and the grown square the outer one. The slabs carry
    // kGroundLevel themselves because they go to the unlifted world, while AddKerb expects a site
    // whose y = 0 is the top of the kerb.
    const Shape slabs =
        Floor(WithHole(Inset(square, -kSidewalkWidth), Inset(kerb, -kKerbstone)), kGroundLevel, style.Slabs);
    AddKerb(world.Lifted(kGroundLevel), kerb, -1);
    world.Add(slabs, Seen::Always, Surface::Paving);
    world.Ground(slabs);
    // Each side is turned round, since this sidewalk lies on the opposite side of its kerb from
    // one around a block.
    ForEachWall(world.Lifted(kGroundLevel), square,
                [&](const Site& side, float length) { Furnish(side.At(kZero, 180), length, style); });
}

}  // namespace Content
