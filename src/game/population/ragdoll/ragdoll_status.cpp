/*
 * Keeps the health of a fallen body and ties it to the character that the body stands for. Init
 * puts receivers on chosen bones, and their hits come back to OnHit here; AwaitRest polls the same
 * receivers for speed and tells wakeUper once they are slow enough. Death is handed to the origin
 * entity, and for an NPC wakeUper then takes the ragdoll down, which calls DeInit. Init
 * dereferences wakeUper, its origin entity and WaterSensor, so they must be in place before it.
 */
#include "game/population/ragdoll/ragdoll_status.h"

#include <algorithm>

#include "engine/physics/rigidbody.h"
#include "game/character/entity_manager.h"
#include "game/character/sensors/character_sensors.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/ragdoll/ragdoll_damage_reciever.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"

namespace Game {
namespace {

constexpr std::string_view HeadName = "rig:Head", ChestName = "rig:Spine1";
constexpr std::string_view SourcedBonesNames[] = {"rig:Hips",     HeadName,      ChestName,     "rig:LeftArm",
                                                  "rig:RightArm", "rig:LeftLeg", "rig:RightLeg"};

}  // namespace

void RagdollStatus::Init(float maxHp, float currentHp, const Game::Defence& newDefence, Object& rootObject,
                         Game::Faction newFaction) {
    constexpr float CanNotWakeUpSpeedPlayer = 0.3f, CanNotWakeUpSpeedNpc = 0.1f;
    EntityManager::Instance()->RegisterLivingRagdoll(*this);
    Health.Setup(currentHp, maxHp);
    Defence = newDefence;
    Faction = newFaction;
    Immortal = wakeUper->OriginHitEntity()->Immortal;
    Dead = false;
    KilledByAbillity = WeaponNameList::None;
    // A player counts as at rest at up to 0.3, an NPC only at 0.1 or less.
    canNotWakeUpSpeed = wakeUper->IsPlayer() ? CanNotWakeUpSpeedPlayer : CanNotWakeUpSpeedNpc;
    WaterSensor->Init(*this);

    rigidbodies = rootObject.GetAllInChildren<Rigidbody>();
    damageRecievers.clear();
    for (const Ref<Rigidbody>& body : rigidbodies) {
        const std::string_view name = body->Host().Name();
        if (IsHipsName(name) || std::ranges::count(SourcedBonesNames, name)) AddReciever(body->Host(), rootObject);
    }
}

void RagdollStatus::AddReciever(Object& bone, Object& rootObject) {
    constexpr float HeadDamageMultiplier = 5, DefaultDamageMultiplier = 1;
    auto& reciever = bone.GetOrAdd<RagdollDamageReciever>();
    damageRecievers.emplace_back(reciever);
    reciever.RdStatus = *this;
    reciever.Faction = Faction;
    reciever.rootParent = rootObject;
    reciever.DamageMultiplier = bone.Name() == HeadName ? HeadDamageMultiplier : DefaultDamageMultiplier;
    // GetOrAdd may hand back a receiver that already holds a sensor; that one is kept, so a second
    // is not drawn from the pool.
    if (bone.Name() != ChestName || !BoneSource || reciever.RecieverSensor) return;
    reciever.RecieverSensor = PoolManager::Instance()->GetFromPool(BoneSource, bone.Position(), bone.Rotation());
    reciever.RecieverSensor->SetParent(bone);
}

void RagdollStatus::DeInit() {
    StopAllRoutines();
    for (const Ref<RagdollDamageReciever>& reciever : std::exchange(damageRecievers, {})) {
        reciever->DeInit();
        reciever->DestroyComponent();
    }
    EntityManager::Instance()->UnregisterRagdoll(*this);
}

void RagdollStatus::CheckWakeUpAbility() {
    // Stopping the earlier wait keeps a single AwaitRest running, however often he is knocked down
    // again.
    StopAllRoutines();
    if (Host().IsActive()) StartRoutine(AwaitRest());
}

Routine RagdollStatus::AwaitRest() {
    constexpr float BeginCheckWakeUpAbilityTime = 1, CheckWakeUpAbilityPeriod = 1;  ///< Seconds.
    // The first look at his speed comes after two seconds, the later ones a second apart.
    co_await Seconds{BeginCheckWakeUpAbilityTime + CheckWakeUpAbilityPeriod};
    while (!IsAtRest()) {
        wakeUper->TryWakeup();
        co_await Seconds{CheckWakeUpAbilityPeriod};
    }
    wakeUper->SetRagdollWakeUpStatus(true);
}

bool RagdollStatus::IsAtRest() const {
    // One bone above the limit keeps the whole body down; with no receivers the test passes.
    return std::ranges::all_of(damageRecievers,
                               [&](const auto& reciever) { return reciever->Magnitude() <= canNotWakeUpSpeed; });
}

void RagdollStatus::ApplyForce(const Rigidbody& bodyPart, Vec3 force) {
    constexpr float ToSpecificBodyForceCounter = 1.5f;
    for (const Ref<Rigidbody>& body : rigidbodies) {
        // VelocityChange ignores mass, so light and heavy bones gain the same speed, and the
        // struck one gains half as much again.
        body->AddForce(force * (body.Get() == &bodyPart ? ToSpecificBodyForceCounter : 1), ForceMode::VelocityChange);
    }
}

void RagdollStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (Dead || !wakeUper->OriginHitEntity()) return;
    wakeUper->OriginHitEntity()->KilledByAbillity = KilledByAbillity;
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // When the hit killed him, OnDie has already dealt with wakeUper.
    if (!Dead) wakeUper->OnHealthChange(damage);
}

void RagdollStatus::OnDie(DamageType) {
    Dead = true;
    const Ref<HitEntity> origin = wakeUper->OriginHitEntity();
    if (!origin) return;
    const bool isPlayer = wakeUper->IsPlayer();
    origin->KilledByAbillity = KilledByAbillity;
    origin->Die(LastHitOwner);
    if (!isPlayer) wakeUper->DeInitRagdoll(true, true, false);
}

void RagdollStatus::Drowning(float waterHeight, float) {
    // This comes before OnDie, since DeInitRagdoll makes wakeUper forget its owner, and without an
    // owner its Drowning does nothing.
    wakeUper->Drowning(waterHeight);
    if (Dead || Immortal) return;
    OnDie(DamageType::Bullet);
    for (const Ref<Rigidbody>& body : rigidbodies) body->SetVelocity(kZero);
}

}  // namespace Game
