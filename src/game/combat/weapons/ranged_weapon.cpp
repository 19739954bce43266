/*
 * Runs a gun's ammunition and its shots. An attack goes through FireVolley, where PrepareAttack
 * asks for the state, starts the cooldown and spends a round; then each ray is cast and handed to
 * Land, which reports the damage, trace, last hit and alarm. Rounds move between the cartridge and
 * a reserve, which is the container when there is one and the weapon's own count otherwise. Init
 * sets the owner and container that the rest relies on, and DeInit gives the rounds back.
 */
#include "game/combat/weapons/ranged_weapon.h"
#include "game/character/entity_manager.h"

#include "engine/physics/physics.h"
#include "game/character/player/player_manager.h"
#include "game/character/target_manager.h"
#include "game/combat/ammo/ammo_manager.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/services/offers/helpfull_ads_manager.h"

namespace Game {

void RangedWeapon::OnCreate() {
    if (!Muzzle) Muzzle = Host().Find(MuzzleName);
    if (WeaponObjects.empty()) WeaponObjects = {Host()};
}

void RangedWeapon::OnStart() {
    Weapon::OnStart();
    if (!Muzzle) Log::Error("Can't find Muzzle");
}

void RangedWeapon::OnFrame() {
    constexpr float TimeToDisableBigGunModel = 1;  ///< Seconds.
    // Each state query renews LastGetStateTime, so the parts stay shown until a second after the
    // last one.
    if (!IsRecharging && Time::Now() - LastGetStateTime < TimeToDisableBigGunModel) ShowBigGun();
}

void RangedWeapon::ShowBigGun() const {
    if (!BigGun) return;
    for (const Ref<Object>& part : WeaponObjects) part->SetActive(true);
}

void RangedWeapon::Init() {
    Weapon::Init();
    // Only the player draws on the shared container; for others Reserve falls back to
    // AmmoOutOfCartridgeCount.
    AmmoContainer = player ? AmmoManager::Instance()->GetContainer(AmmoType) : nullptr;
    if (AmmoContainer && IsFiniteAmmo) AmmoContainer->Lend(*this);
    // Fills an empty cartridge at once, without the reload delay.
    if (IsCartridgeEmpty()) RechargeFinish();
}

void RangedWeapon::DeInit() {
    AmmoChangedEvent = RechargeStartedEvent = nullptr;
    // Done before the count is zeroed, or the loaded rounds would be lost; an endless reserve
    // needs nothing back.
    if (IsFiniteAmmo) ChangeReserve(ammoInCartridgeCount);
    SetAmmoInCartridgeCount(0);
    if (AmmoContainer) AmmoContainer->TakeBack(*this);
    SaveRounds();
}

// With stamina 25 and EnergyCost 10 the player has 2 shots ready; the remainder does not count.
int RangedWeapon::AmmoInCartridgeCount() const {
    return player && EnergyCost > 0 ? static_cast<int>(player->stats.stamina.Current / EnergyCost)
                                    : ammoInCartridgeCount;
}

std::string RangedWeapon::AmmoCountText() const {
    const std::string ready = std::to_string(AmmoInCartridgeCount());
    return IsFiniteAmmo ? ready + " / " + std::to_string(Reserve()) : ready;
}

void RangedWeapon::ChangeAmmo(int amount) {
    if (amount > 0) {
        ChangeReserve(amount);
    } else if (player && EnergyCost != 0) {
        player->stats.stamina.Change(-EnergyCost);
    } else {
        SetAmmoInCartridgeCount(ammoInCartridgeCount + amount);
    }
    // Each shot, so that a game that ends without a goodbye neither loses nor refunds a bullet.
    SaveRounds();
    Raise(AmmoChangedEvent);
}

int RangedWeapon::Reserve() const { return AmmoContainer ? AmmoContainer->AmmoCount() : AmmoOutOfCartridgeCount; }

void RangedWeapon::ChangeReserve(int amount) {
    if (AmmoContainer) return AmmoContainer->SetAmmoCount(Reserve() + amount);
    AmmoOutOfCartridgeCount += amount;
}

// Stores nothing for endless or stamina-fed guns, or for a player other than the default one.
void RangedWeapon::SaveRounds() const {
    if (AmmoContainer && IsFiniteAmmo && EnergyCost <= 0 && player == PlayerManager::Instance()->DefaulPlayer)
        AmmoContainer->SaveAmmo();
}

// The reload check comes only after every other answer is ruled out, so a gun with rounds left
// does not start reloading here.
RangedAttackState RangedWeapon::GetRangedAttackState() {
    if (const auto state = StateWithoutReloading()) return *state;
    CheckRecharge();
    return IsRecharging && EnergyCost == 0 ? RangedAttackState::Recharge : RangedAttackState::Idle;
}

// The order is the priority: a friend in the line of fire is reported even during a cooldown or
// reload.
std::optional<RangedAttackState> RangedWeapon::StateWithoutReloading() {
    LastGetStateTime = Time::Now();
    if (AimsAtFriend()) return RangedAttackState::ShootInFriendly;
    if (IsOnCooldown()) return RangedAttackState::Idle;
    if (IsRecharging) return RangedAttackState::Recharge;
    if (!IsCartridgeEmpty()) return RangedAttackState::Shoot;
    return {};
}

bool RangedWeapon::AimsAtFriend() const {
    const Ref<HitEntity> owner = WeaponOwner();
    if (!owner) return false;
    const Ref<TargetManager> aiming = TargetManager::InstanceIfAny();
    // The player is tested along the camera's ray, as plain attacks go to the crosshair; others
    // along the owner's facing.
    const Ray ray = player && aiming ? aiming->GetCameraScreenPointToRay()
                                     : Ray{Muzzle ? Muzzle->Position() : Position(), owner->Forward()};
    const auto hit = Physics::Raycast(ray.Origin, ray.Direction, AttackDistance, Layer::Character);
    const Ref<HitEntity> other = hit ? hit->Collider->Get<HitEntity>() : nullptr;
    return other && other != owner &&
           FactionsManager::Instance()->GetRelations(owner->Faction, other->Faction) == Relations::Friendly;
}

void RangedWeapon::CheckRecharge() {
    const bool hasBullets = Reserve() > 0 || !IsFiniteAmmo;
    if (!IsRecharging && hasBullets && AmmoInCartridgeCount() < AmmoCartridgeCapacity) RechargeCall();
    if (hasBullets || !player) return;
    if (const Ref<HelpfullAdsManager> helps = HelpfullAdsManager::InstanceIfAny())
        helps->OfferAssistance(EnergyCost != 0 ? HelpfullAdsType::Stamina : HelpfullAdsType::Ammo);
}

Routine RangedWeapon::Recharge() {
    IsRecharging = true;
    rechargeStartTime = Time::Now();
    Raise(RechargeStartedEvent);
    ShowBigGun();
    co_await Seconds{RechargeDelay};
    RechargeFinish();
}

// Moves no more than the reserve holds: a capacity of 30 with 10 loaded leaves room for 20, so a
// reserve of 12 gives all 12, ending at 22 loaded and none in reserve. An endless gun fills all
// the room.
void RangedWeapon::RechargeFinish() {
    IsRecharging = false;
    const int room = std::max(AmmoCartridgeCapacity - ammoInCartridgeCount, 0);
    const int taken = IsFiniteAmmo ? std::clamp(Reserve(), 0, room) : room;
    SetAmmoInCartridgeCount(ammoInCartridgeCount + taken);
    if (IsFiniteAmmo) ChangeReserve(-taken);
    Raise(AmmoChangedEvent);
    Raise(RechargeSuccessfullEvent);
    SaveRounds();
}

bool RangedWeapon::PrepareAttack() {
    if (GetRangedAttackState() != RangedAttackState::Shoot) return false;
    // Time and ammunition are settled before PerformAttackEvent, so its handlers see the shot as
    // already spent.
    lastAttackTime = Time::Now();
    ChangeAmmo(-1);
    Raise(PerformAttackEvent);
    return true;
}

// The offset lies in the plane across the muzzle. At a ScatterAngle of 45 the largest radius is 1,
// so with a skill of 1 a draw of 0.5 gives 0.25.
Vec3 RangedWeapon::ScatterVector() const {
    if (ScatterAngle == 0) return kZero;
    const float maxScatterRadius = std::tan(ScatterAngle * kDegToRad);
    const float skill = player ? player->stats.GetPlayerStat(StatsList::ScatterBullets) : 1;
    // Squared, so that most shots stay near the aim.
    const float share = Dice().Value();
    const float radius = share * share * maxScatterRadius * skill;
    const float angle = Dice().Range(0.0f, 360.0f) * kDegToRad;
    const Object& axes = Muzzle ? *Muzzle : WeaponOwner() ? WeaponOwner()->Host() : Host();
    return (axes.Up() * std::sin(angle) + axes.Right() * std::cos(angle)) * radius;
}

void RangedWeapon::Attack(Ref<HitEntity> owner) {
    FireVolley(owner, [&] {
        return TargetManager::Instance()->ShootFromCamera(*owner, ScatterVector(), AttackDistance, this, true);
    });
}

void RangedWeapon::Attack(Ref<HitEntity> owner, Vec3 direction) {
    FireVolley(owner, [&] {
        const TargetManager& aiming = *TargetManager::Instance();
        const Vec3 scattered = Normalized(direction + ScatterVector());
        return Muzzle ? aiming.ShootFromAt(*owner, Muzzle->Position(), scattered, AttackDistance)
                      : aiming.ShootAt(*owner, scattered, AttackDistance);
    });
}

// Ends in the direction overload, which is virtual, so a derived launcher's version handles it
// too.
void RangedWeapon::Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) {
    if (!victim) return;
    Attack(owner, Normalized(Muzzle ? victim->Position() + victim->NPCShootVectorOffset() - Muzzle->Position()
                                    : victim->Position() - owner->Position()));
}

