/*
 * Drives the fixed physics step for the registered bodies. A step reads poses from the scene, ties
 * links, applies masses, acceleration and wheels, then finds contacts, solves them island by
 * island and writes the poses back. Hooks for overlaps and contacts go out last, when the bodies
 * are already in their new places. The list of bodies is kept sorted by depth in the hierarchy,
 * lazily, so that parents are read before their children.
 */
#include "engine/physics/world/world.h"

#include <algorithm>

#include "engine/physics/world/chassis.h"
#include "engine/physics/world/link.h"

namespace Engine::Detail {
namespace {

// Floods along links from one body. Marking the body before going on is what ends the recursion in
// loops of links, and also when a link leads back to where it came from.
void SpreadAssembly(Body& body, const Body& assembly) {
    if (body.Assembly) return;
    body.Assembly = &assembly;
    for (const Link* link : body.Links) {
        SpreadAssembly(link->First(), assembly);
        SpreadAssembly(link->Second(), assembly);
    }
}

void LetSleep(const Island& island) {
    bool allDoze = true;
    // Uses &= rather than &&, so that each body is asked to doze even after another has refused.
    for (Body* body : island.Bodies) allDoze &= body->Doze();
    if (!allDoze) return;
    for (Body* body : island.Bodies) body->Sleep();
}

}  // namespace

void World::Add(Body& body) {
    bodies.push_back(&body);
    body.TakePose();
    body.NoteNewMass();
    NoteNewParent(body);
    RegroupCollidersOf(body);
}

// Both loops rely on Untie and LeaveBody taking the entry off the body's own list.
void World::Remove(Body& body) {
    std::erase(bodies, &body);
    while (!body.Links.empty()) body.Links.back()->Untie();
    while (!body.Shapes.empty()) {
        Shapes.Note(*body.Shapes.back(), Shape::Reparented);
        body.Shapes.back()->LeaveBody();
    }
    body.Sleep();
}

void World::NoteNewParent(Body& body) {
    // Counts the ancestors: a body two levels below the root gets 2. Sorting waits for the next
    // ReadPoses, so many changes cost one sort.
    body.Depth = 0;
    for (Ref<Object> above = body.Owner.Host().Parent(); above; above = above->Parent()) ++body.Depth;
    bodiesAreSorted = false;
}

void World::RegroupCollidersOf(const Body& body) {
    for (const Ref<Collider>& collider : body.Owner.Host().GetAllInChildren<Collider>()) {
        if (Shape* shape = collider->Simulated()) Shapes.Note(*shape, Shape::Reparented);
    }
}

void World::ReadPoses() {
    if (!std::exchange(bodiesAreSorted, true)) std::ranges::stable_sort(bodies, {}, &Body::Depth);
    for (Body* body : bodies) body->ReadPose();
}

void World::BeforePhysicsSteps() {
    ReadPoses();
    for (Body* body : bodies) body->WritePose();
}

void World::Simulate() {
    for (Body* body : bodies) body->BeginStep();
    ReadPoses();
    TieLinks();
    Shapes.CatchUp();
    for (Body* body : bodies) {
        body->UpdateMass();
        if (body->IsMoving()) body->Accelerate();
    }
    Chassis::DriveAll(Wheels, Shapes);
    MoveBodies();

    // The bodies have just moved, so the shapes are brought up to date a second time in this step.
    overlaps.Update(CurrentShapes());
    overlaps.SendHooks();
    contacts.SendHooks();
}

void World::AfterPhysicsSteps() {
    ReadPoses();
    for (Body* body : bodies) body->WriteBlendedPose(Time::StepFraction());
}

void World::TieLinks() {
    for (Link* link : Links) {
        link->TryToTie();
        if (!link->IsTied()) continue;
        // What hangs on a kinematic body never knows when that will move.
        if (!link->First().IsSleeping() || !link->Second().IsSleeping()) link->Wake();
    }
    // Marks are cleared in a loop of their own, because SpreadAssembly stops at any body that
    // still has one.
    for (Body* body : bodies) body->Assembly = nullptr;
    for (Body* body : bodies) SpreadAssembly(*body, *body);
}

void World::MoveBodies() {
    const std::vector<Contact*> current = contacts.Find(bodies, Shapes);
    const std::vector<Island> islands = FormIslands(bodies, current, Links);
    for (const Island& island : islands) solver.Step(island);
    contacts.Conclude();
    // Sleep is decided after every island has been solved and the contacts concluded, for an
    // island as a whole.
    for (const Island& island : islands) LetSleep(island);
    for (Body* body : bodies) body->WritePose();
}

}  // namespace Engine::Detail
