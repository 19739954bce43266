/*
 * Holds the measures of the car kinds in one table and derives the places of wheels, seat and door
 * from them. Heights count from the ground and z runs forwards from the car's origin. The shell,
 * the fittings and the interior all take their positions from these values, so one changed number
 * moves the matching parts together. A row that stops at the inset leaves the rear to the struct's
 * default.
 */
#include "content/art/vehicles/cars/car_styles.h"

#include "content/art/palette.h"

namespace Content {
namespace {

using namespace Palette;
using enum CarKind;
using enum CarRear;

// clang-format off
constexpr CarStyle kStyles[] = {
//                                    length width  height wheel  front  rear    seat y, z      sill   nose   belt   tail   roof from, to   cabin   inset
    {Saloon,    "Saloon",    Blue,     4.5f, 1.86f, 1.50f, 0.35f, 1.42f, -1.32f, 0.52f, -0.05f, 0.22f, 0.78f, 0.95f, 0.93f, 0.28f,  -1.00f, -1.58f, 0.27f},
    {Taxi,      "Taxi",      Yellow,   4.4f, 1.86f, 1.64f, 0.35f, 1.45f, -1.30f, 0.52f,  0.00f, 0.22f, 0.88f, 0.97f, 0.86f, 0.58f,  -1.22f, -1.52f, 0.22f},
    {Hatchback, "Hatchback", Coral,    3.7f, 1.78f, 1.52f, 0.33f, 1.20f, -1.20f, 0.52f, -0.22f, 0.21f, 0.74f, 0.93f, 0.98f, 0.15f,  -1.32f, -1.73f, 0.24f},
    {Sports,    "Sports",    Red,      4.4f, 1.98f, 1.38f, 0.35f, 1.30f, -1.35f, 0.48f, -0.25f, 0.15f, 0.58f, 0.88f, 0.92f, -0.08f, -0.78f, -1.72f, 0.38f, Spoiler},
    {Pickup,    "Pickup",    Green,    5.0f, 1.98f, 1.76f, 0.43f, 1.68f, -1.45f, 0.66f,  0.15f, 0.36f, 1.06f, 1.12f, 1.12f, 0.66f,  -0.50f, -0.62f, 0.23f, LoadBed},
    {Van,       "Van",       Orange,   4.7f, 1.98f, 2.02f, 0.37f, 1.72f, -1.35f, 0.66f,  0.28f, 0.27f, 0.92f, 1.10f, 1.10f, 0.72f,  -2.17f, -2.23f, 0.18f, Cargo},
    {Police,    "Police",    Navy,     4.7f, 1.92f, 1.50f, 0.37f, 1.46f, -1.42f, 0.52f, -0.05f, 0.23f, 0.84f, 0.97f, 0.99f, 0.25f,  -1.15f, -1.85f, 0.29f},
    {Ambulance, "Ambulance", White,    5.2f, 2.06f, 2.20f, 0.39f, 1.85f, -1.50f, 0.66f,  0.35f, 0.28f, 0.98f, 1.12f, 1.12f, 0.70f,  -2.45f, -2.48f, 0.14f, Cargo},
    {GrandTourer, "Grand Tourer", Steel, 4.9f, 1.95f, 1.32f, 0.36f, 1.62f, -1.50f, 0.44f, -0.62f, 0.16f, 0.64f, 0.84f, 0.86f, -0.42f, -1.12f, -2.10f, 0.38f},
    {Roadster,  "Roadster",  Teal,     3.9f, 1.80f, 1.24f, 0.33f, 1.22f, -1.18f, 0.36f, -0.35f, 0.15f, 0.58f, 0.80f, 0.84f, -0.05f, -0.45f, -0.80f, 0.42f, Cargo},
    {Estate,    "Estate",    Olive,    4.75f,1.88f, 1.52f, 0.35f, 1.45f, -1.40f, 0.52f, -0.05f, 0.22f, 0.78f, 0.95f, 1.00f, 0.28f,  -1.92f, -2.25f, 0.26f},
    {Muscle,    "Muscle",    Violet,   4.9f, 2.00f, 1.36f, 0.38f, 1.55f, -1.45f, 0.46f, -0.35f, 0.18f, 0.82f, 0.90f, 0.92f, 0.00f,  -0.85f, -1.55f, 0.34f, Spoiler},
    {Supercar,  "Supercar",  Lime,     4.5f, 2.04f, 1.24f, 0.35f, 1.45f, -1.32f, 0.36f,  0.00f, 0.12f, 0.42f, 0.74f, 0.86f, 0.10f,  -0.55f, -1.90f, 0.44f, Spoiler},
    {Coupe,     "Coupe",     Sky,      4.3f, 1.84f, 1.34f, 0.34f, 1.33f, -1.28f, 0.46f, -0.20f, 0.18f, 0.68f, 0.88f, 0.96f, 0.05f,  -0.55f, -1.15f, 0.30f},
    {Offroader, "Offroader", Sand,     4.6f, 2.00f, 1.95f, 0.45f, 1.48f, -1.40f, 0.78f,  0.00f, 0.42f, 1.05f, 1.22f, 1.20f, 0.55f,  -1.95f, -2.15f, 0.18f},
    {Limousine, "Limousine", Charcoal, 6.2f, 1.96f, 1.48f, 0.37f, 2.25f, -2.05f, 0.52f,  0.75f, 0.22f, 0.78f, 0.95f, 0.93f, 1.05f,  -1.75f, -2.25f, 0.26f},
    {Microcar,  "Microcar",  Pink,     3.3f, 1.62f, 1.58f, 0.30f, 1.13f, -1.05f, 0.56f, -0.16f, 0.20f, 0.70f, 0.92f, 0.92f, 0.30f,  -1.05f, -1.35f, 0.20f, Cargo},
    {Interceptor, "Interceptor", Amber,    4.7f, 2.02f, 1.34f, 0.37f, 1.48f, -1.40f, 0.47f, -0.45f, 0.17f, 0.68f, 0.86f, 0.95f, -0.25f, -0.95f, -1.78f, 0.36f, Spoiler},
};
// clang-format on

constexpr float kSeatOffCentre = 0.36f;
constexpr float kSeatToCowl = 0.93f;
constexpr float kSeatToDoorBack = 0.32f;
// Without it the tyre's face would lie in the plane of the flank. The distant car has no arches,
// so this is what makes its wheels show at all.
constexpr float kTyreStandsProud = 0.02f;

}  // namespace

std::array<Vec3, 4> CarStyle::WheelPlaces() const {
    // The middle of the tyre, half a tyre's width in from the flank. A height equal to the radius
    // makes the wheel touch the ground at 0.
    const float x = (Width - kTyreWidth) / 2 + kTyreStandsProud, y = WheelRadius;
    // Front left, front right, rear left, rear right.
    return {{{-x, y, FrontAxle}, {x, y, FrontAxle}, {-x, y, RearAxle}, {x, y, RearAxle}}};
}

// The driver's, on the left; the passenger's is its mirror image.
Vec3 CarStyle::Seat() const { return {-kSeatOffCentre, SeatHeight, SeatZ}; }
float CarStyle::Cowl() const { return SeatZ + kSeatToCowl; }
float CarStyle::DoorBack() const { return SeatZ - kSeatToDoorBack; }

std::span<const CarStyle> CarStyles() { return kStyles; }
// The kind's number is the row's index, so the table has to keep the order of the enum, with one
// row per kind. There is no range check. The reference stays valid for the whole run, as the table
// is static.
const CarStyle& StyleOf(CarKind kind) { return kStyles[static_cast<int>(kind)]; }

}  // namespace Content
