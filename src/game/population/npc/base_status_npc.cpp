#include "game/population/npc/base_status_npc.h"

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "game/character/entity_manager.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/character/sensors/character_sensors.h"
#include "game/core/behaviours/effect_differentiator.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/game_manager.h"
#include "game/economy/pickups/pick_up_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/ragdoll/ragdoll_drowning.h"
#include "game/population/ragdoll/ragdoll_parts.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/transformer.h"

namespace Game {
namespace {

constexpr float kFromBehind = 0.2f;  ///< Of the dot product of his forward axis and the knock's direction.

void SetKinematic(const Object& ragdoll, bool kinematic) {
    for (const auto& body : ragdoll.GetAllInChildren<Rigidbody>(Inactive::Include)) body->SetKinematic(kinematic);
}

RagdollType EffectFor(DamageType type) {
    switch (type) {
        case DamageType::Bubble: return RagdollType::Bubble;
        case DamageType::Net: return RagdollType::Net;
        case DamageType::Ballon: return RagdollType::ballon;
        default: return RagdollType::Fire;
    }
}

}  // namespace

void BaseStatusNPC::OnCreate() {
    BaseNPC = GetInParents<Game::BaseNPC>();
    // A robot that folds into a car carries the transformation on its own object or its root.
    isTransformer = static_cast<bool>(GetInParents<Transformer>(Inactive::Include));
}

void BaseStatusNPC::OnEnable() {
    lastPosition = Position();
    checkSpeedTimer = CheckSpeedTime;
}

void BaseStatusNPC::Init() { Initialization(true); }

void BaseStatusNPC::OnStatusAlarm(Ref<HitEntity> disturber) {
    if (BaseNPC) BaseNPC->OnAlarm(disturber);
}

void BaseStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    if (owner) EntityManager::Instance()->OverallAlarm(owner, *this, Position(), AlarmShoutRange);
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void BaseStatusNPC::OnCollisionEnter(const Collision& collision) {
    if (Dead || collision.Contacts.empty()) return;
    const ContactPoint& contact = collision.Contacts.front();
    float impact = Dot(collision.RelativeVelocity, contact.Normal);
    if (collision.Other->GetLayer() == Layer::BigDynamic) impact *= OnBigDynamicCollisionForceCounter;
    if (Dot(Forward(), Normalized(collision.RelativeVelocity)) > kFromBehind)
        impact *= OnBackCollisionRelativeForceCouter;
    // Only the size of the knock counts: a negative amount would heal him.
    impact = std::abs(impact);
    if (impact < OnCollisionKnockingTreshold) return;
    const Ref<DrivableVehicle> vehicle = collision.Other->Host().GetInParents<DrivableVehicle>();
    OnHit(DamageType::Collision, vehicle ? vehicle->CurrentDriver : nullptr, impact * OnCollisionDamageCounter,
          contact.Point, Normalized(contact.Normal));
    if (!IsLive()) return;
    OnCollisionSpecific(&collision);
}

void BaseStatusNPC::CheckSpeed() {
    const float speed = Length(XZ(Position() - std::exchange(lastPosition, Position()))) / slowUpdateProc.DeltaTime();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
    } else if (speed > MinVelocityToFall) {
        OnCollisionSpecific(nullptr);
    }
}

void BaseStatusNPC::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    try {
        DropPickup();
    } catch (const std::runtime_error& missing) {
        // A scene without that pickup drops nothing; he dies all the same.
        Log::Warning("{}", missing.what());
    }
    PoolManager::Instance()->ReturnToPool(Host());
}

void BaseStatusNPC::DropPickup() {
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    if (pickups->Pickups.empty()) return;
    const Vec3 point = Position() + Host().Right();
    const Ref<HitEntity> player = EntityManager::Instance()->Player();
    const Ref<GameManager> game = GameManager::InstanceIfAny();
    const bool transformers = game && game->IsTransformersGame;
    if (player && player->Health.Current <= MinPlayerHealthProcentForHealthPack * player->Health.Max) {
        pickups->GenerateHealthPackOnPoint(point, HealthPackType::Random);
    } else if (isTransformer && transformers) {
        pickups->GenerateEnergyOnPoint(point);
    } else if (!transformers) {
        pickups->GenerateMoneyOnPoint(point);
    }
}

void HumanoidStatusNPC::OnCreate() {
    BaseStatusNPC::OnCreate();
    if (!WaterSensor) WaterSensor = GetInChildren<CharacterWaterSensor>(Inactive::Include);
    if (RagdollWakeUper) PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper);
}

void HumanoidStatusNPC::Init() {
    BaseStatusNPC::Init();
    if (WaterSensor) WaterSensor->Init(*this);
}

void HumanoidStatusNPC::DeInit() {
    BaseStatusNPC::DeInit();
    currentRagdoll = nullptr;
    currentWakeUper = nullptr;
    IsInWater = false;
}

void HumanoidStatusNPC::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                              float defenceReduction) {
    if (owner && owner->Faction == Faction::Player) FactionsManager::Instance()->PlayerAttackHuman(*this);
    BaseStatusNPC::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
}

void HumanoidStatusNPC::Drowning(float waterHeight, float drowningDamageCounter) {
    IsInWater = true;
    OnHit(DamageType::Water, {}, DeductedHpForDrowning * drowningDamageCounter, kZero, kZero, 0);
    LastWaterHeight = waterHeight;
}

