#pragma once

#include <optional>

#include "game/character/hit_entity.h"
#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"

namespace Game {

class BaseNPC;
class RagdollWakeUper;
class CharacterWaterSensor;

/// What of an NPC can be hurt: it takes his hits, raises the alarm around him, knocks him down when something hits
/// him hard, and leaves something behind when he dies.
class BaseStatusNPC : public HitEntity, public IInitable {
public:
    static constexpr float AlarmShoutRange = 20;                    ///< Metres.
    static constexpr float OnBackCollisionRelativeForceCouter = 2;  ///< A knock from behind counts this much more.
    static constexpr float OnBigDynamicCollisionForceCounter = 3;   ///< And one by a vehicle.
    static constexpr float OnCollisionKnockingTreshold = 10;        ///< Metres a second along the contact.
    static constexpr float OnCollisionDamageCounter = 1;
    static constexpr float MinVelocityToFall = 8;  ///< Metres a second at which a flung NPC falls.
    static constexpr float CheckSpeedTime = 2;     ///< Seconds after his enabling in which he is not checked.
    static constexpr float MinPlayerHealthProcentForHealthPack = 0.25f;

    Ref<Game::BaseNPC> BaseNPC;
    bool canDropEnergy = false;

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override;
    void Init() override;
    void DeInit() override {}
    virtual void OnStatusAlarm(Ref<HitEntity> disturber);
    virtual void DropPickup();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnPhysicsStep() override { slowUpdateProc.ProceedOnFixedUpdate(); }
    void OnCollisionEnter(const Collision& collision) override;
    void OnDie(DamageType damageType) override;
    virtual void OnCollisionSpecific(const Collision* collision) {}

    bool isTransformer = false;

private:
    void CheckSpeed();

    SlowUpdateProc slowUpdateProc{this, &BaseStatusNPC::CheckSpeed, 1};
    Vec3 lastPosition;
    float checkSpeedTimer = 0;
};

/// The status of a person, who falls as a ragdoll and may get up again.
class HumanoidStatusNPC : public BaseStatusNPC {
public:
    static constexpr float DeductedHpForDrowning = 12;
    static constexpr float VelocityTreshold = 30;
    static constexpr float VelocityReduction = 5;

    Ref<CharacterWaterSensor> WaterSensor;
    bool Ragdollable = true;
    Template Ragdoll;
    float RagdollDestroyTime = 10;  ///< Seconds that a corpse lies; 0 is for good.
    Template RagdollWakeUper;
    bool IsTransformer = false;
    float LastWaterHeight = 0;

    void Drowning(float waterHeight, float drowningDamageCounter) override;
    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override;
    void Init() override;
    void DeInit() override;

    void ReplaceOnRagdoll(bool canWakeUp, DamageType type) { ReplaceOnRagdoll(canWakeUp, type, true); }
    /// Then pushes its hips with that force for one step.
    void ReplaceOnRagdoll(bool canWakeUp, Vec3 force, DamageType type);
    /// The ragdoll keeps `health` as what he has left.
    Ref<Object> ReplaceOnRagdoll(float health) { return SwapForRagdoll(health > 0, LastDamageType, false, health); }
    Ref<Object> ReplaceOnRagdoll(bool canWakeUp, DamageType type, bool showEffect) {
        return SwapForRagdoll(canWakeUp, type, showEffect);
    }
    Ref<Object> GetRagdollHips() const;
    Ref<Object> CurrentRagdoll() const { return currentRagdoll; }
    Ref<Game::RagdollWakeUper> CurrentWakeUper() const { return currentWakeUper; }

protected:
    void OnCreate() override;
    void OnDie(DamageType damageType) override;
    void OnCollisionSpecific(const Collision* collision) override;

private:
    Ref<Object> SwapForRagdoll(bool canWakeUp, DamageType type, bool showEffect,
                               std::optional<float> health = std::nullopt);
    void CopyPose(const Object& source, Object& ragdoll) const;
    void ForgetRagdoll(Object& returned);

    Ref<Object> currentRagdoll;
    Ref<Game::RagdollWakeUper> currentWakeUper;
    Vec3 ragdollStartVelocity;
};

}  // namespace Game
