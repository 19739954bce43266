/*
 * Draws, when asked to, a green and a red half-metre sphere at the two driver points, turned from
 * the host's space into the world's.
 */
#include "game/vehicles/vehicle_specific.h"

#include "engine/render/effects/debug_lines.h"

namespace Game {

void VehicleSpecific::OnDebugDraw() {
    constexpr float kRadius = 0.5f;
    if (!ShowDriverStatusesPoint) return;
    DebugLines::Sphere(Host().PointToWorld(DriverStatusPosition), kRadius, Colors::Green);
    DebugLines::Sphere(Host().PointToWorld(PlayerDriverStatusPosition), kRadius, Colors::Red);
}

}  // namespace Game
