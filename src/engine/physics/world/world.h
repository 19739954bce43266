#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/physics/world/contacts.h"
#include "engine/physics/world/overlaps.h"
#include "engine/physics/world/solver.h"
#include "engine/scene/system.h"

namespace Engine::Detail {

/// Runs the physics step.
///
/// Bullet supplies the search trees, the distance routines and the solver, but not its world: that one visits every
/// static object in every step and knows layers, materials and triggers only per body. Here a step costs what moves.
class World final : public System {
public:
    World() : System(Order::Physics) {}

    void Add(Body& body);
    void Remove(Body& body);
    void NoteNewParent(Body& body);

    /// Up to date with every change to the scene.
    ShapeIndex& CurrentShapes() {
        Shapes.CatchUp();
        return Shapes;
    }

    ShapeIndex Shapes;
    std::vector<Link*> Links;
    std::vector<WheelCollider*> Wheels;

private:
    void BeforePhysicsSteps() override;
    void Simulate() override;
    void AfterPhysicsSteps() override;

    void ReadPoses();
    void TieLinks();
    void MoveBodies();
    void RegroupCollidersOf(const Body& body);

    std::vector<Body*> bodies;
    bool bodiesAreSorted = true;
    Contacts contacts;
    Overlaps overlaps;
    Solver solver;
};

}  // namespace Engine::Detail
