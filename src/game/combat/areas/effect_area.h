#pragma once

#include "game/combat/areas/growth.h"

namespace Engine {
class SphereCollider;
}

namespace Game {

class BaseFX;
class HitEntity;

/// A trigger that knows, while it is active, which colliders are inside it.
class EffectArea : public Component {
public:
    Ref<Collider> TriggerCollider;  ///< Its own unless set.
    float EffectDuration = 0;       ///< Seconds. With 0 it is active whenever it is enabled.
    LayerMask AffectedLayers;
    Ref<BaseFX> VisualEffects;

    bool IsActive() const { return effectIsActive; }
    virtual void Activate();
    /// The initiator is credited with what the area does.
    void Activate(Ref<HitEntity> initiator);
    virtual void Deactivate();
    void SetIgnorable(std::vector<Ref<Collider>> colliders) { ignoreColliders = std::move(colliders); }

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

    virtual void StartEffect() {}
    virtual void StopEffect() {}
    virtual void OnColliderAdded(Collider&) {}
    virtual void OnColliderRemoved(Collider&) {}

    Ref<HitEntity> areaInitiator;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsPermanent() const;
    std::vector<Ref<Collider>> CheckTrigger(const Collider& trigger) const;
    void AddCollider(Collider& collider);
    void ForgetSwitchedOff();

    std::vector<Ref<Collider>> affectedColliders;
    std::vector<Ref<Collider>> ignoreColliders;
    bool effectIsActive = false;
    float activationTime = 0;
};

/// An area whose sphere widens or narrows while it is active.
class EffectGrowingArea : public EffectArea, public Growth {
public:
    using EffectArea::Activate;
    void Activate() override;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;

private:
    Ref<SphereCollider> sphereTriggerCollider;
};

}  // namespace Game