void RangedWeapon::FireVolley(Ref<HitEntity> owner, const std::function<CastResult()>& castRay) {
    if (!PrepareAttack() || !TargetManager::InstanceIfAny()) return;
    const int rays = RangedWeaponType == RangedWeaponType::Shotgun ? ShotgunBulletsCount : 1;
    // castRay draws its own scatter on every call, so a shotgun with 8 pellets spreads eight rays
    // for one spent round.
    for (int i = 0; i < rays; ++i) Land(owner, castRay());
}

void RangedWeapon::Land(Ref<HitEntity> owner, const CastResult& shot) {
    if (shot.TargetType == TargetType::Enemy && shot.HitEntity) {
        if (const auto inflict = InflictDamageEvent)
            inflict(*this, owner, *shot.HitEntity, shot.HitPosition, shot.HitVector, DefenceIgnorence);
        PlayHitSound(shot.HitPosition);
    }
    const Ref<WeaponManager> effects = WeaponManager::Instance();
    if (effects && Tracer && Muzzle) effects->StartTraceSfx(*Muzzle, Tracer, shot.HitVector, shot.RayLength);
    LastHitDirectionVector = shot.HitVector;
    LastHitPosition = shot.HitPosition;
    // Raised after the last hit is stored, so that handlers can read it; a volley raises it once
    // per ray.
    Raise(AfterAttackEvent);
    // Only the player's shots raise an alarm, and a range of 0 turns it off.
    if (player && ShootAlarmRange > 0) {
        EntityManager::Instance()->OverallAlarm(owner, shot.HitEntity, Muzzle ? Muzzle->Position() : Position(),
                                                ShootAlarmRange);
    }
}

}  // namespace Game
