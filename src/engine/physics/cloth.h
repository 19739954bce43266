#pragma once

#include <span>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/render/mesh.h"

namespace Engine {

/// A small sheet of particles whose first row is pinned to its object: a cape. It moves after the animation, and
/// switching it off puts it back in its rest shape.
class Cloth : public Component {
public:
    /// `restPoints` are in the object's space, row after row. Throws unless they fill at least two by two.
    Cloth(int columns, std::vector<Vec3> restPoints);

    std::vector<Ref<CapsuleCollider>> Obstacles;  ///< They need not be enabled.
    float Thickness = 0.03f;                      ///< Metres kept clear of the obstacles.
    float AirDrag = 2.5f;                         ///< The share of its speed that a point loses per second.
    float Flutter = 0.5f;                         ///< How much the airstream ripples it; 0 is not at all.

    Color Front, Back;  ///< The sheet's two sides.

    /// Raised whenever the points have changed.
    Event<> Moved;

    /// Its points as a two-sided sheet in the object's space, kept up to date as they move, for a renderer of the
    /// object to show. Each vertex is bound wholly to the first bone, so a skinned renderer binds the object itself.
    MeshPtr Sheet();

    int Columns() const { return columns; }
    int Rows() const { return static_cast<int>(rest.size()) / columns; }
    /// In the object's space, in the order of the rest points.
    std::span<const Vec3> Points() const { return points; }

private:
    struct Thread {
        int From, To;
        float Stiffness;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnAfterAnimation() override;

    void Weave();
    /// `carriage` is the object's velocity.
    void Advance(float seconds, Vec3 carriage);
    void Drift(float seconds, Vec3 carriage);
    void PullThreads();
    void LimitReach();
    void AvoidObstacles();
    Vec3 RestOffset(int point) const;
    /// Raises `Moved` after bringing the sheet up to date.
    void Changed();
    void Drape(MeshData& sheet) const;

    int columns;
    std::vector<Vec3> rest;
    std::vector<Vec3> points;
    std::vector<Thread> threads;

    std::vector<Vec3> offsets;  ///< From the object, along the world's axes.
    std::vector<Vec3> velocities;
    Vec3 lastPosition;
    float ripple = 0;  ///< Radians.
    MeshPtr sheet;
};

}  // namespace Engine
