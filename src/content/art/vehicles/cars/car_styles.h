#pragma once

#include <array>
#include <span>

#include "engine/math/math.h"

namespace Content {
using namespace Engine;

enum class CarKind {
    Saloon,
    Taxi,
    Hatchback,
    Sports,
    Pickup,
    Van,
    Police,
    Ambulance,
    GrandTourer,
    Roadster,
    Estate,
    Muscle,
    Supercar,
    Coupe,
    Offroader,
    Limousine,
    Microcar,
    Interceptor,
};

/// What lies behind the front seats.
enum class CarRear { Bench, Spoiler, LoadBed, Cargo };

/// In metres. A car stands on the ground with its middle over the origin and looks along +z.
struct CarStyle {
    static constexpr float kTyreWidth = 0.27f;

    /// The middles of the wheels: front left, front right, rear left, rear right.
    std::array<Vec3, 4> WheelPlaces() const;
    /// The driver's hips, on the left. Mirror x for the passenger.
    Vec3 Seat() const;
    /// The z of the windscreen's foot, which is also where the doors are hinged.
    float Cowl() const;
    float DoorBack() const;

    CarKind Kind;
    const char* Name;
    Color Paint;  ///< Its usual colour.
    float Length, Width, Height;
    float WheelRadius;
    float FrontAxle, RearAxle;  ///< z
    float SeatHeight, SeatZ;
    float Sill;                 ///< The height of the underside.
    float Nose, Belt, Tail;     ///< Heights of the bonnet's front, the windows' foot and the boot's end.
    float RoofFront, RoofBack;  ///< z
    float CabinBack;            ///< The z of the rear window's foot.
    float RoofInset;            ///< From each side.
    CarRear Rear = CarRear::Bench;
};

std::span<const CarStyle> CarStyles();
const CarStyle& StyleOf(CarKind kind);

}  // namespace Content
