/*
 * Settles the hero's body once in each physics step, in a fixed order: thin air and water first,
 * then input, stamina, health and sound, and last the Control call that moves him. The steps talk
 * through shared fields such as IsSwiming, inputs, StaminaRefillDelay and stats.stamina, so a step
 * moved elsewhere works on stale values. Landings and jumps arrive as callbacks that
 * Initialization hooks to the AnimationController. Around a fall, SwapForRagdoll hands the camera
 * to the ragdoll and GetUpFromRagdoll takes it back.
 */
#include "game/character/player/player.h"

#include "engine/navigation/nav_agent.h"
#include "engine/render/camera.h"
#include "game/camera/camera_manager.h"
#include "game/camera/camera_mode.h"
#include "game/character/entity_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/character/props/character_props_controller.h"
#include "game/character/sensors/water_sensor.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/explosion.h"
#include "game/combat/weapons/special_guns.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/debug_log.h"
#include "game/population/driver_status.h"
#include "game/services/offers/helpfull_ads_manager.h"
#include "game/ui/screen/danger_indicator.h"
#include "game/ui/screen/ui_game.h"

namespace Game {
namespace {

// Each jump and each step of paid sprinting starts this wait afresh.
constexpr float StaminaRefillDelayTimeout = 1.5f;  ///< Seconds.

}  // namespace

void Player::Initialization(bool setUpHealth) {
    Human::Initialization(setUpHealth);
    stats.Init();
    UpdateStats(true);
    EntityManager::Instance()->RegisterPlayer(*this);
    FindAgent();
    cam = CameraManager::Instance()->SorelCamera->Host();
    UpdateOnFallImpact();
    state = MoveState::Default;
    LogDebug("Default 1");
    // Were this run again without the check, one jump would cost StaminaPerJump twice.
    if (!animController->JumpEvent.Has(this, &Player::ChangeStaminaForJump))
        animController->JumpEvent.Add(this, &Player::ChangeStaminaForJump);
}

void Player::FindAgent() {
    if (!agent) agent = Get<NavAgent>();
    // Without one he is never walked to a vehicle's door; he waits until he is put in.
    if (!agent) return Log::Error("Can't find agent");
    agent->SetEnabled(false);
}

// With resetCurrent false he keeps the health he has while the maximum changes: at 40 of 100 and a
// new stat of 150, Setup is given 40 and 150. Both controllers must be set by now.
void Player::UpdateStats(bool resetCurrent) {
    const float health = stats.GetPlayerStat(StatsList::Health);
    Health.Setup(resetCurrent ? health : Health.Current, health);
    Health.RegenPerSecond = stats.GetPlayerStat(StatsList::HealthRegeneration);
    StaminaPerFlySprint = stats.GetPlayerStat(StatsList::SuperFlySprintStaminaCost);
    Defence.SetValue(DamageType::Bullet, stats.GetPlayerStat(StatsList::BulletsDefence));
    Defence.SetValue(DamageType::Energy, stats.GetPlayerStat(StatsList::EnergyDefence));
    Defence.SetValue(DamageType::Explosion, stats.GetPlayerStat(StatsList::ExplosionsDefence));
    stats.UpdateStats(resetCurrent);
    animController->UpdatePlayerStats();
    weaponController->UpdatePlayerStats();
}

void Player::OnEnable() {
    Human::OnEnable();
    PlayerEnableEvent();
    animController->SetCapsuleToVertical();
}

void Player::OnPhysicsStep() {
    Human::OnPhysicsStep();
    SufferThinAir();
    IsSwiming = CheckSwiming();
    // Reads the IsSwiming set just above, so the two checks cannot change places.
    IsDrowning = CheckDrowning();
    // Thin air and water have been dealt with by now for a remote hero too; only input and what
    // follows from it stop here.
    if (Remote || !IsLive()) return;
    ReadInputs();
    // Has to stand between reading and Control: it may strike out the sprint or push moveInput
    // forward, and Control acts on both.
    ProceedStamina();
    if (!Dead) Health.DoFixedUpdate();
    Footsteps();
    Control();
}

// Height alone does no harm: on foot he may stand above MaxHigh.
bool Player::ToHighToFly() const { return IsFlying() && Position().y > animController->MaxHigh; }

void Player::SufferThinAir() {
    // The amount is scaled by the length of the step, so it works as damage a second: 10 takes 0.2
    // in a step of 0.02 s.
    if (ToHighToFly()) OnHit(DamageType::Instant, {}, animController->OverHighDamagePerTic * Time::Delta());
    const Ref<DangerIndicator> danger = DangerIndicator::InstanceIfAny();
    if (danger) ToHighToFly() ? danger->Activate("You are too hight. Сome down!") : danger->Deactivate();
}

// Needs IsSwiming as the last step left it, and the caller overwrites it only with the result.
// With a SwimOffset of -1.5 he starts to swim deeper than 1.5 and goes on until the depth is down
// to 1.35.
bool Player::CheckSwiming() {
    // He floats exactly at the depth that counts as swimming, so staying afloat takes a little less than starting to.
    const float leastDepth = std::abs(SwimOffset) * (IsSwiming ? 0.9f : 1);
    const float depth = animController->SurfaceSensor->CurrWaterSurfaceHeight() - Position().y;
    const bool swims = !IsFlying() && !IsTransformer && IsInWater && depth > leastDepth;
    if (swims) Swim();
    return swims;
}

// The check itself deals the damage, so a second call within a step hurts him twice. A robot or a
// hero aboard a vehicle suffers in water at once, a swimmer only when his stamina is gone.
bool Player::CheckDrowning() {
    const bool cannotSwim = IsTransformer || PlayerInteractionsManager::HeroIsAboard();
    const bool drowns = animController->SurfaceSensor->InWater() && !IsFlying() &&
                        (cannotSwim || (IsSwiming && stats.stamina.Current <= 0));
    if (drowns) OnHit(DamageType::Water, {}, DamagePerDrow * Time::Delta());
    return drowns;
}

void Player::ProceedStamina() {
    constexpr float kStroll = 0.5f;
    CharacterStat& stamina = stats.stamina;
    const float sprintCost = IsFlying() ? StaminaPerFlySprint : StaminaPerSprint;
    const float forward = animController->GetForwardAmount();

    StaminaRefillDelay -= Time::Delta();
    // The sprint button is still as the player holds it here, so holding it with too little
    // stamina to run also keeps stamina from growing.
    if (StaminaRefillDelay <= 0 && !inputs.sprint && !inputs.jump && forward < kStroll && !IsSwiming)
        stamina.DoFixedUpdate();
    if (IsSwiming) stamina.SetAmount(-StaminaPerSwim * Time::Delta());
    // The cost of a whole second is the threshold, though only a step's share is taken below: at a
    // cost of 0.4 he stops sprinting under 0.4, not at zero. Struck out here, the sprint neither
    // costs anything nor reaches Control.
    if (inputs.sprint && sprintCost > stamina.Current) {
        inputs.sprint = false;
        if (stamina.StatDisplay) stamina.StatDisplay->OnChanged(sprintCost);
    }
    // Holding sprint while he stands or backs away is free and does not delay the refill.
    if (inputs.sprint && forward > 0) {
        stamina.SetAmount(-sprintCost * Time::Delta());
        StaminaRefillDelay = StaminaRefillDelayTimeout;
    }
    // A sprint always goes full forward, even with the stick at rest; a sideways push still bends
    // it, and WantedMove limits the sum to length 1.
    if (inputs.sprint) inputs.moveInput.y = 1;
    if (stamina.Current < StaminaPerJump) OfferSecondBreath();
    WarnOfLowStamina();
    if (dynamic_cast<EnergyAmmoRangedWeapon*>(weaponController->CurrentWeapon().Get()))
        weaponController->UpdateAmmoText();
}

void Player::WarnOfLowStamina() {
    constexpr float kLowShare = 0.15f;
    const CharacterStat& stamina = stats.stamina;
    // With a maximum of 100, low means under 15.
    const bool isLow = stamina.Current < stamina.Max * kLowShare;
    if (isLow && stamina.StatDisplay) stamina.StatDisplay->OnChanged(0);
    // The sound's own playing state is the memory: when it already agrees with isLow there is
    // nothing to do, so the lines below run only to start or stop it.
    if (!StaminaAduioSource || StaminaAduioSource->IsPlaying() == isLow) return;
    if (!isLow) return StaminaAduioSource->Stop();
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    if (screen && screen->staminaPanel) screen->staminaPanel->SetActive(true);
    StaminaAduioSource->Play();
}

void Player::OfferSecondBreath() {
    // The manager itself waits its time between offers.
    if (const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::InstanceIfAny())
        helps->OfferAssistance(HelpfullAdsType::Stamina);
}

void Player::ChangeStaminaForJump() {
    stats.stamina.SetAmount(-StaminaPerJump);
    StaminaRefillDelay = StaminaRefillDelayTimeout;
}

// His health may be held in up to three places: in himself, in the hit entity of his ragdoll and
// in the one that stands in for him in a vehicle. Those present get the same change, so that none
// falls behind.
void Player::AddHealth(float amount) {
    Health.Change(amount);
    const Ref<HitEntity> fallen = CurrentRagdoll() ? CurrentRagdoll()->GetInChildren<HitEntity>() : nullptr;
    if (fallen) fallen->Health.Change(amount);
    if (InitiatedDriverStatus) InitiatedDriverStatus->Health.Change(amount);
}

void Player::AddAmmoForCurrentWeapon() {
    const Ref<Weapon> weapon = weaponController ? weaponController->CurrentWeapon() : nullptr;
    if (const Ref<AmmoManager> ammo = AmmoManager::InstanceIfAny(); weapon && ammo) ammo->AddAmmo(weapon->AmmoType);
}

// The handler is picked here, not at each landing. Assigning replaces the earlier one, so repeated
// calls do not pile up.
void Player::UpdateOnFallImpact() {
    animController->OnFallImpactCallback = std::bind_front(
        animController->useSuperheroLandings ? &Player::OnFallImpactSuperhero : &Player::OnFallImpact, this);
}

void Player::OnFallImpact(Vec3 velocity) {
    constexpr float FallVelocityTreshhold = 10;  ///< Metres a second.
    constexpr float kReferenceMass = 75;
    constexpr float kQuietStart = 5;  ///< Seconds.
    const float speed = std::abs(velocity.y);
    if (speed > FallVelocityTreshhold && !IsInWater) {
        // Damage grows with the square of the excess speed and with mass: landing at 14 with a
        // mass of 75 gives 4 * 4 * 75 / 75 = 16, and with 150 it gives 32.
        OnHit(DamageType::Collision, {},
              Square(speed - FallVelocityTreshhold) * MainRigidbody()->Mass() / kReferenceMass, Position(),
              Host().Up());
        // The hit above may have ended in his death, which brings its own ragdoll.
        if (!Dead && !RDCollInvul()) ReplaceOnRagdoll(true, false);
    }
    // Only the shake waits for the scene to settle; a hard fall in the first seconds still hurts.
    if (Time::SinceSceneLoad() > kQuietStart) ShakeCameraForFall(speed);
}

// This landing costs no health and never makes him a ragdoll.
void Player::OnFallImpactSuperhero(Vec3 velocity) {
    constexpr float kQuietStart = 2;  ///< Seconds.
    // With the default multipliers only the vertical part counts: a velocity of (3, -8, 0) gives
    // 8, which is above the default TriggerSpeed of 5.
    const float speed = Length(velocity * TriggerSpeedMults);
    if (Time::SinceSceneLoad() < kQuietStart || speed < TriggerSpeed || IsInWater) return;
    ShakeCameraForFall(speed);
    LandingExplosion();
}

void Player::LandingExplosion() {
    if (!LandingExplosionPrefab || !UseSuperLandingExplosion) return;
    // Only the height comes from the sensor. Over ground at 2, the default offset puts the
    // explosion at 2.03.
    const Vec3 ground = WithY(Position(), animController->SurfaceSensor->CurrGroundSurfaceHeight());
    PoolManager::Instance()
        ->GetFromPool<Explosion>(LandingExplosionPrefab, ground + LandingExplosionOffset)
        ->Init(this, {Host()});
}

void Player::OnCollisionEnter(const Collision& collision) {
    const Layer layer = collision.Other->GetLayer();
    // With superhero landings only BigDynamic objects can still hurt or topple him through the
    // base class; a swimmer is spared every collision.
    if (layer == Layer::SmallDynamic || IsSwiming ||
        (animController->useSuperheroLandings && layer != Layer::BigDynamic))
        return;
    Human::OnCollisionEnter(collision);
}

void Player::OnCollisionSpecific(const Collision& col) {
    if (!IsTransformer && animController->NeedCollisionCheckInCurrentState()) Human::OnCollisionSpecific(col);
}

void Player::VelocityCheck() {
    if (animController->NeedSpeedCheckInCurrentState()) Human::VelocityCheck();
}

Ref<Object> Player::SwapForRagdoll(bool canWakeUp, bool isDrowning) {
    ShakeCameraForSprint(false);
    // Decides what IsFlying answers for the wings further down, so it has to come first.
    if (!animController->KeepFlyingAfterRagdoll) ResetMoveState();
    CharacterPropsController::GetOff();
    StopWalkingToVehicle();
    const Ref<Object> ragdoll = Human::SwapForRagdoll(canWakeUp, isDrowning);
    // Without a ragdoll the camera stays on him, though flight, ride and walk have already been
    // ended.
    if (!ragdoll) return {};

    const Ref<CameraManager> rig = CameraManager::Instance();
    rig->SetCameraTarget(GetRagdollHips());
    if (!canWakeUp) {
        rig->SetMode(Modes::Type::Dead, false);
        return ragdoll;
    }
    rig->GetCurrentCameraMode()->SetCameraConfigMode("Ragdoll");
    // If he is to fly on once he is up again, he needs his wings.
    if (animController->JetWing) animController->JetWing->SetActive(IsFlying());
    return ragdoll;
}

void Player::GetUpFromRagdoll() {
    Human::GetUpFromRagdoll();
    const Ref<CameraManager> rig = CameraManager::Instance();
    // A mode change made while he lay there, such as Dead, is undone; the starting mode is left as
    // it is.
    if (rig->GetCurrentCameraMode() != rig->ActivateModeOnStart) rig->ResetCameraMode();
    rig->SetCameraTarget(Host());
    rig->GetCurrentCameraMode()->SetCameraConfigMode("Default");
    // Keeps only the heading: angles of (70, 30, 10) become (0, 30, 0), so he stands upright.
    ResetRotation();
    SetEnabled(true);
    animController->ResetCollisionNormal();
    // If he is to fly on once he is up again, he needs his wings.
    if (animController->JetWing) animController->JetWing->SetActive(IsFlying());
    CheckReloadOnWakeUp();
}

void Player::Footsteps() {
    if (IsFlying()) return PlayFlightSound();
    // Steps and flight share one AudioSource. The flag is cleared as it is read, so the flight
    // clip is cut once and the footsteps after it are left to play.
    if (std::exchange(FlyingSound, false)) AudioSource->Stop();
    // Flight leaves its own pitch and volume behind.
    AudioSource->Pitch = 1;
    AudioSource->Volume = SoundManager::Instance()->GetSoundValue();
    Human::Footsteps();
}

void Player::PlayFlightSound() {
    constexpr float kPitchAtCeiling = 0.75f;
    // The clips are those of the manager's default player, not this object's own FlySounds.
    const std::vector<AudioClip>& sounds = PlayerManager::Instance()->DefaulPlayer->FlySounds;
    // A clip still playing runs out before the next is picked, so a last footstep may sound into
    // the take-off.
    if (!AudioSource->IsPlaying() && !sounds.empty()) {
        AudioSource->SetClip(Dice().Pick(sounds));
        AudioSource->Play();
        FlyingSound = true;
    }
    const float effort =
        std::max(std::abs(animController->GetForwardAmount()), std::abs(animController->GetStrafeAmount()));
    // Squared, so that height tells mostly near the ceiling: halfway up it adds 0.25. At full
    // forward there, the pitch is 1 + 0.25 * 0.75 = 1.1875 and the volume 1.25 times the setting.
    const float altitude = Square(Position().y / animController->MaxHigh);
    AudioSource->Pitch = effort + altitude * kPitchAtCeiling;
    AudioSource->Volume = (effort + altitude) * SoundManager::Instance()->GetSoundValue();
}

}  // namespace Game
