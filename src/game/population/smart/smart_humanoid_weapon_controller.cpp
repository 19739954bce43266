/*
 * Lends an NPC a pooled set of weapons, keeps one of them in his hands and carries out his
 * attacks. `Init` takes a set from the pool, hangs it on his hands and draws a weapon; `DeInit`
 * undoes this in reverse, so that the set goes back whole. An attack runs in stages:
 * `UpdateAttackState` says what the weapon allows now, `Attack` notes the victim, and
 * `AttackWithWeapon` or `MeleeWeaponAttack` sets the weapon off. The weapon answers through event
 * handlers, which play sounds and effects and deal the damage. These handlers are attached only
 * while the weapon is current.
 */
#include "game/population/smart/smart_humanoid_weapon_controller.h"

#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/session/game_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/npc/specific_npc_links.h"

namespace Game {
namespace {

// Keeping the local pose lets a placeholder sit at the same offset in whichever hand it is given.
void MoveUnder(Ref<Object> placeholder, Ref<Object> parent) {
    if (placeholder && parent) placeholder->SetParent(parent, Keep::LocalPose);
}

}  // namespace

// Has to run before the placeholders move into the hands, since whatever hangs under them is then
// no longer among this host's children.
void WeaponForSmartHumanoidNPC::FirstUse() {
    weaponsInCase = Host().GetAllInChildren<Weapon>(Inactive::Include);
    for (const Ref<Weapon>& weapon : weaponsInCase) {
        const auto* gun = dynamic_cast<RangedWeapon*>(weapon.Get());
        // Weapons other than guns get a 0 so that both vectors share one index.
        weaponsStartAmmo.push_back(gun ? gun->AmmoOutOfCartridgeCount : 0);
        weapon->Host().SetActive(false);
    }
}

void WeaponForSmartHumanoidNPC::Init(BaseNPC& npc, SmartHumanoidWeaponController& controller) {
    if (!std::exchange(isSetUp, true)) {
        FirstUse();
    } else {
        // Every NPC who takes this set from the pool starts with the same ammunition.
        for (std::size_t i = 0; i < weaponsInCase.size(); ++i) {
            if (auto* gun = dynamic_cast<RangedWeapon*>(weaponsInCase[i].Get()))
                gun->AmmoOutOfCartridgeCount = weaponsStartAmmo[i];
        }
    }
    currentWeaponController = controller;
    if (const Ref<SpecificNPCLinks> links = npc.SpecificNpcLinks) {
        MoveUnder(RightHandWeaponPlaceholder, links->RightHand);
        MoveUnder(LeftHandWeaponPlaceholder, links->LeftHand);
    }
    // `FirstUse` has left these weapons inactive; the controller switches on the one it draws.
    controller.Weapons.insert(controller.Weapons.end(), weaponsInCase.begin(), weaponsInCase.end());
}

// The placeholders come home before the set is returned to the pool; otherwise they would stay in
// the hands of the NPC who gave it up.
void WeaponForSmartHumanoidNPC::DeInit() {
    if (currentWeaponController) currentWeaponController->Weapons.clear();
    currentWeaponController = nullptr;
    MoveUnder(RightHandWeaponPlaceholder, Host());
    MoveUnder(LeftHandWeaponPlaceholder, Host());
}

void SmartHumanoidWeaponController::Init(BaseNPC& npc) {
    controllerOwner = npc.StatusNpc;
    usingWeapons = npc.SpecificNpcLinks ? npc.SpecificNpcLinks->UsingWeapons : Template();
    if (!usingWeapons) return;
    const Ref<WeaponForSmartHumanoidNPC> set =
        PoolManager::Instance()->GetFromPool<WeaponForSmartHumanoidNPC>(usingWeapons, Position(), Rotation());
    set->Host().SetParent(Host(), Keep::LocalPose);
    set->Host().SetLocalPose(kZero, kNoRotation);
    currentInitedWeapons = set;
    set->Init(npc, *this);
    // `ActivateWeaponByType` refuses to choose among fewer than two weapons, so a lone one is
    // drawn directly, whatever its type and ammunition.
    if (Weapons.size() == 1) return ChangeWeapon(Weapons.front());
    // A gun comes first, but only one with ammunition; failing that, a melee weapon. If neither is
    // found he stays empty-handed.
    if (!ActivateWeaponByType(WeaponArchetype::Ranged)) ActivateWeaponByType(WeaponArchetype::Melee);
}

// The weapon is put away first, while it still belongs to the set: its handlers must be gone
// before another NPC can take it from the pool.
void SmartHumanoidWeaponController::DeInit() {
    DeInitWeapon();
    controllerOwner = nullptr;
    if (const Ref<WeaponForSmartHumanoidNPC> set = std::exchange(currentInitedWeapons, {})) {
        set->DeInit();
        PoolManager::Instance()->ReturnToPool(set);
    }
    Weapons.clear();
}

WeaponArchetype SmartHumanoidWeaponController::CurrentArchetype() const {
    return currentWeapon ? currentWeapon->Archetype : WeaponArchetype::Ranged;
}

// True when a weapon of that type is in hand afterwards. One already held counts at once, without
// a look at its ammunition; among the others, empty guns are passed over.
bool SmartHumanoidWeaponController::ActivateWeaponByType(WeaponArchetype archetype) {
    if (currentWeapon && currentWeapon->Archetype == archetype) return true;
    if (Weapons.size() < 2) return false;
    for (const Ref<Weapon>& weapon : Weapons) {
        if (!weapon || weapon->Archetype != archetype) continue;
        if (const auto* gun = dynamic_cast<RangedWeapon*>(weapon.Get()); gun && gun->AmmoCount() <= 0) continue;
        ChangeWeapon(weapon);
        return true;
    }
    return false;
}

// A null weapon leaves him empty-handed. Asking for the one he holds does nothing, so it is not
// shut down and started again.
void SmartHumanoidWeaponController::ChangeWeapon(Ref<Weapon> weapon) {
    if (weapon == currentWeapon) return;
    DeInitWeapon();
    InitWeapon(weapon);
}

void SmartHumanoidWeaponController::InitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    currentWeapon = weapon;
    weapon->Host().SetActive(true);
    weapon->Init();
    const Ref<SmartHumanoidWeaponController> self = *this;
    // The handlers lead back to this controller, so `DeInitWeapon` has to clear each one set here.
    // A handler added here needs its counterpart there.
    weapon->PerformAttackEvent = [self](Weapon& used) { self->PerformAttackEvent(used); };
    weapon->InflictDamageEvent = [self](auto&&... hit) { self->InflictDamageEvent(hit...); };
    if (auto* gun = dynamic_cast<RangedWeapon*>(weapon.Get()))
        gun->RechargeStartedEvent = [self](Weapon& used) { self->RechargeStartedEvent(used); };
}

