/*
 * Tells a climber whether a wall is ahead, bridging short gaps between sightings. `CheckWall`
 * combines two rays with the result of the previous check, so it keeps state and its grace period
 * is counted in calls, not seconds.
 */
#include "game/character/locomotion/climbing_sensors.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"

namespace Game {

ClimbingSensors::Reading ClimbingSensors::CheckWall() {
    constexpr float kMemory = 0.5f;  ///< Seconds.
    // An old sighting must not start a grace period, nor may one from before a jump off the wall.
    if (disabled || Time::Now() - lastCheckTime > kMemory) prevHasWall = false;
    if (disabled) return {};

    const bool top = SeesWall(*TopPoint), bottom = SeesWall(*BottomPoint);
    Reading reading{.hasWall = top && bottom, .shouldClimbToTop = bottom && !top};
    if (!reading.hasWall && prevHasWall) {
        // With a limit of 10, ten misses in a row still report a wall and the eleventh does not.
        // `shouldClimbToTop` may be true meanwhile.
        reading.hasWall = timer < maxNoWallTick;
        timer = reading.hasWall ? timer + 1 : 0;
    } else {
        timer = 0;
    }
    prevHasWall = reading.hasWall;
    lastCheckTime = Time::Now();
    return reading;
}

void ClimbingSensors::DisableSensorsForJumpOffTheWall() {
    disabled = true;
    CallAfter(disableTime, &ClimbingSensors::EnableSensors);
}

bool ClimbingSensors::SeesWall(const Object& from) const {
    return Physics::Raycast(from.Position(), playerTransform->Forward(), RaycastLength, HookLayerMask).has_value();
}

void ClimbingSensors::OnDebugDraw() {
    if (!DrawDebug) return;
    for (const Ref<Object>& point : {TopPoint, BottomPoint}) DebugLines::Sphere(point->Position(), 0.1f, Colors::Green);
}

}  // namespace Game
