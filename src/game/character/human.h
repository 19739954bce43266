#pragma once

#include "engine/audio/audio_source.h"
#include "game/character/attack_state.h"
#include "game/character/hit_entity.h"
#include "game/core/slow_update_proc.h"
#include "game/population/ragdoll/ragdoll_parts.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class AnimationController;
class Transformer;
class WeaponController;
enum class WeaponArchetype;

/// A hit entity with an animated body, which swims, makes footsteps and can be knocked down into a ragdoll.
class Human : public HitEntity {
public:
    Ref<Engine::AudioSource> AudioSource;  ///< Its own, or a new one, unless set.
    std::vector<AudioClip> footsteps, SwimSplashes;
    float SwimOffset = -1.6f;  ///< Metres from the surface to a swimmer's origin.
    float SwimLerpMult = 5;    ///< How quickly he floats to that depth, per second.
    float DamagePerDrow = 10;  ///< Health a second.
    Template Ragdoll;
    Template RagdollWakeUper;  ///< Without one, collisions never knock him down.
    float DestroyTime = 0;     ///< Seconds that a corpse stays; 0 is for good.
    Layer LayerNumber = Layer::HeroRagdoll;
    Ref<Object> rootModel;
    float OnCollisionKnockingTreshold = 10;  ///< Metres a second.
    bool IsTransformer = false;
    Ref<Game::Transformer> Transformer;  ///< A robot's, which can be a car.
    bool Remote = false;                 ///< He takes no input.

    bool IsSwiming = false;
    bool IsDrowning = false;

    void Initialization(bool setUpHealth = true) override;
    void InitializationWithoutHPAndAnimator();
    virtual void Init() { HitEntity::Initialization(true); }
    virtual void DeInit() { ClearCurrentRagdoll(); }

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override;
    void Drowning(float waterHeight, float drowningDamageMult) override;

    /// Returns the ragdoll; empty when he stays on his feet, as a robot does unless it is dead.
    Ref<Object> ReplaceOnRagdoll(bool canWakeUp, bool isDrowning);
    /// The same, and throws it with that velocity.
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning);
    void ClearCurrentRagdoll();
    /// Clears the ragdoll after `DestroyTime`, if that is set.
    void ScheduleCorpseRemoval();
    /// For the wake-up handler, just before it activates him again.
    virtual void GetUpFromRagdoll() { ClearCurrentRagdoll(); }
    Ref<Object> CurrentRagdoll() const { return currentRagdoll; }
    Ref<Object> GetRagdollHips() const { return currentRagdoll ? GetHipsTransform(*currentRagdoll) : nullptr; }
    Ref<Object> GetHips() const { return GetHipsTransform(*rootModel); }
    Ref<Object> GetMetarig() const { return rootModel->Find("metarig"); }
    static Ref<Object> GetHipsTransform(const Object& model) { return FindHips(model); }
    void SetRootModel(Object& model) { rootModel = model; }
    Ref<Rigidbody> MainRigidbody() const;

    // Protection from being knocked down, by collisions or by explosions. True adds a request and false withdraws one.
    bool RDCollInvul() const { return rdCollInvulCount > 0; }
    bool RDExpInvul() const { return rdExpInvulCount > 0; }
    bool RDFullInvul() const { return RDCollInvul() && RDExpInvul(); }
    void SetRDCollInvul(bool value) { rdCollInvulCount = std::max(rdCollInvulCount + (value ? 1 : -1), 0); }
    void SetRDExpInvul(bool value) { rdExpInvulCount = std::max(rdExpInvulCount + (value ? 1 : -1), 0); }
    void SetRDFullInvul(bool value);

    // human_weapons.cpp
    WeaponArchetype GetWeaponType() const;
    RangedWeaponType GetRangedWeaponType() const;
    bool CheckWeaponAmmoExist() const;
    void ChangeTypeOfWeapon(WeaponArchetype archetype);
    /// Frees his hands for swimming, climbing or the rope.
    void PutWeaponAway();
    void CheckReloadOnWakeUp();
    void Aim(bool aims);
    void Attack();
    void Attack(Ref<HitEntity> target);
    void Attack(Vec3 direction);
    /// What he does with his weapon in this step, given whether he wants to attack.
    AttackState UpdateAttackState(bool attack);

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnCollisionEnter(const Collision& collision) override;
    void OnDie(DamageType damageType) override;

    virtual void OnDieSpecific();
    virtual void DropPickup();
    virtual void OnCollisionSpecific(const Collision& col);
    virtual void VelocityCheck();
    virtual void Footsteps();
    virtual Ref<Object> SwapForRagdoll(bool canWakeUp, bool isDrowning);
    void Swim();
    void CopyTransformRecurse(const Object& source, Object& ragdoll) const;

    Ref<AnimationController> animController;
    Ref<WeaponController> weaponController;

private:
    void ScriptsInitialization();
    void AudioInitialize();

    Ref<Object> currentRagdoll;
    Template specificRagdoll;
    int rdCollInvulCount = 0;
    int rdExpInvulCount = 0;
    float timeToClipEnd = 0;
    std::size_t footstepIndex = 0;
    std::size_t SplashIndex = 0;
    SlowUpdateProc slowUpdateProc{this, &Human::VelocityCheck, 1};
    Vec3 lastPosition;
    float checkSpeedTimer = 0;
};

}  // namespace Game
