/*
 * Sets up kill combos: a ComboManager with a meter on the game screen, and the buffs that the hero
 * earns from a run of kills. The buffs and the controller that triggers them are components of one
 * child of the hero, and a table at the end ties each multiplier to its buffs. The hero and the
 * screen must be in the scene before AddCombos runs.
 */
#include "content/scenes/environment/areas.h"
#include "content/screens/hud/combo_meter.h"
#include "content/templates/effects/combo_effects.h"
#include "game/character/player/player.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/combos/special_weapon_combo_controller.h"
#include "game/combat/effects/base_fx.h"
#include "game/ui/screen/ui_game.h"

namespace Content::Environment {
namespace {

/// Whatever he kills with: speed from the second kill, health, defence and experience from the third,
/// a sure footing from the fifth, and at the tenth a rage that ends the run of buffs.
void AddHeroCombos(Object& hero) {
    Object& root = hero.AddChild("Combos");
    SpecialWeaponComboController& controller = root.Add<SpecialWeaponComboController>();
    controller.WeaponDependent = false;

    HPRegenCombo& heal = root.Add<HPRegenCombo>();
    SpeedBurstCombo& speed = root.Add<SpeedBurstCombo>();
    // At most three stacks of 10 percent, so the boost tops out at 30 percent.
    speed.MaxStacks = 3;
    speed.SpeedPercentPerStack = 10;
    speed.EffectDuration = 6;
    speed.VFX = AddComboLook(hero, ComboLook::Speed);

    ExperienceBurstCombo& experience = root.Add<ExperienceBurstCombo>();
    DefenceBurstCombo& defence = root.Add<DefenceBurstCombo>();
    defence.MaxStacks = 3;
    defence.EffectDuration = 8;
    // Each stack gives 0.1 against these three kinds of damage, so three stacks come to 0.3 for
    // each.
    for (const DamageType type : {DamageType::MeleeHit, DamageType::Bullet, DamageType::Explosion})
        defence.DefencePerStack.defencePrimitives.push_back({type, 0.1f});
    defence.VFX = AddComboLook(hero, ComboLook::Shield);

    ImuneToFallCombo& footing = root.Add<ImuneToFallCombo>();
    footing.EffectDuration = 10;

    EnrageCombo& rage = root.Add<EnrageCombo>();
    rage.IsFinisher = true;
    rage.EffectDuration = 10;
    rage.VFX = AddComboLook(hero, ComboLook::Rage);

    // A new buff needs a place in this table as well as a component above, or no multiplier would
    // set it off.
    controller.comboEffectTriggers = {
        {.ComboTriggerMultiplier = 2, .ComboEffects = {speed}},
        {.ComboTriggerMultiplier = 3, .ComboEffects = {heal, experience, defence}},
        {.ComboTriggerMultiplier = 5, .ComboEffects = {footing}},
        {.ComboTriggerMultiplier = 10, .ComboEffects = {rage}},
    };
}

}  // namespace

void AddCombos(Scene& scene) {
    ComboManager& combos = scene.Add("ComboManager").Add<ComboManager>();
    AddComboMeter(*scene.Get<UIGame>()->Host().Find("Game"), combos);
    AddHeroCombos(scene.Get<Player>()->Host());
}

}  // namespace Content::Environment
