/*
 * Builds the particle looks of combo buffs and equips special weapons with a damage combo. Each
 * look is a child with a VFX component that refers to particle systems on a bone or on the weapon;
 * nothing plays on enable, so the VFX component has the say over when. AddComboLook picks the
 * builder, and AddWeaponCombos uses it for the charge look, which it hands to the buff.
 */
#include "content/templates/effects/combo_effects.h"

#include "content/art/palette.h"
#include "content/art/people/skeleton.h"
#include "content/templates/effects/effect_kit.h"
#include "engine/render/effects/line_renderer.h"
#include "game/combat/combos/combo_effects.h"
#include "game/combat/combos/special_weapon_combo_controller.h"
#include "game/combat/effects/base_fx.h"
#include "game/combat/weapons/weapon.h"

namespace Content {
namespace {

constexpr HumanBone kLimbs[] = {HumanBone::LeftHand, HumanBone::RightHand, HumanBone::LeftFoot, HumanBone::RightFoot};

// Falls back to the body itself when the bone isn't found, so a look still appears on a body with
// other bone names, only in one place.
Object& Bone(Object& body, HumanBone bone) {
    const Ref<Object> found = body.FindDeep(BoneName(bone));
    return found ? *found : body;
}

ParticleSystem& AddAura(Object& parent, std::string name, ParticleStyle style) {
    // Set here whatever the caller passed, since the VFX component starts these systems.
    style.PlaysOnEnable = false;
    return AddFountain(parent, std::move(name), std::move(style), FlareMaterial());
}

/// A ring of sparks that bursts once at every start.
ParticleSystem& AddFlash(Object& parent, std::vector<Color> colors) {
    return AddAura(parent, "Flash",
                   {.Duration = 0,
                    .Burst = 0,
                    .Volume = {0.3f, 0.3f, 0.3f},
                    .Spread = 180,
                    .Speed = {2.5f, 4},
                    .Lifetime = {0.3f, 0.5f},
                    .Size = {0.12f, 0.22f},
                    .Drag = 3,
                    .SizeOverLife = Curve({{0, 1}, {1, 0}}),
                    .Colors = std::move(colors)});
}

BaseFX& AddSpeedLook(Object& body) {
    // The trailed kind, because this look has renderers to switch as well as particles.
    TrailedComboVFX& look = body.AddChild("Speed Combo").Add<TrailedComboVFX>();
    // Made once and shared by the trails of all bodies.
    static const MaterialPtr streak = Unlit(Blend::Additive);
    for (const HumanBone limb : kLimbs) {
        // Each trail gets its own child, so switching it off leaves the limb itself active.
        Object& trail = Bone(body, limb).AddChild("Speed Trail");
        TrailRenderer& line = trail.Add<TrailRenderer>(streak, 0.09f);
        // With 0.08 between points and 0.3 s of life, a hand at 4 metres a second draws a streak
        // of 1.2 metres.
        line.Lifetime = 0.3f;
        line.MinSpacing = 0.08f;
        line.StartColor = Palette::Amber.WithAlpha(0.8f);
        line.EndColor = Palette::Orange.WithAlpha(0);
        trail.SetActive(false);
        look.Trails.emplace_back(trail);
    }
    Object& hips = Bone(body, HumanBone::Hips);
    look.ParticleEffects = {AddAura(hips, "Speed Sparks",
                                    {.Loops = true,
                                     .Rate = 30,
                                     .Volume = {0.5f, 0.5f, 0.9f},
                                     .Spread = 20,
                                     .Speed = {0.2f, 0.6f},
                                     .Lifetime = {0.2f, 0.4f},
                                     .Size = {0.05f, 0.1f},
                                     .Stretch = 0.1f,
                                     .Colors = {Palette::Yellow, Palette::Amber}})};
    look.OneshotParticles = {AddFlash(hips, {Palette::Yellow, Palette::Amber, Palette::Orange})};
    return look;
}

BaseFX& AddShieldLook(Object& body) {
    BaseComboVFX& look = body.AddChild("Shield Combo").Add<BaseComboVFX>();
    Object& chest = Bone(body, HumanBone::Spine1);
    // At 110 a second and 0.6 s of life on average, some 66 sparks hang round the chest;
    // FollowsObject carries them along as he moves.
    look.ParticleEffects = {AddAura(chest, "Shield Sparks",
                                    {.Loops = true,
                                     .Rate = 110,
                                     .Volume = {1.1f, 1.1f, 1.6f},
                                     .Spread = 180,
                                     .Speed = {0.05f, 0.2f},
                                     .Lifetime = {0.4f, 0.8f},
                                     .Size = {0.1f, 0.2f},
                                     .SizeOverLife = Curve({{0, 0}, {0.3f, 1}, {1, 0}}),
                                     .Colors = {Palette::White, Palette::Shallows, Palette::Teal},
                                     .FollowsObject = true})};
    look.OneshotParticles = {AddFlash(chest, {Palette::White, Palette::Shallows})};
    return look;
}

BaseFX& AddRageLook(Object& body) {
    BaseComboVFX& look = body.AddChild("Rage Combo").Add<BaseComboVFX>();
    Object& hips = Bone(body, HumanBone::Hips);
    // About 36 at once, from 60 a second living 0.6 s on average. FollowsObject isn't set here,
    // unlike on the shield.
    look.ParticleEffects = {AddAura(hips, "Rage Embers",
                                    {.Loops = true,
                                     .Rate = 60,
                                     .Volume = {0.7f, 0.7f, 0.4f},
                                     .Spread = 15,
                                     .Speed = {0.8f, 1.6f},
                                     .Lifetime = {0.4f, 0.8f},
                                     .Size = {0.1f, 0.22f},
                                     .SizeOverLife = Curve({{0, 1}, {1, 0}}),
                                     .Colors = {Palette::Yellow, Palette::Orange, Palette::Red}})};
    look.OneshotParticles = {AddFlash(hips, {Palette::Yellow, Palette::Red})};
    return look;
}

BaseFX& AddChargeLook(Object& weapon) {
    BaseComboVFX& look = weapon.AddChild("Charge Combo").Add<BaseComboVFX>();
    // The sparks hang on the weapon directly, with no bone to look for; the body parameter of
    // AddComboLook is the weapon in this case.
    look.ParticleEffects = {AddAura(weapon, "Charge Sparks",
                                    {.Loops = true,
                                     .Rate = 25,
                                     .Volume = {0.15f, 0.15f, 0.5f},
                                     .Spread = 180,
                                     .Speed = {0.1f, 0.4f},
                                     .Lifetime = {0.2f, 0.4f},
                                     .Size = {0.04f, 0.08f},
                                     .Colors = {Palette::White, Palette::Violet},
                                     .FollowsObject = true})};
    look.OneshotParticles = {AddFlash(weapon, {Palette::White, Palette::Violet})};
    return look;
}

/// Those with more than an ordinary gun's or blade's punch.
constexpr WeaponNameList kSpecialWeapons[] = {WeaponNameList::Blaster, WeaponNameList::Lasergun,
                                              WeaponNameList::Railgun, WeaponNameList::FLASH,
                                              WeaponNameList::Minigun, WeaponNameList::PlasmaBlades};

}  // namespace

BaseFX& AddComboLook(Object& body, ComboLook look) {
    switch (look) {
        case ComboLook::Speed: return AddSpeedLook(body);
        case ComboLook::Shield: return AddShieldLook(body);
        case ComboLook::Rage: return AddRageLook(body);
        case ComboLook::Charge: return AddChargeLook(body);
    }
    // Reached only by a value without a case; a new look needs one above.
    throw std::invalid_argument("Unknown combo look");
}

void AddWeaponCombos(Object& weapon) {
    // The weapon must already have its Weapon component with WeaponNameInList set, since the name
    // decides what follows.
    Weapon& gun = *weapon.Get<Weapon>();
    // An ordinary weapon leaves here before anything is added to it.
    if (std::ranges::find(kSpecialWeapons, gun.WeaponNameInList) == std::end(kSpecialWeapons)) return;
    constexpr int kChargeFrom = 3;
    Object& combos = weapon.AddChild("Combos");
    combos.Add<CombosPlaceholder>();
    SpecialWeaponComboController& controller = combos.Add<SpecialWeaponComboController>();
    // Linked outright, since the child with the controller later leaves the weapon and can't find
    // it by its parent.
    controller.LinkedWeapon = gun;
    DamageBurstCombo& charge = combos.Add<DamageBurstCombo>();
    charge.MultAsStackCount = true;
    // Five stacks of 10 percent make 50 percent at most.
    charge.MaxStacks = 5;
    charge.DamagePercentPerStack = 10;
    charge.EffectDuration = 8;
    // The look stays on the weapon when the controller moves away.
    charge.VFX = AddComboLook(weapon, ComboLook::Charge);
    // The buff goes in once it is fully set, under a combo multiplier of 3.
    controller.comboEffectTriggers = {{.ComboTriggerMultiplier = kChargeFrom, .ComboEffects = {charge}}};
}

}  // namespace Content
