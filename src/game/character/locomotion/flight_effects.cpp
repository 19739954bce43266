/*
 * Carries flight states over to the wings' animator, records the rest pose of ragdoll wings, and
 * places the speed streaks by the hero's velocity.
 */
#include "game/character/locomotion/flight_effects.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "game/character/player/player_manager.h"

namespace Game {

void WingsFly::OnFrame() {
    WingsAnimator->SetBool("Flying", MainAnimator->GetBool("IsFlying"));
    WingsAnimator->SetBool("Sprint", MainAnimator->GetBool("Sprint"));
}

void RagdollWingsHelper::OnStart() {
    IniPos = Host().LocalPosition();
    IniRot = Host().LocalRotation();
}

void SpeedEffect::OnFrame() {
    const auto setZ = [](Object& object, float z) { object.SetLocalPosition({Vec2(object.LocalPosition()), z}); };
    const Ref<Rigidbody> body = PlayerManager::Instance()->Player->Get<Rigidbody>();
    // An inactive body counts as standing still, which keeps the flicker off.
    const float speed = body->Host().IsActive() ? Length(body->Velocity()) : 0;
    // With the defaults, 12.5 m/s is halfway between 5 and 20, so z becomes -6.
    setZ(Host(), Lerp(minZPos, maxZPos, InverseLerp(velocityForEnableEffect, velocityForMaxEffect, speed)));
    if (speed <= velocityForEnableEffect) return;
    Host().SetLocalRotation(Euler(0, 0, Dice().Range(-deltaRot, deltaRot)));
    // Each offset starts from `lineLocalZPos` again, so the flicker never adds up to a drift.
    for (const Ref<Object>& line : lines) setZ(*line, lineLocalZPos + Dice().Range(-deltaZ, deltaZ));
}

}  // namespace Game
