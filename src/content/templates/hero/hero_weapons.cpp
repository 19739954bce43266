/*
 * Gives the hero his weapon slots and fills the first with his bare hands and feet. The fists are
 * one melee weapon without a model, whose hits come from trigger spheres on four bones. A table
 * ties each attack state to the limb that lands it, and from it come both the triggers and the
 * weapon's list of blows.
 */
#include "content/templates/hero/hero_weapons.h"

#include "content/art/people/motion/strike_clips.h"
#include "content/art/sound/sounds.h"
#include "content/art/weapons/weapon_models.h"
#include "content/scenes/audio/scene_audio.h"
#include "engine/physics/collider.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/combat/weapons/weapon_controller.h"

namespace Content {
namespace {

using enum MeleeAttackState;

// `Tip` is the centre of the damage sphere in the bone's own space, and `Blows` are the attacks
// that hurt through it.
struct StrikingLimb {
    HumanBone Bone;
    Vec3 Tip;
    std::vector<MeleeAttackState> Blows;
};

constexpr Vec3 kInstep{0, -0.04f, 0.08f};

// Thirteen blows share four triggers. A state left out of this table gets no entry in the fists'
// list of animations.
const StrikingLimb kLimbs[] = {
    {HumanBone::LeftHand, kFistCentre, {PunchLeft1, PunchLeft2, PunchLeft3}},
    {HumanBone::RightHand, kFistCentre, {PunchRight1, PunchRight2, PunchRight3, PunchRight4}},
    {HumanBone::LeftFoot, kInstep, {LowKickLeft1, HighKickLeft1}},
    {HumanBone::RightFoot, kInstep, {LowKickRight1, HighKickRight1, HighKickRight2, HighKick360Right1}},
};

MeleeDamageTrigger& AddTrigger(Object& bone, Vec3 tip) {
    constexpr float kRadius = 0.35f;  ///< Generous, since he is steered from a camera four metres away.
    Object& object = bone.AddChild("Damage Trigger", tip);
    object.SetLayer(Layer::IgnoreRaycast);
    Collider& sphere = object.Add<SphereCollider>(kRadius);
    sphere.SetTrigger(true);
    // Off to begin with, so that a limb which merely brushes someone does no harm.
    sphere.SetEnabled(false);
    return object.Add<MeleeDamageTrigger>();
}

Weapon& AddFists(Object& hand, const Skeleton& skeleton) {
    static const Ui::Sprite icon = WeaponIcon("Fists", FistShape());
    MeleeWeapon& fists = hand.AddChild("Fists").Add<MeleeWeapon>();
    fists.Name = "Fists";
    fists.WeaponNameInList = WeaponNameList::Fists;
    fists.image = icon;
    fists.Damage = 20;
    fists.WeaponDamageType = DamageType::MeleeHit;
    fists.AttackDelay = 0.55f;
    fists.SoundAttack = SoundNamed("Swing");
    fists.SoundHit = SoundNamed("Hit");
    for (const StrikingLimb& limb : kLimbs) {
        MeleeDamageTrigger& trigger = AddTrigger(skeleton[limb.Bone], limb.Tip);
        // The blow's duration is looked up by the state's number, so the enum and the strike clips
        // have to keep the same order.
        for (const MeleeAttackState blow : limb.Blows)
            fists.MeleeAnimations.push_back({blow, trigger, StrikeSeconds(static_cast<int>(blow))});
    }
    return fists;
}

}  // namespace

void AddHeroWeapons(Object& root, const Skeleton& skeleton, Object& hand) {
    using Slot = WeaponSlotTypes;
    WeaponController& weapons = root.Add<WeaponController>();
    weapons.AudioSource = AddWorldSource(root.AddChild("Weapon Sounds"));
    // The heavy and the universal slot are to be bought: the city's scene gives them their unlock items.
    for (const Slot type : {Slot::None, Slot::Melee, Slot::Additional, Slot::Main, Slot::Heavy, Slot::Universal})
        weapons.WeaponSet.Slots.push_back({.WeaponSlotType = type, .Placeholder = hand});
    // The front slot is the `None` one only because it comes first in the list above; reordering
    // that list would move the fists.
    weapons.WeaponSet.Slots.front().WeaponInstance = AddFists(hand, skeleton);
}

}  // namespace Content
