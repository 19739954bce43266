#include "game/camera/input/game_input.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace Game {

void GameInput::SetInput(InputArray& inputs, InputType type, InputValue value) {
    Input& slot = inputs.at(static_cast<int>(type));
    if (!slot.Enabled) return;
    slot.Value = value;
    slot.Valid = true;
}

std::optional<Vec3> GameInput::FindWaypointPosition(Vec2 mousePos) {
    const Ray ray = Camera::Main()->ScreenRay(mousePos);
    std::vector<RaycastHit> hits = Physics::RaycastAll(ray.Origin, ray.Direction);
    Physics::SortNearestFirst(hits);
    for (const RaycastHit& hit : hits) {
        // TODO(camera): ask CameraCollision::GetCollisionClass, so that ignored and see-through colliders are skipped
        // too.
        if (!hit.Collider->IsTrigger()) return hit.Point;
    }
    return {};
}

}  // namespace Game