void HumanoidStatusNPC::OnDie(DamageType damageType) {
    if (LastHitOwner && LastHitOwner->Faction == Faction::Player) FactionsManager::Instance()->CommitedACrime();
    if (!currentRagdoll) {
        ReplaceOnRagdoll(false, damageType);
    } else if (currentWakeUper) {
        currentWakeUper->DeInitRagdoll(true, false, false);
    }
    BaseStatusNPC::OnDie(damageType);
}

void HumanoidStatusNPC::OnCollisionSpecific(const Collision*) {
    if (Ragdollable) ReplaceOnRagdoll(!Dead, DamageType::Bullet);
}

void HumanoidStatusNPC::ReplaceOnRagdoll(bool canWakeUp, Vec3 force, DamageType type) {
    if (!ReplaceOnRagdoll(canWakeUp, type, true)) return;
    if (const Ref<Object> hips = GetRagdollHips()) {
        // A force, over one step: a driver thrown out with one of twenty thousand newtons clears his car by a few
        // metres. Taken as an impulse it flung him at a kilometre and more a second, out of the city for good.
        if (const auto body = hips->Get<Rigidbody>()) body->AddForce(force, ForceMode::Force);
    }
}

Ref<Object> HumanoidStatusNPC::GetRagdollHips() const { return currentRagdoll ? FindHips(*currentRagdoll) : nullptr; }

Ref<Object> HumanoidStatusNPC::SwapForRagdoll(bool canWakeUp, DamageType type, bool showEffect,
                                              std::optional<float> health) {
    constexpr float kMaxFlingDamage = 30, kDamagePerFlingSpeed = 5;
    if (!Ragdoll || currentRagdoll || !BaseNPC || !BaseNPC->RootModel) return {};
    Template prefab = Ragdoll;
    if (const auto deaths = PlayerDieManager::InstanceIfAny(); deaths && !canWakeUp && !IsTransformer) {
        if (const Template specific = deaths->GetSpecificRagdoll(LastDamageType)) prefab = specific;
    }
    const Ref<PoolManager> pools = PoolManager::Instance();
    currentRagdoll = pools->GetFromPool(prefab, Position(), Rotation());
    if (!currentRagdoll)
        throw std::runtime_error(fmt::format("Current ragdoll for object {} not inited!", Host().Name()));
    Object& ragdoll = *currentRagdoll;
    pools->AddBeforeReturnEvent(ragdoll, {this, &HumanoidStatusNPC::ForgetRagdoll});

    LastDamage = std::min(LastDamage, kMaxFlingDamage);
    ragdollStartVelocity = LastHitVector * (LastDamage / kDamagePerFlingSpeed);
    ragdoll.SetActive(false);
    ragdoll.SetPose(Position(), Rotation());
    CopyPose(*BaseNPC->RootModel, ragdoll);
    SetKinematic(ragdoll, false);
    if (showEffect) {
        if (const auto effects = ragdoll.Get<EffectDifferentiator>()) {
            effects->type = EffectFor(type);
            effects->isActualSpawm = true;
        }
    }
    ragdoll.SetActive(true);
    ragdoll.SetParent(nullptr);
    Host().SetActive(false);

    const Ref<Object> hips = FindHips(ragdoll);
    if (IsInWater && hips) {
        const Ref<RagdollDrowning> floating = ragdoll.GetOrAdd<RagdollDrowning>();
        floating->Init(*hips, LastWaterHeight);
        pools->AddBeforeReturnEvent(ragdoll, {floating, [floating](Object&) { floating->DestroyComponent(); }});
    }
    const bool wakes = canWakeUp && RagdollWakeUper && hips;
    if (wakes) {
        currentWakeUper = Game::RagdollWakeUper::AttachTo(*hips, RagdollWakeUper);
        currentWakeUper->Init(Host(), Health.Max, health.value_or(Health.Current), Defence, Faction);
    } else if (hips) {
        Game::RagdollWakeUper::SetupRagdollMark(*hips);
        if (RagdollDestroyTime > 0) pools->ReturnToPoolWithDelay(ragdoll, RagdollDestroyTime);
    }
    // Nobody gets up from a corpse: his body goes back to its pool, or it would stand hidden in the city for good, as
    // it did for a driver thrown out dead. One who is dying goes back at once, and this finds him gone.
    if (!wakes) pools->ReturnToPoolWithDelay(Host(), 0);
    return currentRagdoll;
}

void HumanoidStatusNPC::CopyPose(const Object& source, Object& ragdoll) const {
    ragdoll.SetPose(source.Position(), source.Rotation());
    ragdoll.SetLocalScale(source.LocalScale());
    ragdoll.SetLayer(Layer::SmallDynamic);
    if (const auto body = ragdoll.Get<Rigidbody>()) body->SetVelocity(ragdollStartVelocity);
    for (const Ref<Object>& part : ragdoll.Children()) {
        if (const Ref<Object> twin = source.Find(part->Name())) CopyPose(*twin, *part);
    }
}

void HumanoidStatusNPC::ForgetRagdoll(Object& returned) {
    // An old corpse may go back long after he was pooled and spawned anew with another body.
    if (currentRagdoll.Get() != &returned) return;
    currentRagdoll = nullptr;
    const Ref<Game::RagdollWakeUper> waking = std::exchange(currentWakeUper, {});
    // A body that goes while he still lies in it, as one that floats out of the hero's sight does, takes him along:
    // nobody would ever get up from it, and he would stand hidden in the city for good.
    if (!waking || !waking->OriginHitEntity()) return;
    waking->DeInitRagdoll(true, false, true);
    PoolManager::Instance()->ReturnToPool(Host());
}

}  // namespace Game
