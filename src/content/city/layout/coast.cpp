/*
 * Turns a hand-placed ring of landmarks into the island's coastline. MakeCoast rounds the ring
 * into a curve, keeps the harbour walls straight and blends sand into rock along the way. Coast
 * holds the result, LandOutline strips it to bare positions in the same order, and PondOutline
 * rounds a small ring of its own. Each is built on its first call and then handed out by reference
 * for the rest of the run.
 */
#include "content/city/layout/coast.h"

namespace Content {
namespace {

constexpr float kBeachWidth = 46, kRockWidth = 7;
constexpr int kStepsPerStretch = 4;

constexpr CoastPoint Rocks(float x, float z) { return {{x, z}}; }
constexpr CoastPoint Sand(float x, float z) { return {.Edge = {x, z}, .Beach = 1}; }
constexpr CoastPoint Wall(float x, float z) { return {.Edge = {x, z}, .Quay = 1}; }

constexpr float kCargoWall = kCargoApron.x + kCargoApron.width;

/// Each lies further round the origin than the one before, so that shores never cross.
constexpr CoastPoint kLandmarks[] = {
    Wall(kCargoWall, kCargoApron.y),
    Wall(kCargoWall, kCargoApron.y + kCargoApron.height),
    Rocks(420, 112),
    Rocks(408, 170),
    Rocks(412, 240),
    Rocks(352, 292),
    Rocks(345, 372),
    Rocks(285, 418),
    Rocks(195, 398),
    Rocks(115, 436),
    Rocks(25, 398),
    Sand(-60, 388),
    Rocks(-160, 428),
    Rocks(-262, 408),
    Rocks(-322, 338),
    Rocks(-398, 282),
    Rocks(-424, 190),
    Rocks(-402, 118),
    Sand(-384, 50),
    Sand(-381, -60),
    Sand(-385, -165),
    Sand(-338, -232),
    Sand(-316, -314),
    Sand(-246, -385),
    Sand(-178, -386),
    Wall(kMarinaQuay.x, kMarinaQuay.y),
    Wall(kMarinaQuay.x + kMarinaQuay.width, kMarinaQuay.y),
    Rocks(142, -384),
    Rocks(205, -350),
    Rocks(268, -382),
    Rocks(332, -428),
    Rocks(396, -408),
    Rocks(408, -342),
    Rocks(378, -282),
};

std::vector<CoastPoint> MakeCoast() {
    Outline edges;
    for (const CoastPoint& point : kLandmarks) edges.push_back(point.Edge);
    const Outline curve = SmoothLoop(edges, kStepsPerStretch);

    std::vector<CoastPoint> coast;
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Each landmark begins a stretch of four points: i = 6 lies halfway (t = 0.5) from
        // landmark 1 to landmark 2. The remainder below closes the ring from the last landmark to
        // the first.
        const CoastPoint& from = kLandmarks[i / kStepsPerStretch];
        const CoastPoint& to = kLandmarks[(i / kStepsPerStretch + 1) % std::size(kLandmarks)];
        const float t = static_cast<float>(i % kStepsPerStretch) / kStepsPerStretch;
        // A stretch is straight if it has a wall at both ends. Elsewhere a wall's last landmark
        // keeps its Quay of 1 at t = 0 and the next point drops to 0, so the wall ends sharply.
        const bool isWall = from.Quay == 1 && to.Quay == 1;
        coast.push_back({isWall ? Lerp(from.Edge, to.Edge, t) : curve[i], SmoothStep(from.Beach, to.Beach, t),
                         isWall || t == 0 ? from.Quay : 0});
    }
    return coast;
}

}  // namespace

// Pure sand gives 46 m, pure rock 7 m and half sand 26.5 m; a wall gives 0, as the water meets its
// edge.
float CoastPoint::ShoreWidth() const { return Lerp(kRockWidth, kBeachWidth, Beach) * (1 - Quay); }

const std::vector<CoastPoint>& Coast() {
    static const std::vector<CoastPoint> coast = MakeCoast();
    return coast;
}

const Outline& LandOutline() {
    static const Outline outline = [] {
        Outline edges;
        for (const CoastPoint& point : Coast()) edges.push_back(point.Edge);
        return edges;
    }();
    return outline;
}

const Outline& PondOutline() {
    static const Outline outline = SmoothLoop(
        {{-108, 146}, {-96, 130}, {-78, 136}, {-58, 128}, {-44, 144}, {-50, 168}, {-72, 170}, {-94, 176}}, 3);
    return outline;
}

}  // namespace Content