void SmartHumanoidWeaponController::DeInitWeapon() {
    // `currentWeapon` is emptied first, so anything that runs during the shutdown already finds
    // nothing in hand.
    const Ref<Weapon> weapon = std::exchange(currentWeapon, {});
    if (!weapon) return;
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    weapon->DeInit();
    if (auto* gun = dynamic_cast<RangedWeapon*>(weapon.Get())) gun->RechargeStartedEvent = nullptr;
    weapon->Host().SetActive(false);
}

// Starts from a blank state on each call, so nothing carries over. A gun's type is filled in even
// when he is not attacking.
AttackState SmartHumanoidWeaponController::UpdateAttackState(bool attack) {
    attackState = {};
    auto* gun = dynamic_cast<RangedWeapon*>(currentWeapon.Get());
    if (gun) attackState.RangedWeaponType = gun->RangedWeaponType;
    if (!attack || !currentWeapon) return attackState;
    if (gun) {
        // He aims for as long as he wants to attack, even while the gun is not ready; only `Shoot`
        // sets `CanAttack`.
        attackState.Aim = true;
        attackState.RangedAttackState = gun->GetRangedAttackState();
        attackState.CanAttack = attackState.RangedAttackState == RangedAttackState::Shoot;
    } else if (auto* melee = dynamic_cast<MeleeWeapon*>(currentWeapon.Get())) {
        attackState.MeleeWeaponType = melee->MeleeType;
        // During the cooldown the state is forced to `Idle`, which keeps `CanAttack` false.
        attackState.MeleeAttackState = melee->IsOnCooldown() ? MeleeAttackState::Idle : melee->GetMeleeAttackState();
        attackState.CanAttack = attackState.MeleeAttackState != MeleeAttackState::None &&
                                attackState.MeleeAttackState != MeleeAttackState::Idle;
    }
    return attackState;
}

// True for melee weapons and empty hands as well: only a gun can run out.
bool SmartHumanoidWeaponController::CheckCurrentWeaponAmmoExist() const {
    const auto* gun = dynamic_cast<RangedWeapon*>(currentWeapon.Get());
    return !gun || gun->AmmoCount() > 0;
}

// Only notes the victim, who stays noted until the next call; `AttackWithWeapon` strikes.
void SmartHumanoidWeaponController::Attack(Ref<HitEntity> target) {
    attackTargetParameters = {.AttackMethod = AttackMethod::AttackEntity, .Victim = target};
}

void SmartHumanoidWeaponController::AttackWithWeapon() {
    if (currentWeapon && controllerOwner) currentWeapon->Attack(controllerOwner, attackTargetParameters.Victim);
}

void SmartHumanoidWeaponController::MeleeWeaponAttack(int meleeAttackState) {
    if (auto* melee = dynamic_cast<MeleeWeapon*>(currentWeapon.Get())) melee->MeleeAttack(meleeAttackState);
}

// The weapon remains current and keeps its handlers, so `ShowWeapon` can bring it back without
// another `Init`.
void SmartHumanoidWeaponController::HideWeapon() {
    if (currentWeapon) currentWeapon->Host().SetActive(false);
}

void SmartHumanoidWeaponController::ShowWeapon() {
    if (currentWeapon) currentWeapon->Host().SetActive(true);
}

// Runs each time the component is enabled. The recharge is completed on the spot, so he does not
// come back with an empty cartridge.
void SmartHumanoidWeaponController::CheckReloadOnWakeUp() {
    if (auto* gun = dynamic_cast<RangedWeapon*>(currentWeapon.Get()); gun && gun->IsCartridgeEmpty())
        gun->RechargeFinish();
}

void SmartHumanoidWeaponController::PerformAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(WeaponAudio);
    const auto* gun = dynamic_cast<RangedWeapon*>(&weapon);
    // The manager is fetched only for a gun, so a non-null `effects` also vouches for `gun` in the
    // next line.
    const Ref<WeaponManager> effects = gun ? WeaponManager::Instance() : nullptr;
    if (effects && gun->Muzzle) effects->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
}

void SmartHumanoidWeaponController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim,
                                                       Vec3 hitPos, Vec3 hitVector, float defenceReduction) {
    victim.OnHit(weapon.WeaponDamageType, owner, weapon.Damage, hitPos, hitVector, defenceReduction);
}

void SmartHumanoidWeaponController::RechargeStartedEvent(Weapon& weapon) {
    if (auto* gun = dynamic_cast<RangedWeapon*>(&weapon)) gun->PlayRechargeSound(WeaponAudio);
}

}  // namespace Game
