#include "game/core/props/pseudo_dynamic_object.h"

#include "engine/animation/clip_player.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/rigidbody.h"

namespace Game {

void PseudoDynamicObject::ReplaceOnDynamic(Vec3 force, Vec3 direction) {
    SetAnimating(false);
    if (!AlreadyDynamic()) {
        // An object takes only one body, and a stashed prop could not be reset from a toppling.
        if (Get<Rigidbody>() || !Host().IsActive()) return;
        ownRigidbody = Host().Add<Rigidbody>(static_cast<float>(BodyMass));
        StartRoutine(ClampSpeed(RigidbodyClampSpeedPeriod));
    }
    ownRigidbody->AddForce(force, ForceMode::Impulse);
    ownRigidbody->AddTorque(direction, ForceMode::Impulse);
}

void PseudoDynamicObject::OnCreate() {
    initialPosition = Position();
    initialRotation = Rotation();
    if (const Ref<MeshCollider> mesh = Get<MeshCollider>()) mesh->SetConvex(true);
}

void PseudoDynamicObject::OnDisable() {
    if (Host().IsActive() || !AlreadyDynamic()) return;
    // The body lasts to the end of the frame, and must not move a prop that is switched on again before then.
    ownRigidbody->SetKinematic(true);
    std::exchange(ownRigidbody, nullptr)->DestroyComponent();
    Host().SetPose(initialPosition, initialRotation);
    SetAnimating(true);
}

void PseudoDynamicObject::OnCollisionEnter(const Collision& collision) {
    if (AlreadyDynamic() || !collision.OtherBody) return;
    const float impulse = Length(collision.Impulse);
    if (IsDebug) Log::Info("PDO collision impule = {0}", impulse);
    if (impulse < StayImpulse) return;

    // The simulation has just stopped the other body as if against a wall.
    collision.OtherBody->SetVelocity(collision.RelativeVelocity);
    ReplaceOnDynamic();
}

void PseudoDynamicObject::SetAnimating(bool animating) {
    if (isAnimated) Get<ClipPlayer>()->SetEnabled(animating);
}

Routine PseudoDynamicObject::ClampSpeed(float seconds) {
    for (; seconds > 0 && AlreadyDynamic(); seconds -= Time::Delta()) {
        const Vec3 velocity = ownRigidbody->Velocity();
        if (Length(velocity) > MaxVelocity) ownRigidbody->SetVelocity(ClampLength(velocity, MaxVelocity));
        co_await EndOfFrame{};
    }
}

}  // namespace Game
