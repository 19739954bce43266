/*
 * Looks back at each physics step along the way the body has come, with a ray from the last
 * checked point to the present one. The nearest solid thing in between stops the body, while
 * triggers met before it are told. Time and place are stored even when the check is skipped, so
 * the next one starts afresh.
 */
#include "game/combat/projectiles/dont_go_through_things.h"

#include "engine/physics/physics.h"
#include "engine/scene/hooks.h"
#include "game/character/locomotion/animation_controller.h"

namespace Game {

void DontGoThroughThings::OnStart() {
    myRigidbody = Get<Rigidbody>();
    myCollider = Get<Collider>();
    if (!controller) controller = Get<AnimationController>();
    previousPosition = Position() + offset;
    previousTime = Time::Now();
    if (!myCollider) return;
    const Vec3 half = myCollider->WorldBounds().Size() / 2.0f;
    minimumExtent = std::min({half.x, half.y, half.z});
    // With a thinnest half of 0.3 and the default skin of 0.1 this is 0.27, the distance taken off
    // a hit point along the movement.
    partialExtent = minimumExtent * (1 - skinWidth);
}

bool DontGoThroughThings::IsOwn(const Collider& collider) const { return collider.Host().IsWithin(Host()); }

bool DontGoThroughThings::MayCheck() const {
    // Carried by a vehicle, or limp, the body does not move itself.
    if (!myRigidbody || !myRigidbody->IsEnabled() || myRigidbody->IsKinematic()) return false;
    if (controller && controller->AnimOnGround()) return false;
    return Time::Now() - previousTime < kStaleCheck;
}

void DontGoThroughThings::OnPhysicsStep() {
    const Vec3 movement = Position() + offset - previousPosition;
    // A body that was put somewhere by hand has come further than its speed explains: that way is not checked.
    const float reach =
        (Length(myRigidbody ? myRigidbody->Velocity() : kZero) + kMaxSpeedAfterStop) * 2 * Time::kPhysicsStep;
    // At a speed of 10, a step of 0.02 seconds would give a reach of (10 + 5) * 2 * 0.02 = 0.6
    // metres, and a longer way counts as a jump.
    if (MayCheck() && Length(movement) <= reach) Check(movement);
    previousTime = Time::Now();
    previousPosition = Position() + offset;
}

void DontGoThroughThings::Check(Vec3 movement) {
    const float length = Length(movement);
    if (length <= 0) return;
    std::vector<RaycastHit> hits = Physics::RaycastAll(previousPosition, movement, length, layerMask);
    // Sorted, so that the loop ends at the first solid hit and triggers behind it hear nothing.
    Physics::SortNearestFirst(hits);
    for (const RaycastHit& hit : hits) {
        if (IsOwn(*hit.Collider)) continue;
        if (hit.Collider->IsTrigger()) {
            if (!sendTriggerMessage || !myCollider) continue;
            Object& trigger = hit.Collider->Host();
            Hooks::SendTrigger(trigger, Hook::TriggerEnter, *myCollider);
            if (hit.Owner && hit.Owner.Get() != &trigger)
                Hooks::SendTrigger(*hit.Owner, Hook::TriggerEnter, *myCollider);
            continue;
        }
        const Vec3 direction = movement / length;
        Host().SetPosition(hit.Point - direction * partialExtent);
        myRigidbody->SetVelocity(ClampLength(myRigidbody->Velocity(), kMaxSpeedAfterStop));
        return;
    }
}

}  // namespace Game
