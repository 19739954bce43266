/*
 * Cuts a hole into the live mesh where the object stands and takes it back when the object has
 * moved or turned past a threshold. While no mesh is held there is no hole to give back, and each
 * pass tries to carve once the wait is over.
 */
#include "engine/navigation/nav_obstacle.h"

#include "engine/navigation/tiled_mesh.h"

namespace Engine {
namespace {

constexpr float kMoveThreshold = 0.2f;  ///< Metres.
constexpr float kTurnThreshold = 5;     ///< Degrees.
constexpr float kTimeToRest = 0.5f;     ///< Seconds.

}  // namespace

void NavObstacle::OnAfterAnimation() {
    if (Distance(Position(), restingPosition) > kMoveThreshold || Angle(Rotation(), restingRotation) > kTurnThreshold) {
        // The largest float marks an obstacle not placed since it was created or disabled. Its
        // first placement sets no new wait.
        const bool wasPlaced = restingPosition.x != kLargestFloat;
        if (wasPlaced && CarveOnlyStationary) nextCarveTime = Time::Now() + kTimeToRest;
        restingPosition = Position();
        restingRotation = Rotation();
        Restore();
    }
    if (!mesh && Time::Now() >= nextCarveTime) Carve();
}

void NavObstacle::OnDisable() {
    Restore();
    restingPosition = Vec3(kLargestFloat);
}

void NavObstacle::Carve() {
    mesh = NavSurface::LiveMesh();
    if (mesh) hole = mesh->Carve(Host().PointToWorld(Center), glm::abs(Size * Host().Scale()), Heading(Forward()));
}

void NavObstacle::Restore() {
    if (mesh && hole != 0) mesh->Restore(hole);
    mesh = nullptr;
}

}  // namespace Engine
