/*
 * Runs a person's body through hits, falls, death, swimming and footsteps. Whatever fells him, be
 * it a collision, too sudden a movement or death, leads to `SwapForRagdoll`, which poses a ragdoll
 * like the model, shows it and switches the person himself off. From there either the wake-up
 * handler brings him back or the ragdoll stays as a corpse until `ClearCurrentRagdoll` puts it
 * away. `currentRagdoll` is the state they share: while it is set, a further fall uses the same
 * ragdoll again and takes no new one.
 */
#include "game/character/human.h"

#include "game/character/entity_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/locomotion/flight_effects.h"
#include "game/character/player/player.h"
#include "game/character/player/player_die_manager.h"
#include "game/character/player/player_manager.h"
#include "game/character/sensors/water_sensor.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/debug_log.h"
#include "game/economy/pickups/pick_up_manager.h"
#include "game/population/ragdoll/ragdoll_drowning.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/transformer.h"

namespace Game {
namespace {

void SetKinematic(const Object& ragdoll, bool kinematic) {
    for (const auto& body : ragdoll.GetAllInChildren<Rigidbody>(Inactive::Include)) body->SetKinematic(kinematic);
}

}  // namespace

void Human::OnCreate() {
    lastPosition = Position();
    if (RagdollWakeUper) PoolManager::Instance()->InitPoolingPrefab(RagdollWakeUper);
}

void Human::OnEnable() {
    // `VelocityCheck` counts this down before it judges his speed.
    constexpr float CheckSpeedTime = 2;  ///< Seconds of grace, in which he may have been put somewhere else.
    lastPosition = Position();
    checkSpeedTimer = CheckSpeedTime;
    if (!animController) animController = Get<AnimationController>();
}

void Human::Initialization(bool setUpHealth) {
    HitEntity::Initialization(setUpHealth);
    if (!rootModel) {
        // The animator on his own object is passed over, since the model to copy into a ragdoll is
        // a separate object below him. If several children have one, the last found is kept; a
        // model that is already set is not searched for.
        for (const auto& animator : Host().GetAllInChildren<Animator>()) {
            if (&animator->Host() != &Host()) rootModel = animator->Host();
        }
    }
    InitializationWithoutHPAndAnimator();
}

void Human::InitializationWithoutHPAndAnimator() {
    ScriptsInitialization();
    AudioInitialize();
}

void Human::ScriptsInitialization() {
    animController = Get<AnimationController>();
    weaponController = Get<WeaponController>();
    LogDebug("here it is");
}

void Human::AudioInitialize() {
    if (!AudioSource) AudioSource = Host().GetOrAdd<Engine::AudioSource>();
}

Ref<Rigidbody> Human::MainRigidbody() const { return Get<Rigidbody>(); }

void Human::SetRDFullInvul(bool value) {
    SetRDCollInvul(value);
    SetRDExpInvul(value);
}

void Human::OnPhysicsStep() {
    slowUpdateProc.ProceedOnFixedUpdate();
    IsInWater = animController->SurfaceSensor->InWater();
}

void Human::OnHit(DamageType damageType, Ref<HitEntity> owner, float damage, Vec3 hitPos, Vec3 hitVector,
                  float defenceReduction) {
    constexpr float kAlarmRange = 20;  ///< Metres.
    HitEntity::OnHit(damageType, owner, damage, hitPos, hitVector, defenceReduction);
    // Damage without an owner, such as drowning, alarms nobody.
    if (owner) EntityManager::Instance()->OverallAlarm(owner, *this, Position(), kAlarmRange);
}

void Human::Drowning(float, float drowningDamageMult) {
    // Called step by step, so the rate is cut to the length of the step: 10 a second at a
    // multiplier of 1 takes 0.2 in a step of 0.02 seconds. As an ordinary hit it is still subject
    // to defence and can kill.
    OnHit(DamageType::Water, {}, DamagePerDrow * drowningDamageMult * Time::Delta());
}

void Human::OnDie(DamageType damageType) {
    HitEntity::OnDie(damageType);
    // A body that already lies under the pool is in store, so it drops nothing and leaves no
    // corpse.
    if (GetInParents<PoolManager>()) return;
    try {
        DropPickup();
    } catch (const std::runtime_error& missing) {
        // A scene without that pickup drops nothing; he dies all the same.
        Log::Warning("{}", missing.what());
    }
    OnDieSpecific();
}

void Human::OnDieSpecific() {
    // One who dies while he is already down keeps the ragdoll he has. The swap comes before the
    // return to the pool because it copies his present pose and place.
    if (!currentRagdoll) ReplaceOnRagdoll(false, IsInWater);
    PoolManager::Instance()->ReturnToPool(Host());
}

// Money falls behind him and one other thing ahead, so the two do not overlap. A player with 50
// health or less gets a health pack in preference to bullets; otherwise the bullets fit the gun
// that the dead man held, and without such a gun there are none.
void Human::DropPickup() {
    constexpr float kLowHealth = 50;
    const Ref<PickUpManager> pickups = PickUpManager::Instance();
    pickups->GenerateMoneyOnPoint(Position() - Host().Forward());
    const Vec3 ahead = Position() + Host().Forward();
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    const Ref<Player> player = players ? players->Player : nullptr;
    if (player && player->HealthStat().Current <= kLowHealth) {
        pickups->GenerateHealthPackOnPoint(ahead, HealthPackType::Random);
    } else if (const Ref<RangedWeapon> gun = weaponController ? weaponController->CurrentRangedWeapon() : nullptr;
               gun && gun->AmmoType != AmmoTypes::None) {
        pickups->GenerateBulletsOnPoint(ahead, gun->AmmoType);
    }
}

Ref<Object> Human::ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) {
    // A robot falls only to die, and never while it is a car.
    const bool isCar = Transformer && Transformer->currentForm == TransformerForm::Car;
    return IsTransformer && (canWakeUp || isCar) ? nullptr : SwapForRagdoll(canWakeUp, isDrowning);
}

