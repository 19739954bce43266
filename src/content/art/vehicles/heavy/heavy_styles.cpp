/*
 * Holds the measurements and colours of the helicopters and tanks in compile-time tables, handed
 * out as read-only spans.
 */
#include "content/art/vehicles/heavy/heavy_styles.h"

#include "content/art/palette.h"

namespace Content {
namespace {

// clang-format off
constexpr HelicopterStyle kHelicopters[] = {
    {.Name = "Heron", .Paint = Palette::Orange, .Trim = Palette::Charcoal, .CabinLength = 4.2f, .CabinWidth = 1.9f,
     .CabinHeight = 1.75f, .Belly = 0.55f, .TailLength = 5.2f, .RotorRadius = 5.4f, .Blades = 4, .SkidSpread = 1.8f,
     .StubWing = 1.6f},
};

constexpr TankStyle kTanks[] = {
    {.Name = "Avalanche", .Paint = Palette::Olive, .Trim = Palette::Gunmetal, .HullLength = 6.6f, .HullWidth = 3.3f,
     .HullHeight = 1.05f, .TrackWidth = 0.62f, .WheelRadius = 0.4f, .RoadWheels = 5, .TurretRadius = 1.25f,
     .TurretHeight = 0.75f, .BarrelLength = 3.6f},
};
// clang-format on

}  // namespace

// The span looks into a table with static storage, so references taken from it last for the whole
// run, as do the names that key the mesh caches.
std::span<const HelicopterStyle> HelicopterStyles() { return kHelicopters; }
std::span<const TankStyle> TankStyles() { return kTanks; }

}  // namespace Content
