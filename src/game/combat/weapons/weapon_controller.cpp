#include "game/combat/weapons/weapon_controller.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/camera/effects/effect_manager.h"
#include "game/camera/effects/turning_effects.h"
#include "game/character/player/player_manager.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/audio/base_sound_controller.h"
#include "game/ui/screen/ui_game.h"

namespace Game {

void WeaponController::Initialization() {
    player = Get<Player>();
    ActivateFists();
    Owner = Get<HitEntity>();
    if (!Owner) Log::Error("Can't find owner!");
    if (player && !AmmoText) Log::Error("AmmoText is not set");
    if (const auto sound = Get<BaseSoundController>()) sound->IsInGameSound = true;
    attackTargetParameters = {};
    // The screen may not have been created yet.
    const Ref<UIGame> screen = Scenes::Find<UIGame>();
    if (screen && !screen->OnExitInMenu.Has(this, &WeaponController::OnExitInMenu))
        screen->OnExitInMenu.Add(this, &WeaponController::OnExitInMenu);
}

void WeaponController::OnExitInMenu() {
    if (PlayerManager::Instance()->DefaultWeaponController() == this) Deinitialization();
}

void WeaponController::Deinitialization() {
    if (currentWeapon) currentWeapon->DeInit();
}

Ref<RangedWeapon> WeaponController::CurrentRangedWeapon() const {
    return dynamic_cast<RangedWeapon*>(currentWeapon.Get());
}

void WeaponController::Attack() {
    if (currentWeapon) attackTargetParameters = {.AttackMethod = AttackMethod::Attack};
}

void WeaponController::Attack(Ref<HitEntity> victim) {
    if (currentWeapon) attackTargetParameters = {.AttackMethod = AttackMethod::AttackEntity, .Victim = victim};
}

void WeaponController::Attack(Vec3 direction) {
    if (currentWeapon)
        attackTargetParameters = {.AttackMethod = AttackMethod::AttackByDirection, .Direction = direction};
}

void WeaponController::AttackWithWeapon() {
    if (!currentWeapon) return;
    switch (attackTargetParameters.AttackMethod) {
        case AttackMethod::Attack: return currentWeapon->Attack(Owner);
        case AttackMethod::AttackByDirection: return currentWeapon->Attack(Owner, attackTargetParameters.Direction);
        case AttackMethod::AttackEntity: return currentWeapon->Attack(Owner, attackTargetParameters.Victim);
        case AttackMethod::None: Log::Error("Unsupported attack method!");
    }
}

void WeaponController::MeleeWeaponAttack(int attackState) {
    if (auto* melee = dynamic_cast<MeleeWeapon*>(currentWeapon.Get())) melee->MeleeAttack(attackState);
}

void WeaponController::TakeUp(Ref<Weapon> weapon) {
    DeInitWeapon(currentWeapon);
    currentWeapon = weapon;
    InitWeapon();
}

void WeaponController::InitWeapon() {
    if (!currentWeapon) return;
    if (WeaponImage) WeaponImage->Sprite = currentWeapon->image;
    ShowWeapon();
    currentWeapon->Init();
    const Ref<WeaponController> self = this;
    currentWeapon->PerformAttackEvent = [self](Weapon& weapon) { self->PerformAttackEvent(weapon); };
    currentWeapon->InflictDamageEvent = [self](auto&&... hit) { self->InflictDamageEvent(hit...); };

    const Ref<RangedWeapon> gun = CurrentRangedWeapon();
    const bool countsShots = gun && gun->EnergyCost == 0;
    if (AmmoText) AmmoText->SetEnabled(countsShots);
    if (!countsShots) return;
    gun->AmmoChangedEvent = [self](Weapon& weapon) { self->AmmoChanged(weapon); };
    gun->RechargeStartedEvent = [self](Weapon& weapon) { self->RechargeStarted(weapon); };
    UpdateAmmoText(*gun);
}

void WeaponController::DeInitWeapon(Ref<Weapon> weapon) {
    if (!weapon) return;
    weapon->PerformAttackEvent = nullptr;
    weapon->InflictDamageEvent = nullptr;
    weapon->DeInit();
    if (AmmoText) AmmoText->SetEnabled(false);
    weapon->Host().SetActive(false);
}

void WeaponController::SetWeaponShown(bool shown) {
    if (currentWeapon) currentWeapon->Host().SetActive(shown);
}

void WeaponController::PerformAttackEvent(Weapon& weapon) {
    weapon.PlayAttackSound(AudioSource);
    const auto* gun = dynamic_cast<RangedWeapon*>(&weapon);
    if (!gun) return;
    const Ref<WeaponManager> effects = WeaponManager::Instance();
    if (effects && gun->Muzzle) effects->StartShootSFX(*gun->Muzzle, gun->ShotSfx);
    if (!player) return;
    auto& kick = EffectManager::Instance()->Create<FireKick>();
    kick.KickAngle = gun->FireKickPower;
    kick.Play();
}

void WeaponController::AmmoChanged(Weapon& weapon) { UpdateAmmoText(dynamic_cast<RangedWeapon&>(weapon)); }

void WeaponController::RechargeStarted(Weapon& weapon) {
    dynamic_cast<RangedWeapon&>(weapon).PlayRechargeSound(AudioSource);
}

void WeaponController::InflictDamageEvent(Weapon& weapon, Ref<HitEntity> owner, HitEntity& victim, Vec3 hitPos,
                                          Vec3 hitVector, float defenceReduction) {
    const float multiplier = player && weapon.Archetype == WeaponArchetype::Melee ? meleeWeaponDamageMultipler : 1;
    victim.OnHit(weapon.WeaponDamageType, owner, multiplier * weapon.Damage, hitPos, hitVector, defenceReduction);
}

void WeaponController::CheckReloadOnWakeUp() {
    const Ref<RangedWeapon> gun = CurrentRangedWeapon();
    if (gun && gun->IsCartridgeEmpty()) gun->RechargeFinish();
}

void WeaponController::UpdatePlayerStats() {
    constexpr int kMeleeSlot = 1;
    if (!player || player->IsTransformer) return;
    meleeWeaponDamageMultipler = player->stats.GetPlayerStat(StatsList::MeleeWeaponDamage);
    if (!WeaponSet.HasSlot(kMeleeSlot)) return;
    if (auto* melee = dynamic_cast<MeleeWeapon*>(WeaponSet.Slots[kMeleeSlot].WeaponInstance.Get()))
        melee->UpdateStats(*player);
}

void WeaponController::UpdateAmmoText() {
    if (const Ref<RangedWeapon> gun = CurrentRangedWeapon()) UpdateAmmoText(*gun);
}

void WeaponController::UpdateAmmoText(const RangedWeapon& weapon) {
    if (!player || !AmmoText) return;
    AmmoText->Value = weapon.AmmoCountText();
    const Ref<UIGame> screen = UIGame::InstanceIfAny();
    if (!screen || !screen->noBulletsPanel) return;
    // Bullets that come while the note shows (an advert, a pickup, another gun in hand) take it down again.
    if (weapon.AmmoCount() <= 0) {
        screen->noBulletsPanel->SetActive(true);
    } else if (screen->noBulletsPanel->IsActiveSelf()) {
        screen->noBulletsPanel->SetActive(false);
    }
}

}  // namespace Game
