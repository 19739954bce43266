#pragma once

#include "engine/navigation/navigation.h"

namespace Engine {

/// Plans a way for its object and says where to steer. It never moves the object: physics or root motion does.
/// Switching it off forgets the path.
class NavAgent : public Component {
public:
    float Speed = 3.5f;             ///< Metres per second of `DesiredVelocity`.
    float StoppingDistance = 0.1f;  ///< Metres from the end at which it has arrived.
    NavAreaMask Areas = NavAreaMask::All();
    bool IsStopped = false;  ///< Keeps the path, but wants no velocity.

    /// False while switched off.
    bool IsOnMesh() const;
    /// From where the object stands; it does not become the agent's path.
    NavPath CalculatePath(Vec3 target) const;

    /// False, with the path cleared, when there is no way at all. Cheap when the target has not moved.
    bool SetDestination(Vec3 target);
    bool SetPath(NavPath newPath);
    void ClearPath();
    bool HasPath() const { return path.IsValid(); }
    const NavPath& Path() const { return path; }

    // Without a path these two give the object's own position.
    Vec3 Destination() const;
    /// The next corner.
    Vec3 SteeringTarget() const;

    float RemainingDistance() const;
    Vec3 DesiredVelocity() const;
    /// The point `distance` ahead on the path, or its end.
    std::optional<NavHit> SampleAlongPath(float distance) const;

private:
    void OnPhysicsStep() override;
    void OnDisable() override { ClearPath(); }
    void PassReachedCorners();
    bool IsPathOutdated() const;

    NavPath path;
    Vec3 goal;
    std::size_t nextCorner = 0;
    int meshRevision = 0;
};

}  // namespace Engine
