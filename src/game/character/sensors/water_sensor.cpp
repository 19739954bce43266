/*
 * Tracks water by counting trigger overlaps, and in `SurfaceSensor` also with a ray cast
 * downwards. Enter and exit events change the count, and `CheckSurface` turns it into flags at
 * each physics step.
 */
#include "game/character/sensors/water_sensor.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/debug_lines.h"
#include "game/core/session/debug_log.h"
#include "game/core/session/game_manager.h"

namespace Game {

void WaterSensor::Reset() {
    lastEnteredTrigger = nullptr;
    waterTriggersCount = 0;
    waterHeight = defaultSurfaceHeight;
    currSurfaceStatePack = {};
}

void WaterSensor::OnEnable() {
    if (DebugLog) LogDebug("Сенсор воды проснулся.");
}

void WaterSensor::OnDisable() {
    // A deactivated collider gets no exit, and enters again if it wakes in the water.
    if (!Host().IsActive()) Reset();
}

void WaterSensor::OnTriggerEnter(Collider& other) {
    if (other.GetLayer() != Layer::Water || lastEnteredTrigger == &other) return;
    waterHeight = other.Position().y;
    ++waterTriggersCount;
    lastEnteredTrigger = other;
    if (DebugLog) Log::Info("Вошел в триггер: {} {}", waterTriggersCount, other.Host().Name());
}

void WaterSensor::OnTriggerExit(Collider& other) {
    if (other.GetLayer() != Layer::Water) return;
    // Forgotten here, so that entering the same water again counts.
    if (lastEnteredTrigger == &other) lastEnteredTrigger = nullptr;
    // An exit after `Reset` must not take the count to -1, or the next entry would bring it to 0
    // and read as dry.
    waterTriggersCount = std::max(waterTriggersCount - 1, 0);
    if (DebugLog && GameManager::ShowDebugs()) Log::Info("Вышел из триггера: {}", waterTriggersCount);
}

void SurfaceSensor::CheckSurface() {
    WaterSensor::CheckSurface();
    const Vec3 origin = Position() + TransformPositionOffset;
    DebugLines::Line(origin, origin + kDown * CheckingRayLenght, Colors::Red);

    // The pack is rebuilt, so the ray's flags start out false; `InWater` is carried over from the
    // base check.
    SurfaceStatePack& state = currSurfaceStatePack = {.InWater = InWater()};
    const auto keepHighest = [](float& height, bool& found, float y) {
        // The first hit replaces the height of the last step, later ones can only raise it: from
        // an old 12, hits at 3 and 5 give 5.
        height = std::exchange(found, true) ? std::max(height, y) : y;
    };
    for (const RaycastHit& hit : Physics::RaycastAll(origin, kDown, CheckingRayLenght, SurfaceLayerMask)) {
        if (hit.Collider->GetLayer() != Layer::Water) {
            // In the water, the height taken from the trigger stands.
            keepHighest(groundHeight, state.AboveGround, hit.Point.y);
        } else if (!state.InWater) {
            keepHighest(waterHeight, state.AboveWater, hit.Point.y);
        }
    }
}

}  // namespace Game