void Human::ReplaceOnRagdoll(bool canWakeUp, Vec3 forceVector, bool isDrowning) {
    if (ReplaceOnRagdoll(canWakeUp, isDrowning))
        GetRagdollHips()->Get<Rigidbody>()->AddForce(forceVector, ForceMode::VelocityChange);
}

// Does the swap in a fixed order: choose the ragdoll, pose it, show it, take it out of any
// vehicle, switch the person off, then decide how the fall ends. An empty result means that
// nothing has changed and he still stands.
Ref<Object> Human::SwapForRagdoll(bool canWakeUp, bool isDrowning) {
    constexpr float kLift = 0.5f;
    if (const auto deaths = PlayerDieManager::InstanceIfAny();
        deaths && !canWakeUp && !IsTransformer && !currentRagdoll) {
        // Only a final fall gets a ragdoll chosen by the kind of damage. `ClearCurrentRagdoll`
        // later reads this field to tell a pooled ragdoll from the one that `PlayerManager` lends.
        specificRagdoll = deaths->GetSpecificRagdoll(LastDamageType);
    }
    // With nothing to stand him up again, he had better not fall.
    if (canWakeUp && !RagdollWakeUper) return {};
    if (!currentRagdoll)
        currentRagdoll = specificRagdoll ? Ref(&PoolManager::Instance()->GetFromPool(specificRagdoll))
                                         : PlayerManager::Instance()->PlayerRagdoll();
    if (!currentRagdoll) return {};

    Object& ragdoll = *currentRagdoll;
    // It stays off until the pose is copied and its bodies are freed, so that physics starts from
    // the finished pose.
    ragdoll.SetActive(false);
    ragdoll.SetPose(Position() + kUp * kLift, Rotation());
    CopyTransformRecurse(*rootModel, ragdoll);
    // Knocked out of the sky, he falls with his wings on.
    if (const Ref<RagdollWingsHelper> wings = ragdoll.GetInChildren<RagdollWingsHelper>(Inactive::Include))
        wings->Host().SetActive(animController->JetWing && animController->JetWing->IsActiveSelf());
    SetKinematic(ragdoll, false);
    ragdoll.SetActive(true);
    // Knocked down while a vehicle still carries him, climbing out of a helicopter on a roof's edge, he falls out of
    // it: a body left in the vehicle would ride along with it and be put away with it, and he would never get up.
    Ref<Object> parent = Host().Parent();
    // The climb goes on to the top, so the outermost moving body decides. For a man on a seat in a
    // helicopter in a world object, `parent` ends as the world object. With no body above him it
    // stays as it was.
    for (Ref<Object> up = parent; up; up = up->Parent()) {
        if (up->Get<Rigidbody>()) parent = up->Parent();
    }
    if (parent != Host().Parent()) Host().SetParent(parent);
    ragdoll.SetParent(parent);

    // The sensor forgets the water when it is switched off.
    const float waterHeight = animController->SurfaceSensor->CurrWaterSurfaceHeight();
    Host().SetActive(false);
    // He may be activated again after this, and must not carry on with the speed and the movement
    // he fell with.
    MainRigidbody()->SetVelocity(kZero);
    animController->Reset();

    Object& hips = *GetRagdollHips();
    if (isDrowning) ragdoll.GetOrAdd<RagdollDrowning>().Init(hips, waterHeight);
    if (canWakeUp) {
        RagdollWakeUper::AttachTo(hips, RagdollWakeUper).Init(Host(), Health.Max, Health.Current, Defence, Faction);
    } else {
        ScheduleCorpseRemoval();
    }
    return ragdoll;
}

