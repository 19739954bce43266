/*
 * Carries a vehicle's damage from the first smoke to the wreck. A hit goes through the base class,
 * then the share of health left picks a smoke stage, and the last stage lights a fire that sends
 * its own hits down the same path each second. Death takes the driver first, then leaves a wreck
 * and an explosion, and only after that empties and destroys the vehicle. Vehicles are pooled, so
 * the return to the pool is where the state is put right for the next use.
 */
#include "game/vehicles/vehicle_status.h"

#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "game/camera/collision/camera_collision.h"
#include "game/character/entity_manager.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/explosion.h"
#include "game/population/factions/factions_manager.h"
#include "game/vehicles/attach.h"
#include "game/vehicles/destroyed_car.h"
#include "game/vehicles/vehicle_controller.h"

namespace Game {
namespace {

using enum VehicleStatus::SmokeState;

constexpr float DeadVelocity = 250000;     ///< Newtons and newton metres, for one step, on a fresh wreck.
constexpr float CorpseVelocityPower = 10;  ///< Newtons on each part of the driver.
constexpr float kBurnDamage = 10;          ///< Each second.

/// The stage while more than that share of the health is left.
constexpr std::pair<float, VehicleStatus::SmokeState> SmokeRates[] = {
    {0.75f, None}, {0.5f, Low}, {0.25f, Medium}, {0, Critical}};

// A null entity is never the player, even while there is no player to compare with.
bool IsPlayer(Ref<HitEntity> entity) { return entity && entity.Get() == PlayerManager::Instance()->Player.Get(); }

}  // namespace

void VehicleStatus::OnEnable() {
    if (!rootDrivableVehicle) rootDrivableVehicle = GetInParents<DrivableVehicle>();
}

// OnStart passes false, which leaves the smoke stage alone. The owner must have been found in
// OnEnable by now, since the reset is hung on its return to the pool.
void VehicleStatus::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (setUpHealth) UpdateSmokeState();
    if (!MainCollider) MainCollider = Get<Collider>();
    PoolManager::Instance()->AddBeforeReturnEvent(rootDrivableVehicle, {this, &VehicleStatus::ResetForNextUse});
}

// The order matters: sharing ends before the vehicle's own health is set up, and the smoke stage
// is worked out from the result.
void VehicleStatus::ResetForNextUse(Object&) {
    Dead = burned = false;
    ShareHealth(nullptr);
    Health.Setup();
    EntityManager::Instance()->Register(*this);
    UpdateSmokeState();
    RemoveCameraIgnoreCollision();
}

Ref<HitEntity> VehicleStatus::GetVehicleDriver() const { return rootDrivableVehicle->CurrentDriver; }

// Rounds to the nearest tenth, so the stages change a little away from their written limits: 74 of
// 100 counts as 0.7 and is Low, while 26 counts as 0.3 and is still Medium.
float VehicleStatus::HealthProcent() const {
    const CharacterStat& health = HealthStat();
    return std::nearbyint(health.Current * 10 / health.Max) / 10;
}

void VehicleStatus::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                          float defenceReduction) {
    // Asked before the base call, since a hit that kills can run OnDie in there and leave the hero
    // no longer aboard.
    const bool playersVehicle = CarriesPlayer();
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // The hero's own car form neither smokes nor burns.
    if (playersVehicle && PlayerManager::Instance()->Player->IsTransformer) return;
    UpdateSmokeState();
    if (currentSmokeState == Critical) IgniteCar();
    if (!playersVehicle && IsPlayer(owner)) WorsenRelations();
}

void VehicleStatus::SpecifficEffect(Vec3 hitPos) {
    if (const auto sparks = SparksHitEffect::InstanceIfAny()) sparks->Emit(hitPos);
}

// Being aboard is not enough, as he may be in another vehicle.
bool VehicleStatus::CarriesPlayer() const {
    return PlayerInteractionsManager::HeroIsAboard() &&
           PlayerInteractionsManager::Instance()->LastDrivableVehicle == rootDrivableVehicle;
}

