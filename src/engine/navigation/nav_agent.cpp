/*
 * Keeps one path and derives steering from it. SetDestination plans a path and hands it to
 * SetPath; each physics step then passes the corners reached and plans again if the mesh has
 * changed or the object has strayed from its leg. ClearPath leaves goal alone, which is what lets
 * the same target be planned again.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/tiled_mesh.h"

namespace Engine {
namespace {

// All in metres.
constexpr float kOnMeshDistance = 1.5f;
constexpr float kCornerReach = 0.3f;
constexpr float kStrayDistance = 1.5f;
constexpr float kSameTarget = 0.1f;

int LiveRevision() {
    const TiledMesh* const mesh = NavSurface::LiveMesh();
    return mesh ? mesh->Revision() : -1;
}

}  // namespace

bool NavAgent::IsOnMesh() const { return IsLive() && Navigation::SamplePosition(Position(), kOnMeshDistance, Areas); }

NavPath NavAgent::CalculatePath(Vec3 target) const { return Navigation::FindPath(Position(), target, Areas); }

bool NavAgent::SetDestination(Vec3 target) {
    if (HasPath() && Distance(target, goal) < kSameTarget) return true;
    const bool found = SetPath(CalculatePath(target));
    // SetPath has just set goal to the last corner. The requested target must replace it, or a
    // repeated call would miss the shortcut above when the path ends elsewhere.
    goal = target;
    return found;
}

bool NavAgent::SetPath(NavPath newPath) {
    ClearPath();
    if (!IsLive() || !newPath.IsValid() || newPath.Corners.empty()) return false;
    path = std::move(newPath);
    goal = path.Corners.back();
    // Corner 0 is where the path starts, so steering begins at corner 1 unless there is only one.
    nextCorner = std::min<std::size_t>(1, path.Corners.size() - 1);
    meshRevision = LiveRevision();
    PassReachedCorners();
    return true;
}

void NavAgent::ClearPath() {
    path = {};
    nextCorner = 0;
}

Vec3 NavAgent::Destination() const { return HasPath() ? path.Corners.back() : Position(); }

Vec3 NavAgent::SteeringTarget() const { return HasPath() ? path.Corners[nextCorner] : Position(); }

float NavAgent::RemainingDistance() const {
    float distance = Length(XZ(SteeringTarget() - Position()));
    for (std::size_t i = nextCorner + 1; i < path.Corners.size(); ++i)
        distance += Distance(path.Corners[i - 1], path.Corners[i]);
    return distance;
}

Vec3 NavAgent::DesiredVelocity() const {
    if (IsStopped || RemainingDistance() <= StoppingDistance) return kZero;
    return Normalized(Horizontal(SteeringTarget() - Position())) * Speed;
}

std::optional<NavHit> NavAgent::SampleAlongPath(float distance) const {
    Vec3 point = Position();
    for (std::size_t i = nextCorner; i < path.Corners.size() && distance > 0; ++i) {
        const float leg = Distance(point, path.Corners[i]);
        // With 5 to go and legs of 3 and 4, the point reaches the first corner, then moves 2
        // further.
        point = MoveTowards(point, path.Corners[i], distance);
        distance -= leg;
    }
    return Navigation::SamplePosition(point, Navigation::kSnapDistance);
}

void NavAgent::OnPhysicsStep() {
    if (!HasPath()) return;
    PassReachedCorners();
    if (!IsPathOutdated()) return;
    // Without this, SetDestination would find the goal unchanged and keep the outdated path.
    ClearPath();
    SetDestination(goal);
}

void NavAgent::PassReachedCorners() {
    // The last corner is never passed, so nextCorner stays a valid index.
    for (; nextCorner + 1 < path.Corners.size(); ++nextCorner) {
        const Vec2 corner = XZ(path.Corners[nextCorner]);
        const Vec2 offset = XZ(Position()) - corner;
        // Coming from (0, 0) to a corner at (4, 0), a body at (4.5, 2) is out of reach, but the
        // dot product is 0.5 * 4 = 2, so the corner counts as passed.
        const Vec2 arriving = corner - XZ(path.Corners[nextCorner - 1]);
        // A fast body may step over the corner without ever being within reach.
        if (Length(offset) > kCornerReach && Dot(offset, arriving) < 0) return;
    }
}

bool NavAgent::IsPathOutdated() const {
    if (meshRevision != LiveRevision()) return true;
    const Vec3 here = Horizontal(Position());
    const Vec3 legStart = Horizontal(path.Corners[nextCorner > 0 ? nextCorner - 1 : 0]);
    return Distance(here, ClosestPointOnSegment(here, legStart, Horizontal(SteeringTarget()))) > kStrayDistance;
}

}  // namespace Engine
