/*
 * Turns kill combos into rewards for the player. Healing and experience are given at once in
 * StartEffect() and bypass the stacks and the clock of BaseBuff. The damage, defence and speed
 * buffs save the original value with their first stack, compute each later value from it, and put
 * it back when the stacks are cleared. A flag in each tells whether there is something to put
 * back.
 */
#include "game/combat/combos/combo_effects.h"

#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/combat/combos/special_weapon_combo_controller.h"
#include "game/combat/weapons/weapon.h"
#include "game/economy/stats/level_manager.h"

namespace Game {
namespace {

// Empty when there is no PlayerManager. The effects ask once, in OnStart(), so they check the
// result before each use.
Ref<Player> ThePlayer() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players ? players->Player : nullptr;
}

// Stacks add up and do not compound: 10 percent with 3 stacks gives 1.3.
float PerStack(float percent, int stacks) { return 1 + percent / 100 * static_cast<float>(stacks); }

}  // namespace

void HPRegenCombo::OnStart() {
    BaseComboEffect::OnStart();
    player = ThePlayer();
}

// With 0.05 for each kill, a combo of 4 heals 0.2 of his maximum, and from 10 kills on the cap of
// 0.5 holds. The base is not called, so the buff never becomes active and shows no VFX.
void HPRegenCombo::StartEffect(const ComboInfo& info) {
    if (!player) return;
    const float share = std::min(PerKillHPRegen * static_cast<float>(info.ComboMultiplier), MaxAdditionalHPRegen);
    // Straight into the stat: a long combo may heal him past his maximum.
    player->Health.Current += share * player->Health.Max;
}

void ExperienceBurstCombo::StartEffect(const ComboInfo& info) {
    const Ref<LevelManager> levels = LevelManager::Instance();
    if (!levels || !info.LastVictim) return;
    const float mult = std::min(PerKillExpMult * static_cast<float>(info.ComboMultiplier), MaxAdditionalExpMult);
    // The fraction is cut off: 3 kills at 0.05 each, with a victim worth 50, make 7.5 and add 7.
    levels->AddExperience(static_cast<int>(std::trunc(mult * info.LastVictim->ExperienceForAKill)));
}

void DamageBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    // The weapon is read once, from the controller on the same object. Without a controller the
    // buff still counts its stacks and time but changes no damage.
    if (const Ref<SpecialWeaponComboController> controller = Get<SpecialWeaponComboController>())
        linkedWeapon = controller->LinkedWeapon;
}

void DamageBurstCombo::AddStackEffect() {
    if (!linkedWeapon) return;
    // Saved with the first stack only; saving it again would take the raised damage for the
    // original. With damage 50 and 10 percent, three stacks give 65, and other changes to Damage
    // made meanwhile are overwritten.
    if (!std::exchange(holdsDamage, true)) originalDamage = linkedWeapon->Damage;
    linkedWeapon->Damage = originalDamage * PerStack(DamagePercentPerStack, Stacks());
}

void DamageBurstCombo::ClearStacksEffects() {
    // The flag is dropped even if the weapon is gone, and stopping a buff that was not started
    // leaves the damage alone.
    if (std::exchange(holdsDamage, false) && linkedWeapon) linkedWeapon->Damage = originalDamage;
}

void DefenceBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    player = ThePlayer();
}

void DefenceBurstCombo::AddStackEffect() {
    if (!player) return;
    if (!std::exchange(holdsDefence, true)) originalDefence = player->Defence;
    // Starts from the saved values, so kinds of damage without an entry in DefencePerStack keep
    // theirs. The bonus is added, not a percentage: 0.2 with 0.1 for each stack becomes 0.5 at
    // three stacks.
    Defence raised = originalDefence;
    for (const Defence::DefencePrimitive& extra : DefencePerStack.defencePrimitives) {
        const float value = originalDefence.GetValue(extra.DamageType);
        raised.SetValue(extra.DamageType, value + extra.DefenceMultiplier * static_cast<float>(Stacks()));
    }
    player->Defence = raised;
}

void DefenceBurstCombo::ClearStacksEffects() {
    if (std::exchange(holdsDefence, false) && player) player->Defence = originalDefence;
}

void SpeedBurstCombo::OnStart() {
    BaseComboEffect::OnStart();
    if (const Ref<PlayerManager> players = PlayerManager::InstanceIfAny())
        animationController = players->AnimationController;
}

void SpeedBurstCombo::AddStackEffect() {
    if (!animationController) return;
    AnimationController& body = *animationController;
    // One flag covers all three speeds, so they must be saved and restored together.
    if (!std::exchange(holdsSpeed, true)) {
        originalSpeedMults = body.SpeedMults();
        originalAirSpeed = body.AirSpeed;
        originalClimbeSpeed = body.ClimbingForwardSpeed;
    }
    // The same factor goes to all three, always applied to the saved speeds, so a repeated call
    // with an unchanged stack count changes nothing.
    const float factor = PerStack(SpeedPercentPerStack, Stacks());
    body.SetSpeedMults(originalSpeedMults * factor);
    body.AirSpeed = originalAirSpeed * factor;
    body.ClimbingForwardSpeed = originalClimbeSpeed * factor;
}

void SpeedBurstCombo::ClearStacksEffects() {
    if (!std::exchange(holdsSpeed, false) || !animationController) return;
    AnimationController& body = *animationController;
    body.SetSpeedMults(originalSpeedMults);
    body.AirSpeed = originalAirSpeed;
    body.ClimbingForwardSpeed = originalClimbeSpeed;
}

void ImuneToFallCombo::OnStart() {
    BaseComboEffect::OnStart();
    player = ThePlayer();
}

void ImuneToFallCombo::AddStackEffect() {
    if (!player) return;
    // Flight holds the same protections; each holder lets go only of its own.
    if (CollisionInvul && !std::exchange(holdsCollision, true)) player->SetRDCollInvul(true);
    // Further stacks find the flag set and do not take the protection a second time.
    if (ExplosionInvul && !std::exchange(holdsExplosion, true)) player->SetRDExpInvul(true);
}

void ImuneToFallCombo::ClearStacksEffects() {
    if (!player) return;
    // Goes by what was taken and not by the public options, so a protection is let go even if its
    // option was switched off in the meantime.
    if (std::exchange(holdsCollision, false)) player->SetRDCollInvul(false);
    if (std::exchange(holdsExplosion, false)) player->SetRDExpInvul(false);
}

}  // namespace Game