void Human::ScheduleCorpseRemoval() {
    if (DestroyTime > 0) CallAfter(DestroyTime, &Human::ClearCurrentRagdoll);
}

// Goes from the parent down, because moving a parent later would carry its finished children
// along. Parts are matched by name; one without a namesake keeps its own pose, and so does
// everything below it.
void Human::CopyTransformRecurse(const Object& source, Object& ragdoll) const {
    ragdoll.SetPose(source.Position(), source.Rotation());
    ragdoll.SetLocalScale(source.LocalScale());
    ragdoll.SetLayer(LayerNumber);
    for (const Ref<Object>& part : ragdoll.Children()) {
        if (const Ref<Object> twin = source.Find(part->Name())) CopyTransformRecurse(*twin, *part);
    }
}

void Human::ClearCurrentRagdoll() {
    // A removal still waiting from an earlier fall would otherwise clear the next ragdoll too
    // soon.
    CancelCalls(&Human::ClearCurrentRagdoll);
    // The field is emptied first, so a repeated call finds nothing to do.
    const Ref<Object> ragdoll = std::exchange(currentRagdoll, {});
    if (!ragdoll) return;
    if (const auto floating = ragdoll->Get<RagdollDrowning>()) floating->DestroyComponent();
    // Emptying this as well lets the next fall choose afresh. A pooled ragdoll goes back to the
    // pool; the lent one is only hidden, ready for use again.
    if (std::exchange(specificRagdoll, {})) {
        PoolManager::Instance()->ReturnToPool(ragdoll);
    } else {
        ragdoll->SetActive(false);
    }
    SetKinematic(*ragdoll, true);
}

void Human::OnCollisionEnter(const Collision& collision) {
    constexpr float OnBigDynamicCollisionForceCounter = 3, OnBackCollisionRelativeForceCouter = 2;
    constexpr float kFromBehind = 0.2f;
    if (!RagdollWakeUper || IsInWater) return;
    const ContactPoint& contact = collision.Contacts.front();
    // Only the speed along the contact's normal counts, so a glancing touch weighs little however
    // fast it is.
    float impact = std::abs(Dot(collision.RelativeVelocity, contact.Normal));
    if (collision.Other->GetLayer() == Layer::BigDynamic && !Get<Player>()) {
        LogDebug("Collided with car1");
        impact *= OnBigDynamicCollisionForceCounter;
    }
    // Both vectors have unit length, so this is a cosine: 0.2 takes in pushes within about 78
    // degrees of the way he faces. The factors multiply: a big moving object that hits an NPC from
    // behind at 2 metres a second gives 2 * 3 * 2 = 12, which passes a threshold of 10.
    if (Dot(Forward(), Normalized(collision.RelativeVelocity)) > kFromBehind) {
        LogDebug("Collided with car2");
        impact *= OnBackCollisionRelativeForceCouter;
    }
    if (impact < OnCollisionKnockingTreshold) return;
    LogDebug("Collided with car3");
    const Ref<DrivableVehicle> vehicle = collision.Other->Host().GetInParents<DrivableVehicle>();
    // The impact doubles as the damage, and the driver, if there is one, answers for it.
    OnHit(DamageType::Collision, vehicle ? vehicle->CurrentDriver : nullptr, impact, contact.Point, contact.Normal);
    OnCollisionSpecific(collision);
}