void VehicleStatus::WorsenRelations() const {
    if (const Ref<HitEntity> driver = GetVehicleDriver()) FactionsManager::Instance()->PlayerAttackHuman(*driver);
}

// Any repair ends the fire, even one that leaves the stage Critical; the next hit can then light
// it again. Without a fire, the engine and the routines are left alone.
void VehicleStatus::Repair(float amount) {
    HealthStat().Change(amount);
    UpdateSmokeState();
    if (!std::exchange(burned, false)) return;
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->EnableEngine();
    StopAllRoutines();
}

VehicleStatus::SmokeState VehicleStatus::CalculateSmokeState(float ratio) const {
    for (const auto& [above, state] : SmokeRates) {
        if (ratio > above) return state;
    }
    return currentSmokeState;
}

// A stage with no entry gives an empty template, which UpdateSmokeState takes as no smoke.
Template VehicleStatus::GetCurrentSmoke(SmokeState state) const {
    const auto found = std::ranges::find(CarSmokes, state, &Smoke::SmokeState);
    return found == CarSmokes.end() ? Template() : found->SmokeParticle;
}

void VehicleStatus::UpdateSmokeState() {
    // With no smoke point the stage stays None, so such a vehicle never catches fire either.
    if (!SmokePoint) return;
    const SmokeState state = CalculateSmokeState(HealthProcent());
    // An unchanged stage keeps the smoke it has, instead of starting it afresh at each hit.
    if (std::exchange(currentSmokeState, state) == state) return;
    RemoveSmoke();
    if (const Template smoke = GetCurrentSmoke(state)) {
        currentSmoke = AttachFromPool(smoke, *SmokePoint);
        for (const Ref<ParticleSystem>& system : currentSmoke->GetAllInChildren<ParticleSystem>()) system->Play();
    }
}

void VehicleStatus::RemoveSmoke() {
    // The reference is cleared as the smoke goes back, so a second call does nothing.
    if (currentSmoke) PoolManager::Instance()->ReturnToPool(std::exchange(currentSmoke, nullptr));
}

void VehicleStatus::IgniteCar() {
    // The flag goes up before the routine starts: the burn's own hits lead back here while the
    // stage is Critical, and without it each would start another fire.
    if (!Host().IsActive() || std::exchange(burned, true)) return;
    if (rootDrivableVehicle->controller) rootDrivableVehicle->controller->DisableEngine();
    StartRoutine(Burn());
}

// Has no end of its own; Repair stops it. Its hits have no owner, so they never worsen the
// player's relations.
Routine VehicleStatus::Burn() {
    for (;;) {
        OnHit(DamageType::Instant, nullptr, kBurnDamage, Position(), Host().Up());
        co_await Seconds{1};
    }
}

void VehicleStatus::OnDieAction(bool notDie) {
    if (notDie) return;
    if (const Ref<HitEntity> driver = GetVehicleDriver()) {
        // Handed over before Die, so that the driver's death is put down to whoever hit the
        // vehicle last.
        driver->LastHitOwner = LastHitOwner;
        if (IsPlayer(LastHitOwner)) FactionsManager::Instance()->CommitedACrime();
        driver->Die(LastHitOwner);
    }
    // Named with its class to skip the override, which would lead straight back here without end.
    HitEntity::OnDie(DamageType::Energy);
    // Lacking either template, the death ends here: no wreck, no explosion, and nobody is put out.
    if (!DestroyReplace || !Explosion) return;

    Object& wreck = LeaveWreck();
    PoolManager::Instance()
        ->GetFromPool<Game::Explosion>(Explosion, rootDrivableVehicle->Position())
        ->Init(LastHitOwner, {wreck, Host()});
    // Comes last because the wreck and the explosion take their place from the vehicle.
    DeInitOnExplosion();
}

