#pragma once

#include "content/art/vehicles/cars/car_styles.h"
#include "engine/render/renderer.h"

namespace Content {

/// The objects of a car's model, all children of the object that it was added to.
struct CarModel {
    /// Degrees of yaw at which the left door stands open; the right one takes the negative.
    static constexpr float kDoorOpenDegrees = 62;

    Ref<Object> Body;
    Ref<Object> LeftDoor, RightDoor;       ///< "LeftDoor" and "RightDoor", on their hinges; shut at no rotation.
    std::array<Ref<Object>, 4> Wheels;     ///< At `CarStyle::WheelPlaces`, unrotated; they roll about x.
    std::vector<Ref<Object>> BrakeLights;  ///< Inactive until the car brakes.
    std::vector<Ref<Object>> Beacons;      ///< Left and right, on emergency cars only; inactive until they flash.
    std::vector<Ref<Renderer>> Painted;    ///< Their first material is the paint.
};

/// Shared by all cars of that colour.
MaterialPtr CarPaint(Color color);

/// From afar it turns into the simple model by itself.
CarModel AddCarModel(Object& parent, const CarStyle& style, Color paint);
inline CarModel AddCarModel(Object& parent, const CarStyle& style) { return AddCarModel(parent, style, style.Paint); }
/// The whole car as one coarse mesh, whose first material is the paint.
MeshRenderer& AddSimpleCarModel(Object& object, const CarStyle& style, Color paint);
/// One wheel about its own middle, as for a wreck's loose ones.
MeshPtr CarWheelMesh(const CarStyle& style, bool left);

}  // namespace Content