void Human::OnCollisionSpecific(const Collision&) {
    // The hit just before this may have killed him, and then his final ragdoll is already in
    // place.
    if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
}

void Human::VelocityCheck() {
    constexpr float MinVelocityToFall = 22;  ///< Metres a second.
    // Speed comes from the distance covered since the last check, without height, so a plain fall
    // does not count: 30 metres in one second is 30 and knocks him down. The position is renewed
    // during the grace time too, so that being moved then is not taken for speed later.
    const float speed = Length(XZ(Position() - std::exchange(lastPosition, Position()))) / slowUpdateProc.DeltaTime();
    if (checkSpeedTimer > 0) {
        checkSpeedTimer -= slowUpdateProc.DeltaTime();
    } else if (speed > MinVelocityToFall && !RDCollInvul()) {
        ReplaceOnRagdoll(true, false);
    }
}

void Human::Swim() {
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() + SwimOffset;
    // With the surface at 10 and an offset of -1.6 he drifts towards 8.4. At 5 per second a step
    // of 0.02 seconds closes a tenth of the gap, so he eases in without a jolt.
    Host().SetPosition(Lerp(Position(), WithY(Position(), depth), SwimLerpMult * Time::Delta()));
    PutWeaponAway();
}

void Human::Footsteps() {
    constexpr float kStroll = 0.6f, lowInputMultiplier = 4, kStanding = 0.1f;
    const SurfaceSensor& surface = *animController->SurfaceSensor;
    float pace =
        2 * std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    // Slow movement is cut to a quarter, which silences the slowest: an amount of 0.25 gives 0.5,
    // then 0.125, and is heard; 0.15 gives 0.3, then 0.075, and is not.
    if (pace <= kStroll) pace /= lowInputMultiplier;
    // The test for an empty list also guards the remainder by `footsteps.size()` further down,
    // which swimmers reach as well.
    if ((!surface.AboveGround() && !surface.InWater()) || pace <= kStanding || footsteps.empty()) return;
    // A swimmer hears his strokes, never a step on the pavement, and nothing when he has no splashes to hear.
    const std::vector<AudioClip>& sounds = surface.InWater() ? SwimSplashes : footsteps;
    const std::size_t index = surface.InWater() ? SplashIndex : footstepIndex;
    if (sounds.empty()) return;

    // The first step of a walk is the clip that is next in turn; only the steps that follow it move the turn on.
    if (!AudioSource->IsPlaying()) {
        AudioSource->SetClip(sounds[index]);
        AudioSource->Play();
        timeToClipEnd = sounds[index].Length();
        return;
    }
    // The pace sets how fast the clip's time runs out: at a pace of 2 a clip of 0.5 seconds is
    // followed by the next after 0.25.
    timeToClipEnd -= pace * Time::Delta();
    if (timeToClipEnd > 0) return;
    footstepIndex = (footstepIndex + 1) % footsteps.size();
    if (!SwimSplashes.empty()) SplashIndex = (SplashIndex + 1) % SwimSplashes.size();
    const AudioClip& next = surface.InWater() ? SwimSplashes[SplashIndex] : footsteps[footstepIndex];
    timeToClipEnd = next.Length();
    AudioSource->PlayOneShot(next);
}

}  // namespace Game
