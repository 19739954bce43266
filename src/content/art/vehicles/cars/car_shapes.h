#pragma once

#include "content/art/kit/shape.h"
#include "content/art/vehicles/cars/car_styles.h"

namespace Content {

/// A piece of a car, sorted by material.
struct Coachwork {
    Shape Paint;  ///< White, to take any colour.
    Shape Trim;
    Shape Glass;
};

/// All in the car's own space, except the wheel.
struct CarShapes {
    Coachwork Body;
    std::array<Coachwork, 2> Doors;  ///< Left, right.
    Shape Wheel;                     ///< A right one, about its own middle.
    Shape HeadLights;
    Shape BrakeLight;            ///< The right one's glow.
    std::vector<Shape> Beacons;  ///< The glow of the left and the right roof lamp, if it has them.
    /// What shows at night: the light thrown on the road ahead and the haloes of the lamps (blended by adding), and
    /// the tail lamps, lit a little, inside the brake lights' glow.
    Shape NightGlow, TailLights;
};

CarShapes MakeCarShapes(const CarStyle& style);
/// The whole car with its wheels in few triangles, for the distance. Its windows are part of the trim.
Coachwork MakeDistantCar(const CarStyle& style);

enum class CarDetail { Full, Distant };
/// The whole car in one piece with dark windows, for scenery.
Shape CarShape(CarKind kind, Color paint, CarDetail detail = CarDetail::Full);

}  // namespace Content
