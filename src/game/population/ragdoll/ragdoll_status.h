#pragma once

#include "game/character/hit_entity.h"

namespace Engine {
class Rigidbody;
}

namespace Game {

class CharacterWaterSensor;
class RagdollDamageReciever;
class RagdollWakeUper;

/// The health of someone who lies on the ground. It spreads hit receivers over his bones and watches for them to come
/// to rest.
class RagdollStatus : public HitEntity {
public:
    Ref<RagdollWakeUper> wakeUper;
    Template BoneSource;  ///< Put on the chest, so that others' sensors notice the body.
    Ref<CharacterWaterSensor> WaterSensor;

    void Init(float maxHp, float currentHp, const Game::Defence& newDefence, Object& rootObject,
              Game::Faction newFaction);
    void DeInit();
    /// Starts afresh to wait for the body's rest.
    void CheckWakeUpAbility();
    /// Changes the velocity of the whole body, and that of `bodyPart` most.
    void ApplyForce(const Rigidbody& bodyPart, Vec3 force);

    void OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos = kZero, Vec3 hitVector = kZero,
               float defenceReduction = 0) override;
    void Drowning(float waterHeight, float drowningDamageCounter) override;

private:
    void OnDie(DamageType damageType) override;

    void AddReciever(Object& bone, Object& rootObject);
    Routine AwaitRest();
    bool IsAtRest() const;

    std::vector<Ref<RagdollDamageReciever>> damageRecievers;
    std::vector<Ref<Rigidbody>> rigidbodies;
    float canNotWakeUpSpeed = 0;  ///< Metres a second.
};

}  // namespace Game
