/*
 * Builds the island outside the city's kerb: the ring of shore and sea, hills, tracks, scattered
 * plants and the lighthouse. Shore and sea come from the same sweep, which asks a section function
 * for a cross-section at each coast point and joins neighbours into a closed band. AddCoast works
 * at world height and gives the land and the seabed to the ground, while AddCountryside lifts its
 * site to kGroundLevel first. The hill table and Tracks serve twice, once to build those features
 * and once to keep plants off them, so an edit there moves both together.
 */
#include "content/city/districts/districts.h"
#include "content/city/layout/coast.h"
#include "content/city/pieces/buildings.h"
#include "content/city/pieces/fixtures.h"
#include "content/city/pieces/plants.h"

namespace Content {
namespace {

using namespace Palette;

/// One line round the island: how far out it lies, at what height and in what colour.
struct Contour {
    // Distance outwards from the coast point, then height. A section lists its contours from the
    // land outwards.
    float Out, Y;
    Color Tint;
};
using Section = std::vector<Contour>;

/// Joins each coast point's section to the next one's, with colours that blend.
Shape Sweep(const std::function<Section(const CoastPoint&)>& sectionAt) {
    // Vertices are stored section by section, so a neighbour along the coast is one stride away
    // and a neighbour outwards is the next index. That works only if every section has the same
    // number of contours and the coast isn't empty.
    const std::vector<CoastPoint>& coast = Coast();
    Shape shape;
    for (const CoastPoint& point : coast) {
        for (const auto& [out, y, tint] : sectionAt(point))
            shape.Vertices.push_back({FromXZ(point.Out(out), y), kUp, {}, tint});
    }
    const auto count = static_cast<std::uint32_t>(shape.Vertices.size());
    const auto stride = static_cast<std::uint32_t>(count / coast.size());
    for (std::uint32_t i = 0; i < count; ++i) {
        // The outermost contour has nothing beyond it to join; going on would tie it to the
        // innermost vertex of the next section.
        if (i % stride == stride - 1) continue;
        // The remainder closes the ring: with 100 points of 6 contours, vertex 594 joins vertex 0.
        const std::uint32_t next = (i + stride) % count;
        shape.Indices.insert(shape.Indices.end(), {i, next, next + 1, i, next + 1, i + 1});
    }
    return shape;
}

Section ShoreSection(const CoastPoint& point) {
    // Doubling makes the shore fully sandy from a Beach of 0.5 upwards, with a blend from rock
    // below that.
    const float width = point.ShoreWidth(), sandy = Clamp01(point.Beach * 2);
    const Color dry = point.Quay > 0 ? Stone : Lerp(Rock, Beach, sandy),
                wet = Lerp(dry.Shaded(0.6f), Sand.Shaded(0.92f), sandy);
    // At a full quay the shelf shrinks to nothing, so the last three contours share one distance
    // and the shore drops sheer to the seabed.
    const float shelf = Lerp(4, 22, point.Beach) * (1 - point.Quay);
    return {
        {0, kGroundLevel, point.Quay > 0 ? Stone : Grass}, {std::min(width * 0.2f, 2.0f), kGroundLevel - 0.03f, dry},
        {width * 0.82f, kSeaLevel * 0.55f, dry},           {width, kSeaLevel, wet},
        {width + shelf, kSeabedLevel * 0.6f, wet},         {width + shelf * 2, kSeabedLevel, Sand}};
}

Section SeaSection(const CoastPoint& point) {
    constexpr float kHorizon = 3000;
    // Waterline distances must match ShoreSection, which is why both start from ShoreWidth. The
    // sea begins 1 inside it, so that the two overlap and leave no gap.
    const float width = point.ShoreWidth(), shelf = Lerp(12, 34, point.Beach);
    // Noise varies the width of the foam along the coast; at a full quay that part vanishes and an
    // even 0.4 remains.
    const float foam = 0.4f + 2.4f * Noise(point.Edge.x * 0.05f, point.Edge.y * 0.05f) * (1 - point.Quay);
    return {{width - 1, kSeaLevel, White},
            {width + foam, kSeaLevel, Lerp(White, Shallows, 0.3f)},
            {width + foam + 0.8f, kSeaLevel, Lerp(Shallows, Sea, point.Quay * 0.6f)},
            {width + shelf, kSeaLevel, Sea},
            {width + 260, kSeaLevel, Lerp(Sea, Blue, 0.3f)},
            {kHorizon, kSeaLevel, Lerp(Sea, Blue, 0.4f)}};
}

/// A gravel way through the meadows.
struct Track {
    Vec2 From, To;
};

/// To the lighthouse, and along the run of every ramp that stands in the open.
std::vector<Track> Tracks() {
    // A ramp's track begins 36 before the ramp and ends 78 beyond it, measured along the direction
    // it faces, so it is 114 long.
    constexpr float kRunUp = 36, kLanding = 78;
    const Vec2 lighthouse = XZ(PlaceNamed("Lighthouse").Position);
    std::vector<Track> tracks{{{292, -233.5f}, {292, -262}}, {{292, -262}, {340, -330}}, {{340, -330}, lighthouse}};
    for (const Place& place : Places()) {
        const Vec2 at = XZ(place.Position), along = XZ(place.Rotation() * kForward);
        // Skips places that aren't ramps, and ramps that stand in another district or on the cargo
        // apron.
        if (place.Kind != PlaceKind::Ramp || DistrictAt(at) != District::Shore || kCargoApron.Contains(at)) continue;
        tracks.push_back({at - along * kRunUp, at + along * kLanding});
    }
    return tracks;
}

// Tells whether a spot has clear ground of radius room in the meadows: on land and away from the
// shore's edge, outside the kerb and its sidewalk, off the quays, and clear of places and tracks.
// The lighthouse is given 40 more, other places 8.
bool IsOpenCountry(Vec2 spot, float room) {
    const auto needsRoom = [&](const Place& place) {
        return Distance(spot, XZ(place.Position)) < room + (place.Name == "Lighthouse" ? 40 : 8);
    };
    // Worked out at the first call and kept, because the planting loop asks thousands of times.
    // The places must be final by then.
    static const std::vector<Track> tracks = Tracks();
    // Measured from the middle of the track, which is 7 wide: with a room of 2 the limit is 9, or
    // 5.5 from the gravel's edge.
    const auto passes = [&](const Track& track) { return DistanceToSegment(spot, track.From, track.To) < room + 7; };
    return DistrictAt(spot) == District::Shore && Encloses(LandOutline(), spot) &&
           DistanceToEdge(LandOutline(), spot) > room && !Encloses(Layout().OuterKerb, spot) &&
           DistanceToEdge(Layout().OuterKerb, spot) > room + kSidewalkWidth &&
           !kCargoApron.Expanded(room).Contains(spot) && !kMarinaQuay.Expanded(room).Contains(spot) &&
           std::ranges::none_of(Places(), needsRoom) && std::ranges::none_of(tracks, passes);
}

/// A faceted knoll. Returns the site of its top.
Site AddHill(const Site& site, float radius, float height) {
    // The foot starts 0.3 below the site, so the rim stays buried where the hill meets the ground.
    Shape hill = Lathe({{radius, -0.3f},
                        {radius * 0.72f, height * 0.35f},
                        {radius * 0.42f, height * 0.85f},
                        {radius * 0.2f, height},
                        {0, height}},
                       Grass, 9);
    const Vec3 origin = site.ToWorld(kZero);
    // Stretches the outline sideways by noise taken at the world position, so hills of equal size
    // still differ. Heights are put back unchanged, which is what lets the returned site be found
    // by lifting by height alone.
    hill.Deform([&](Vec3 at) {
        return WithY(at * (0.75f + 0.4f * Noise((origin.x + at.x) * 0.13f, (origin.z + at.z) * 0.13f)), at.y);
    });
    // Comes after the deformation, since the colours depend on the final normals: faces steeper
    // than about 57 degrees turn to rock, the others get greener or paler with their slope.
    hill.Flat().PaintFaces(
        [](const ShapeVertex& face) { return face.Normal.y < 0.55f ? Rock : Lerp(Leaf, Grass, face.Normal.y); });
    site.Add(hill, Seen::Always, Surface::Grain);
    site.Ground(hill);
    return site.Lifted(height);
}

void AddWindTurbine(const Site& site) {
    constexpr float kHub = 30;
    site.AddSolid(Lathe({{1.2f, 0}, {0.6f, kHub}}, White, 8));
    site.Add(Ellipsoid({1.1f, 1.1f, 2.4f}, White, 6).Move({0, kHub, 0}));
    Shape rotor;
    for (int i = 0; i < 3; ++i)
        rotor.Add(Extrusion({{-0.3f, 0}, {0.3f, 0}, {1.1f, 3}, {0, 14}, {-0.3f, 14}}, 0.25f, White), kZero,
                  Euler(0, 0, i * 120.0f));
    // The rotor turns about z, 2.3 in front of the tower's axis to clear it. The blades are 14
    // long on a hub at 30, so their tips pass 16 above the foot.
    site.Spin(Glowing(rotor, Neon::Off), {0, kHub, -2.3f}, {0, 0, 40});
}

struct Hill {
    Vec2 At;
    float Radius, Height;
    // Hills without one get a pine on top instead.
    bool HasTurbine = false;
};

constexpr Hill kHills[] = {
    {{-398, 196}, 20, 9, true}, {{-160, 398}, 23, 11, true}, {{-215, 396}, 19, 7, true}, {{112, 403}, 25, 13},
    {{268, 392}, 17, 8},        {{329, 268}, 23, 12},        {{388, 120}, 16, 6},        {{170, -330}, 23, 10},
    {{225, -326}, 17, 6},       {{-324, 252}, 18, 9},
};

/// Offshore, for a horizon that is not bare.
constexpr Hill kIslets[] = {
    {{455, -440}, 17, 13}, {{-440, 380}, 26, 18}, {{200, -445}, 15, 9}, {{440, 360}, 24, 20}, {{-400, -390}, 14, 8}};

void AddRocksAlongCoast(const Site& world) {
    constexpr int kPerStretch = 3;
    const std::vector<CoastPoint>& coast = Coast();
    Random random;
    for (std::size_t i = 0; i < coast.size(); ++i) {
        const CoastPoint &from = coast[i], &to = coast[(i + 1) % coast.size()];
        // Leaves sandy stretches and quays bare. The two ends are added up, so a beach of 0.5 next
        // to one of 0.2 is skipped.
        if (from.Beach + to.Beach > 0.6f || from.Quay + to.Quay > 1) continue;
        for (int step = 0; step < kPerStretch; ++step) {
            const float out = random.Range(1.0f, 8.0f);
            // Each rock falls at random within its own third of the stretch, which spreads them
            // out. Only the first may grow beyond 2.9.
            const Vec2 spot = Lerp(from.Out(out), to.Out(out), (step + random.Value()) / kPerStretch);
            AddRock(world.At(FromXZ(spot, kSeaLevel * 0.6f)), random.Range(1.6f, step == 0 ? 5.0f : 2.9f));
        }
    }
}

}  // namespace

void AddCoast(const Site& world) {
    // The hole is the kerb widened by the sidewalk, so the grass stops where the sidewalk ends.
    const Shape meadows =
        Floor(WithHole(LandOutline(), Inset(Layout().OuterKerb, -kSidewalkWidth)), kGroundLevel, Grass);
    const Shape shore = Sweep(ShoreSection).Smooth(30);
    const Shape seabed = Patch(Centred(kCityExtent, kCityExtent), Sand, 0).Move({0, kSeabedLevel, 0});
    for (const Shape* ground : {&meadows, &shore}) {
        world.Add(*ground, Seen::Always, Surface::Grain);
        world.Ground(*ground);
    }
    // The seabed is given to the ground but not added as a visible shape; the shore's lowest
    // contours reach the same level.
    world.Ground(seabed);
    world.AtSea().Add(Sweep(SeaSection), Seen::Always, Surface::Water);
    AddRocksAlongCoast(world);
    for (const Hill& islet : kIslets) {
        // Islets are rooted 1 below the sea's surface, so one that is 13 high shows 12 of it.
        const Site foot = world.At(FromXZ(islet.At, kSeaLevel - 1));
        AddTree(AddHill(foot, islet.Radius, islet.Height), Tree::Palm);
        for (const Vec2& rock : Ellipse(Vec2{islet.Radius * 0.85f}, 7))
            AddRock(foot.At(FromXZ(rock)), islet.Radius * 0.25f);
    }
}

void AddCountryside(const Site& world) {
    const Site ground = world.Lifted(kGroundLevel);
    for (const Hill& hill : kHills) {
        const Site top = AddHill(ground.At(FromXZ(hill.At)), hill.Radius, hill.Height);
        hill.HasTurbine ? AddWindTurbine(top.At(kZero, 110)) : AddTree(top, Tree::Pine, 1.3f);
    }
    for (const auto& [from, to] : Tracks()) {
        constexpr float kWidth = 7;
        // A track is placed by its middle and heading. The extra length of 3.5 carries it 1.75
        // past both ends, so pieces that meet at a bend overlap.
        ground.At(FromXZ((from + to) / 2.0f), Heading(FromXZ(to - from)))
            .Everywhere()
            .Add(Floor(RoundedRect({kWidth, Distance(from, to) + kWidth / 2}, 3, 2), kProud / 2,
                       Lerp(Sand, Earth, 0.3f)),
                 Seen::Always, Surface::Grain);
    }
    constexpr float kSpacing = 11, kReach = 440;
    Random random;
    for (float z = -kReach; z < kReach; z += kSpacing) {
        for (float x = -kReach; x < kReach; x += kSpacing) {
            // Neighbours are 11 apart and move by 4 at most, so they keep at least 3 between them.
            // The draw is made even for spots that are then refused.
            const Vec2 spot = Vec2{x, z} + random.InsideUnitCircle() * 4.0f;
            const auto covers = [&](const Hill& hill) { return Distance(spot, hill.At) < hill.Radius * 0.9f; };
            if (!IsOpenCountry(spot, 2) || std::ranges::any_of(kHills, covers)) continue;
            const Site site = ground.At(FromXZ(spot));
            const bool isByTheBeach = x < kMarinaQuay.x && z < 90;
            // Slowly changing noise gathers trees into woods with scrub between, and the random
            // part frays the borders. Noise above 0.57 always gives a tree, below 0.27 never.
            if (Noise(x * 0.02f, z * 0.02f) + random.Range(-0.15f, 0.15f) > 0.42f) {
                AddTree(site,
                        isByTheBeach
                            ? Tree::Palm
                            : random.Pick(std::array{Tree::Pine, Tree::Pine, Tree::Round, Tree::Round, Tree::Golden}),
                        isByTheBeach ? 1.1f : 1.3f);
            } else {
                random.Chance(0.75f) ? AddBush(site, 1.4f) : AddRock(site, 1.2f);
            }
        }
    }
}

void AddLighthouse(const Site& world) {
    constexpr float kGallery = 36;
    constexpr int kBands = 6, kSides = 12;
    const Site forecourt = world.Behind(PlaceNamed("Lighthouse")), tower = forecourt.At(0, 14);
    tower.Add(Floor(Ellipse({17, 19}, 16), kProud, Paving), Seen::Always, Surface::Paving);
    tower.AddSolid(Prism(Ellipse({7.5f, 7.5f}, kSides), 0, 0.9f, Stone), Seen::Always, Surface::Bricks);
    // Gives radius and height at the foot of a band, from 5 at the ground to 3.1 at the gallery;
    // band 3 starts at 4.05 and 18. Calling it for band + 1 makes each band end where the next
    // begins. The 1.0f keeps the division from being one of whole numbers.
    const auto radiusAt = [](int band) { return Vec2{Lerp(5, 3.1f, 1.0f * band / kBands), kGallery * band / kBands}; };
    for (int band = 0; band < kBands; ++band) {
        tower.AddSolid(Lathe({radiusAt(band), radiusAt(band + 1)}, band % 2 ? Red : White, kSides));
        const Vec2 middle = (radiusAt(band) + radiusAt(band + 1)) / 2.0f;
        // The window's middle is set 0.1 inside the wall at half the band's height, so that it
        // follows the taper.
        tower.AddGlow(Box({0.9f, 1.5f, 0.4f}, DarkGlass).Move({0, middle.y, 0.1f - middle.x}), Neon::Warm,
                      Seen::Nearby);
    }
    const Site gallery = tower.Lifted(kGallery);
    gallery.Add(Lathe({{3.1f, -1.3f}, {4.4f, -0.2f}, {4.4f, 0}, {0, 0}}, Navy, kSides)
                    .Add(Torus(4.2f, 0.14f, Navy, kSides, 3).Move({0, 1, 0})));
    // The blocking disc has the radius of the tower's top, 3.1, not that of the wider deck drawn
    // above.
    gallery.Block(Lathe({{3.1f, 0}, {0, 0}}, {}, kSides));
    for (const Vec2& post : Ellipse({4.2f, 4.2f}, kSides))
        gallery.Add(Strut(FromXZ(post), FromXZ(post, 1), 0.12f, Navy), Seen::Nearby);
    gallery.AddGlow(Lathe({{2, 0}, {2, 3.4f}}, Amber, 8).Flat(), Neon::Warm);
    gallery.Block(Centred(3.4f, 3.4f), 0, 4);
    gallery.Add(Lathe({{0, 3.4f}, {2.7f, 3.4f}, {1.7f, 4.8f}, {0.25f, 5.6f}, {0, 7.2f}}, Red, kSides));
    // The cone is built 1 high and stretched to 130 along its own axis, so the scaling has to come
    // before the turn that lays it flat.
    Shape beam = Lathe({{0.9f, 0}, {9, 1}}, Colors::Black, 10).Scale({1, 130, 1}).Turn(90, 0, 0);
    // A copy turned by 180 gives the opposite beam, and both go round as one shape.
    gallery.Spin(beam.Add(Shape(beam).Turn(0, 180, 0)), {0, 1.7f, 0}, {0, 24, 0}, Surface::Beam);
    AddCottage(tower.At(22, 4));
    // Multiplying by the side's own x gives the benches their place and facing: 11.7 out, turned
    // by 90 one way or the other.
    for (const float x : {-9, 9})
        forecourt.Prop(PropKind::Lantern, {x, 0, 1}), forecourt.Prop(PropKind::Bench, {x * 1.3f, 0, 6}, x * 10);
    AddFlag(tower.At(-12, 6), Amber);
    tower.Light(kZero, 30, LampLight.Shaded(0.7f));
}

}  // namespace Content
