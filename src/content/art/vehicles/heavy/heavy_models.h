#pragma once

#include "content/art/vehicles/heavy/heavy_styles.h"
#include "content/content.h"

namespace Content {

/// The parts of a helicopter that move or that others find.
struct HelicopterModel {
    static constexpr float kDoorOpenDegrees = 95;

    Ref<Object> BigBlade, SmallBlade;
    Ref<Object> MinigunPoint;
    std::vector<Ref<Object>> RocketPoints;  ///< Left, then right.
    std::vector<Ref<Renderer>> Painted;
};

/// The fuselage, rotors, skids and pods. The cabin's door is apart, since the part set swings it.
HelicopterModel AddHelicopterModel(Object& parent, const HelicopterStyle& style);
/// Hinged at its front edge, on the left.
Ref<Object> AddHelicopterDoor(Object& parent, const HelicopterStyle& style);
/// The pilot's hips.
Vec3 HelicopterSeat(const HelicopterStyle& style);
Vec3 HelicopterDoorHinge(const HelicopterStyle& style);

/// The parts of a tank that move or that others find. Sides are left, then right.
struct TankModel {
    std::array<std::vector<Ref<Object>>, 2> RoadWheels, Gears, TrackBones;
    std::array<Ref<Renderer>, 2> Tracks;
    Ref<Object> Turret, Barrel, Muzzle, Exhaust;
    std::vector<Ref<Renderer>> Painted;
};

/// The turret is a child of the hull; the road wheels too, for the controller moves them after their colliders.
TankModel AddTankModel(Object& parent, const TankStyle& style);
/// The middles of the road wheels on the left; mirror x for the right.
std::vector<Vec3> TankWheelPlaces(const TankStyle& style);
Vec3 TankTurretPlace(const TankStyle& style);

}  // namespace Content
