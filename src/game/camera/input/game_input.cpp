/*
 * Writes values into enabled slots and finds the world point under a pixel by casting a ray from
 * the main camera.
 */
#include "game/camera/input/game_input.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "game/camera/collision/camera_collision.h"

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
    // The first hit of the Collision class wins, so the hits must be sorted by now; nearer ones of
    // other classes are passed over.
    for (const RaycastHit& hit : hits) {
        if (CameraCollision::Instance()->GetCollisionClass(*hit.Collider) == CollisionClass::Collision)
            return hit.Point;
    }
    return {};
}

}  // namespace Game