Object& VehicleStatus::LeaveWreck() const {
    PoolManager& pools = *PoolManager::Instance();
    // The offset is added along the world's axes and does not turn with the vehicle.
    Object& wreck = pools.GetFromPool(DestroyReplace, rootDrivableVehicle->Position() + DestroyOffset,
                                      rootDrivableVehicle->Rotation());
    if (const Ref<Rigidbody> body = wreck.Get<Rigidbody>()) {
        const auto twist = [] { return Dice().Range(-DeadVelocity, DeadVelocity); };
        // On top of the kick upwards, the wreck is pushed the way of the last hit, in proportion
        // to its damage.
        body->AddForce(kUp * DeadVelocity + LastHitVector * LastDamage);
        body->AddTorque(Vec3{twist(), twist(), twist()});
    }
    if (const Ref<DestroyedCar> car = wreck.Get<DestroyedCar>()) {
        car->Init();
        car->DeInitWithDelay(ReplacementDestroyTime);
    } else {
        pools.ReturnToPoolWithDelay(wreck, ReplacementDestroyTime);
    }
    return wreck;
}

void VehicleStatus::DeInitOnExplosion() {
    // Read while he is still aboard: after GetOut the answer could be no, and he would not be
    // thrown out.
    const bool carriesPlayer = CarriesPlayer();
    rootDrivableVehicle->GetOut();
    rootDrivableVehicle->DeInit();
    RemoveSmoke();
    if (carriesPlayer) ThrowPlayerOut();
    // Climbing out, he is left where he stands, and the wreck takes its place all the same.
    const Ref<Player> hero = PlayerManager::Instance()->Player;
    if (hero && hero->Host().IsWithin(rootDrivableVehicle->Host())) hero->Host().SetParent(nullptr);
    rootDrivableVehicle->DestroyVehicle();
}

void VehicleStatus::ThrowPlayerOut() const {
    Player& player = *PlayerManager::Instance()->Player;
    const Vec3 left = -rootDrivableVehicle->Host().Right();
    // He is freed first and moved a metre to the vehicle's left, so that he dies beside it. The
    // ragdoll is asked for only after Die, and may be null.
    player.Host().SetParent(nullptr);
    player.Host().SetPosition(rootDrivableVehicle->Position() + left);
    player.Die();
    if (const Ref<Object> ragdoll = player.CurrentRagdoll()) {
        for (const Ref<Rigidbody>& part : ragdoll->GetAllInChildren<Rigidbody>())
            part->AddForce(left * CorpseVelocityPower);
    }
    PlayerInteractionsManager::Instance()->ResetGetInOutButtons();
}

// The list keeps each marker added, so that the removal takes off just these.
void VehicleStatus::SetCameraIgnoreCollision() {
    ignoreCollisionsInstance.emplace_back(Host().Add<IgnoreCollision>());
    for (const Ref<Collider>& collider : AdditionalColliders)
        ignoreCollisionsInstance.emplace_back(collider->Host().Add<IgnoreCollision>());
}

void VehicleStatus::RemoveCameraIgnoreCollision() {
    for (const Ref<Component>& marker : std::exchange(ignoreCollisionsInstance, {})) marker->DestroyComponent();
}

void VehicleStatus::SetCameraSeeThrough(bool seeThrough) {
    // Old markers go first in both cases, so a repeated call with true does not pile up entries.
    for (const Ref<Component>& marker : std::exchange(seeThroughMarkers, {})) {
        if (marker) marker->DestroyComponent();
    }
    if (!seeThrough) return;
    // The whole vehicle fades, on copies of its paints, whichever of its parts the camera meets.
    Object& root = rootDrivableVehicle ? rootDrivableVehicle->Host() : Host();
    std::vector<Object*> parts{&root};
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>()) parts.push_back(&collider->Host());
    for (Object* part : parts) {
        // An object with several colliders is listed more than once but needs one marker. A marker
        // that came from elsewhere is left as it is and not recorded, so it is not removed here
        // later.
        if (part->Get<TransparentCollision>()) continue;
        TransparentCollision& marker = part->Add<TransparentCollision>();
        marker.FadesAlone = true;
        seeThroughMarkers.emplace_back(marker);
    }
}

}  // namespace Game
