/*
 * Keeps one fixed table of named spots in the city, each with a kind, a position and a heading,
 * and serves it in two ways: whole, as a span, or one entry looked up by its name. The table is
 * constant and lives as long as the program, so spans and references into it stay valid.
 */
#include "content/city/layout/places.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "content/city/layout/city_layout.h"

namespace Content {
namespace {

using enum PlaceKind;

// Degrees clockwise, so kEast faces +x and kSouth faces -z. Values in between work too: 315 is
// north-west.
constexpr float kNorth = 0, kEast = 90, kSouth = 180, kWest = 270;
// Measured up from the sidewalk's level, which puts the helipad at y = 24.74.
constexpr float kHospitalRoof = kGroundLevel + 24.6f;

// Land and Road differ by the 0.14 m of the kerb: a place on asphalt made with Land would hover by
// that much, and one on a sidewalk made with Road would sink.
constexpr Vec3 Land(float x, float z) { return {x, kGroundLevel, z}; }
constexpr Vec3 Road(float x, float z) { return {x, kRoadLevel, z}; }

// Names are the keys of the lookup, so each must be unique: the first match wins, and a later twin
// could not be reached by name.
constexpr Place kPlaces[] = {
    {"Start", Spot, Land(-40, -62), 20},
    {"Plaza", Spot, Land(-40, -50), kSouth},
    {"Hospital", Spot, Land(-188, 22), kSouth},
    {"Police Station", Spot, Land(188, -56), kSouth},
    {"Garage", Spot, Land(-188, -128), kSouth},
    {"Shop", Spot, Land(-115, -91), kNorth},
    {"Town Hall", Spot, Land(-40, -254), kSouth},
    {"Park", Spot, Land(-77, 98), kNorth},
    {"Ball Court", Spot, Land(258, 102), kSouth},
    {"Scrapyard", Spot, Land(188, -272), kSouth},
    {"Cinema", Spot, Land(115, -215), kSouth},
    {"School", Spot, Land(-115, 246), kSouth},
    {"Kiln", Spot, Land(326, 166), kSouth},
    {"Military Gate", Spot, Land(222, 232), kSouth},
    {"Suburb", Spot, Land(-188, 231.8f), kEast},
    {"Beach", Spot, Land(-376, -40), kWest},
    {"Pleasure Pier", Spot, Land(-376, 0), kEast},
    {"Lighthouse", Spot, Land(352, -372), 315},

    {"Cargo Port", Port, Land(372, 10), kWest},
    {"Marina", Port, Land(-12, -378), kNorth},

    {"Metro Downtown", Metro, Land(-60, -28), kSouth},
    {"Metro Old Town", Metro, Land(-60, -278), kSouth},
    {"Metro Park", Metro, Land(-128, 206), kNorth},

    {"Garage Bay", Parking, Land(-196, -134), kSouth},
    {"Garage Forecourt", Parking, Land(-180, -134), kSouth},
    {"Police Parking", Parking, Land(174, -62), kSouth},
    {"Hospital Parking", Parking, Land(-204, 18), kSouth},
    {"Plaza Parking", Parking, Road(-30, -73.6f), kWest},
    {"Taxi Rank", Parking, Road(-73.6f, -40), kNorth},
    {"Old Town Parking", Parking, Road(-40, -287.6f), kWest},
    {"Suburb Parking", Parking, Road(-180, 228.4f), kWest},
    {"Beach Parking", Parking, Road(-364.4f, -50), kSouth},
    {"Port Parking", Parking, Land(312, 24), kWest},
    {"Brickyards Parking", Parking, Road(258, 82.4f), kWest},
    {"Rustside Parking", Parking, Road(188, -287.6f), kWest},

    {"Helipad", Pad, {-188, kHospitalRoof, 46}, kSouth},
    {"Military Helipad", Pad, Land(258, 268), kWest},
    {"Military Yard", Pad, Land(222, 290), kSouth},
    {"Quayside", Pad, Land(376, 48), kEast},

    {"Park Ramp", Ramp, Land(-77, 120), kNorth},
    {"Port Ramp", Ramp, Land(312, -90), kSouth},
    {"Headland Ramp", Ramp, Land(270, -292), kEast},
    {"Cliff Ramp", Ramp, Land(-305, 322), kNorth + 45},

    {"Park Booster", Booster, Land(-77, 106), kNorth},
    {"Port Booster", Booster, Land(312, -60), kSouth},
    {"East Booster", Booster, Road(-258, -5.25f), kEast},
    {"North Booster", Booster, Road(5.25f, -188), kNorth},
};

}  // namespace

std::span<const Place> Places() { return kPlaces; }

// Compares names exactly, case included, from the top of the table down.
const Place& PlaceNamed(std::string_view name) {
    const auto place = std::ranges::find(kPlaces, name, &Place::Name);
    // A misspelt name stops here instead of yielding a wrong spot.
    if (place == std::end(kPlaces)) throw std::out_of_range("The city has no place named " + std::string(name));
    return *place;
}

}  // namespace Content
