#pragma once

#include "game/character/attack_state.h"
#include "game/combat/effects/shot_sfx_type.h"
#include "game/combat/weapons/weapon.h"

namespace Game {

class JointAmmoContainer;
struct CastResult;

/// A gun. It fires from its cartridge and reloads that from a reserve: the player's shared one, or else its own.
class RangedWeapon : public Weapon {
public:
    static constexpr const char* MuzzleName = "Muzzle";

    Game::RangedWeaponType RangedWeaponType = RangedWeaponType::Pistol;
    bool BigGun = false;  ///< Its parts are kept showing while it is in use.
    ShotSFXType ShotSfx = ShotSFXType::Gun;
    Template Tracer;  ///< With one, every ray leaves a trace.
    AudioClip RechargeSound;
    int ShotgunBulletsCount = 8;
    float RechargeDelay = 1;  ///< Seconds.
    float ScatterAngle = 0;   ///< Degrees from the aim, at most.
    float FireKickPower = 0;  ///< Degrees by which the player's view jumps.
    bool IsFiniteAmmo = true;
    float ShootAlarmRange = 10;  ///< Metres.
    Ref<Object> Muzzle;          ///< Its child of that name unless set.
    bool IgnoreMuzzleDirection = false;
    float RangedFireDistanceNPC = 15;  ///< Metres.
    int AmmoCartridgeCapacity = 1;
    int AmmoOutOfCartridgeCount = 0;  ///< The reserve of a weapon without a container.
    float EnergyCost = 0;             ///< Stamina a shot; 0 fires bullets.

    bool IsRecharging = false;
    Ref<JointAmmoContainer> AmmoContainer;
    Vec3 LastHitDirectionVector, LastHitPosition;
    AttackEvent AmmoChangedEvent, RechargeStartedEvent, RechargeSuccessfullEvent, AfterAttackEvent;

    void Init() override;
    /// Empties the cartridge back into the reserve.
    void DeInit() override;
    void Attack(Ref<HitEntity> owner) override;
    void Attack(Ref<HitEntity> owner, Vec3 direction) override;
    void Attack(Ref<HitEntity> owner, Ref<HitEntity> victim) override;

    virtual int AmmoInCartridgeCount() const;
    virtual void SetAmmoInCartridgeCount(int count) { ammoInCartridgeCount = count; }
    virtual int AmmoCount() const { return Reserve() + AmmoInCartridgeCount(); }
    virtual std::string AmmoCountText() const;
    /// Asking is pulling the trigger: an empty gun starts to reload.
    virtual RangedAttackState GetRangedAttackState();
    /// Spends from the cartridge, or adds to the reserve.
    virtual void ChangeAmmo(int amount);

    bool IsCartridgeEmpty() const { return AmmoInCartridgeCount() <= 0; }
    /// The bullets that it has taken from its reserve and holds in its cartridge.
    int LoadedRounds() const { return IsFiniteAmmo ? std::max(ammoInCartridgeCount, 0) : 0; }
    /// Spends a bullet if it can fire now.
    bool PrepareAttack();
    /// A fresh random offset for a unit direction.
    Vec3 ScatterVector() const;
    void RechargeCall() { StartRoutine(Recharge()); }
    void RechargeFinish();
    /// The share of the reload that is done.
    float GetRechargeStatus() const { return (Time::Now() - rechargeStartTime) / RechargeDelay; }
    void PlayRechargeSound(Ref<AudioSource> source) const { PlaySound(source, RechargeSound); }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// Empty when all that stands in the way is an empty cartridge.
    std::optional<RangedAttackState> StateWithoutReloading();

    int ammoInCartridgeCount = 0;
    float LastGetStateTime = kLongAgo;

private:
    void FireVolley(Ref<HitEntity> owner, const std::function<CastResult()>& castRay);
    void Land(Ref<HitEntity> owner, const CastResult& shot);
    bool AimsAtFriend() const;
    void CheckRecharge();
    Routine Recharge();
    int Reserve() const;
    void ChangeReserve(int amount);
    /// Stores what the player owns of this kind of bullet, the reserve with the cartridge, as it changes.
    void SaveRounds() const;
    void ShowBigGun() const;

    float rechargeStartTime = 0;
};

}  // namespace Game
