/*
 * Tracks which colliders are inside a trigger between activation and deactivation, and tells
 * subclasses through OnColliderAdded() and OnColliderRemoved(). Activation switches the trigger on
 * and asks the physics for those already inside; after that, trigger events keep the list. Each
 * physics step drops colliders that are no longer live and ends the area when its time is up. The
 * growing variant resizes a sphere trigger after the base step.
 */
#include "game/combat/areas/effect_area.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "game/combat/effects/base_fx.h"

namespace Game {

void EffectArea::OnCreate() {
    if (!TriggerCollider) TriggerCollider = Get<Collider>();
    TriggerCollider->SetTrigger(true);
    TriggerCollider->SetEnabled(false);
    if (!VisualEffects) return;
    VisualEffects->EffectDuration = EffectDuration;
    VisualEffects->StartEffect();
}

bool EffectArea::IsPermanent() const {
    constexpr float kShortestDuration = 0.001f;
    return EffectDuration < kShortestDuration;
}

void EffectArea::OnEnable() {
    if (IsPermanent()) Activate();
}

void EffectArea::OnDisable() {
    if (IsPermanent()) Deactivate();
}

void EffectArea::Activate(Ref<HitEntity> initiator) {
    // Set before the virtual Activate(), so that it is known when the first colliders are added.
    // An area that is already active takes the new initiator but does not start again.
    areaInitiator = initiator;
    Activate();
}

void EffectArea::Activate() {
    // A second call while active changes nothing here, so it does not prolong the area.
    if (std::exchange(effectIsActive, true)) return;
    activationTime = Time::Now();
    TriggerCollider->SetEnabled(true);
    // Takes in those who already stand inside; should the trigger report them as well,
    // AddCollider() drops the repeat.
    for (const Ref<Collider>& collider : CheckTrigger(*TriggerCollider)) AddCollider(*collider);
    StartEffect();
    if (VisualEffects) VisualEffects->StartEffect();
}

void EffectArea::Deactivate() {
    if (!std::exchange(effectIsActive, false)) return;
    if (TriggerCollider) TriggerCollider->SetEnabled(false);
    // OnColliderRemoved() is not called for these, so a subclass with a list of its own must clear
    // it in its own Deactivate().
    affectedColliders.clear();
    StopEffect();
    if (VisualEffects) VisualEffects->StopEffect();
}

void EffectArea::OnPhysicsStep() {
    if (!effectIsActive) return;
    ForgetSwitchedOff();
    if (EffectDuration != 0 && Time::Now() - activationTime >= EffectDuration) Deactivate();
}

// Someone who is knocked down or pooled inside never leaves the trigger, and may come back anywhere.
void EffectArea::ForgetSwitchedOff() {
    // OnColliderRemoved() runs while the list is being filtered, so an override must not change
    // that list, for instance by calling Deactivate(). An empty reference is dropped without the
    // call.
    std::erase_if(affectedColliders, [this](const Ref<Collider>& collider) {
        if (collider && collider->IsLive()) return false;
        if (collider) OnColliderRemoved(*collider);
        return true;
    });
}

void EffectArea::OnTriggerEnter(Collider& other) {
    if (effectIsActive && AffectedLayers.Has(other.GetLayer())) AddCollider(other);
}

void EffectArea::OnTriggerExit(Collider& other) {
    // Only a listed collider is reported as leaving, so exits that arrive after Deactivate() has
    // emptied the list do nothing.
    if (std::erase(affectedColliders, Ref(&other)) > 0) OnColliderRemoved(other);
}

void EffectArea::AddCollider(Collider& collider) {
    if (std::ranges::count(ignoreColliders, Ref(&collider)) || std::ranges::count(affectedColliders, Ref(&collider)))
        return;
    affectedColliders.emplace_back(collider);
    OnColliderAdded(collider);
}

// The box query takes half sizes: a side of 4 at scale 2.5 gives 5. A trigger that is neither
// sphere, box nor capsule is replaced by a sphere of radius 1 around the area.
std::vector<Ref<Collider>> EffectArea::CheckTrigger(const Collider& trigger) const {
    const Object& place = trigger.Host();
    const Vec3 center = place.PointToWorld(trigger.Center());
    if (const auto* sphere = dynamic_cast<const SphereCollider*>(&trigger))
        return Physics::OverlapSphere(center, sphere->Radius(), AffectedLayers);
    // Not its bounds, which around a turned box take in colliders that would never be seen to leave.
    if (const auto* box = dynamic_cast<const BoxCollider*>(&trigger))
        return Physics::OverlapBox(center, box->Size() * place.Scale() / 2.0f, place.Rotation(), AffectedLayers);
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&trigger)) {
        const CapsuleCollider::Span span = capsule->WorldSpan();
        return Physics::OverlapCapsule(span.Start, span.End, span.Radius, AffectedLayers);
    }
    return Physics::OverlapSphere(Position(), 1, AffectedLayers);
}

void EffectGrowingArea::OnCreate() {
    // The base goes first because it finds the trigger. If that is not a sphere, the cast below
    // gives an empty reference and the area keeps its size.
    EffectArea::OnCreate();
    sphereTriggerCollider = dynamic_cast<SphereCollider*>(TriggerCollider.Get());
    if (sphereTriggerCollider) sphereTriggerCollider->SetRadius(DefaultRadius());
}

void EffectGrowingArea::Activate() {
    // Comes before the base call, whose search for those inside must use the starting radius.
    if (sphereTriggerCollider) sphereTriggerCollider->SetRadius(DefaultRadius());
    EffectArea::Activate();
}

void EffectGrowingArea::OnPhysicsStep() {
    EffectArea::OnPhysicsStep();
    // Asked after the base step, which may just have ended the area. With both limits at 1 and a
    // positive growth, the radius takes one step past 1 and then stays.
    if (IsActive() && sphereTriggerCollider)
        sphereTriggerCollider->SetRadius(RadiusAfterStep(sphereTriggerCollider->Radius()));
}

}  // namespace Game
