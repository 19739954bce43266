/*
 * Watches a part's velocity and its distance from its parent every frame, and corrects each only
 * past a limit. The rest distance is taken from the pose at start, so the part must begin where it
 * belongs.
 */
#include "game/core/props/rigid_body_slow_down.h"

#include "engine/physics/rigidbody.h"

namespace Game {
namespace {

/// Times the starting distance at which the part is put back.
constexpr float kMaxStretch = 1.5f;

}  // namespace

void RigidBodySlowDown::OnStart() {
    rigidbody = Get<Rigidbody>();
    parrantTransform = Host().Parent();
    StartDistanceToParant = Distance(Position(), parrantTransform->Position());
}

void RigidBodySlowDown::OnFrame() {
    if (!rigidbody) return;
    const Vec3 mainVelocity = MainRigidbody->Velocity();
    if (Distance(rigidbody->Velocity(), mainVelocity) > MaxSpeed) rigidbody->SetVelocity(mainVelocity);

    const Vec3 anchor = parrantTransform->Position();
    // A part that started 2 metres away may drift to 3; beyond that it returns to 2, along the
    // direction in which it strayed.
    if (Distance(Position(), anchor) <= kMaxStretch * StartDistanceToParant) return;
    rigidbody->Sleep();
    Host().SetPosition(anchor + Normalized(Position() - anchor) * StartDistanceToParant);
    rigidbody->WakeUp();
}

}  // namespace Game
