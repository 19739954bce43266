/*
 * Turns a table of hand weapons into templates and shop items. Define builds a weapon's mesh and
 * icon, then gives the template a MeleeWeapon, one damage trigger along the striking part, and an
 * entry for each blow that its stance allows. Both the registration and AddMeleeItems go through
 * Define; whichever comes second for a name gets the template that is already there. Rows are held
 * by reference in the template's body, so they must stay in the static table.
 */
#include "content/templates/weapons/melee.h"

#include "content/art/kit/models.h"
#include "content/art/people/motion/strike_clips.h"
#include "content/art/sound/sounds.h"
#include "content/art/weapons/melee_models.h"
#include "content/art/weapons/weapon_models.h"
#include "content/tables/shop/shop_category.h"
#include "content/templates/effects/combo_effects.h"
#include "engine/physics/collider.h"
#include "game/combat/weapons/melee_weapon.h"
#include "game/economy/items/weapon_items.h"

namespace Content {
namespace {

using enum MeleeAttackState;

struct MeleeStyle {
    int ItemId;  ///< Saved games refer to it.
    WeaponNameList Identity;
    // Define looks the template up by this name and takes whatever it finds, so no other template
    // may share it.
    const char* Name;
    int Price;
    MeleeWeaponType Stance;
    MeleeModel (*Model)();
    // Sets both the place and length of the damage trigger and, through its far end, the weapon's
    // AttackDistance.
    Vec2 Striking;  ///< Metres along the weapon from the fist: the part that hurts.
    // Divide by Delay to check a new row against the rule of the table: the Night Stick gives 30 /
    // 0.55, about 54.5 a second for 300; the Pocket Fin 32 / 0.5 = 64 for 400; the Long Ball 50 /
    // 0.75, about 66.7 for 600.
    float Damage;
    float Delay;  ///< Seconds between blows.
    const char* Swing;
    const char* Hit;
    int Level;  ///< The player's level from which the shop sells it.
    const char* Description;
};

constexpr int kHeadingId = 972;

// The dearer, the more damage a second.
// clang-format off
constexpr MeleeStyle kMeleeWeapons[] = {
    {.ItemId = 101, .Identity = WeaponNameList::Baton, .Name = "Night Stick", .Price = 300,
     .Stance = MeleeWeaponType::Knife, .Model = BatonModel, .Striking = {0.15f, 0.64f},
     .Damage = 30, .Delay = 0.55f, .Swing = "LightSwing", .Hit = "BluntHit",
     .Level = 1, .Description = "A patrol stick with a side handle. Quick, and it stings."},
    {.ItemId = 102, .Identity = WeaponNameList::Bat, .Name = "Long Ball", .Price = 600,
     .Stance = MeleeWeaponType::DoubleHand, .Model = BatModel, .Striking = {0.3f, 0.8f},
     .Damage = 50, .Delay = 0.75f, .Swing = "HeavySwing", .Hit = "BluntHit",
     .Level = 2, .Description = "A hardwood bat. Swing it with both hands."},
    {.ItemId = 103, .Identity = WeaponNameList::SmallKnife, .Name = "Pocket Fin", .Price = 400,
     .Stance = MeleeWeaponType::Knife, .Model = PocketKnifeModel, .Striking = {0.06f, 0.22f},
     .Damage = 32, .Delay = 0.5f, .Swing = "LightSwing", .Hit = "SliceHit",
     .Level = 2, .Description = "A folding knife that fits any pocket."},
    {.ItemId = 104, .Identity = WeaponNameList::Crowbar, .Name = "Hook Iron", .Price = 700,
     .Stance = MeleeWeaponType::Knife, .Model = CrowbarModel, .Striking = {0.2f, 0.63f},
     .Damage = 42, .Delay = 0.6f, .Swing = "HeavySwing", .Hit = "MetalHit",
     .Level = 3, .Description = "A steel bar with a claw that bites."},
    {.ItemId = 105, .Identity = WeaponNameList::GolfClub, .Name = "Fairway", .Price = 900,
     .Stance = MeleeWeaponType::DoubleHand, .Model = GolfClubModel, .Striking = {0.4f, 0.92f},
     .Damage = 55, .Delay = 0.75f, .Swing = "HeavySwing", .Hit = "MetalHit",
     .Level = 4, .Description = "A club for long drives and short arguments."},
    {.ItemId = 106, .Identity = WeaponNameList::Knife, .Name = "Filleter", .Price = 1100,
     .Stance = MeleeWeaponType::Knife, .Model = KnifeModel, .Striking = {0.06f, 0.35f},
     .Damage = 40, .Delay = 0.5f, .Swing = "LightSwing", .Hit = "SliceHit",
     .Level = 5, .Description = "A long blade, made for the fish market."},
    {.ItemId = 107, .Identity = WeaponNameList::Axe, .Name = "Timberline", .Price = 1800,
     .Stance = MeleeWeaponType::BattleAxe, .Model = AxeModel, .Striking = {0.4f, 0.72f},
     .Damage = 95, .Delay = 0.95f, .Swing = "HeavySwing", .Hit = "CleaveHit",
     .Level = 7, .Description = "A heavy axe that splits whatever it meets."},
    {.ItemId = 125, .Identity = WeaponNameList::PlasmaBlades, .Name = "Arc Fork", .Price = 5000,
     .Stance = MeleeWeaponType::BattleAxe, .Model = PlasmaBladesModel, .Striking = {0.12f, 0.86f},
     .Damage = 130, .Delay = 0.95f, .Swing = "PlasmaSwing", .Hit = "PlasmaHit",
     .Level = 10, .Description = "Two blades of humming light on one hilt."},
};
// clang-format on

/// The blows of each way of holding a weapon, as the hero's animator knows them.
std::vector<MeleeAttackState> BlowsOf(MeleeWeaponType stance) {
    // There is no default case, so that a compiler which warns of unhandled enumerators points
    // here when a stance is added.
    switch (stance) {
        case MeleeWeaponType::Hand:
            return {PunchLeft1, PunchLeft2, PunchLeft3, PunchRight1, PunchRight2, PunchRight3, PunchRight4};
        case MeleeWeaponType::Knife: return {StabRight1, StabRight2, StabRight3};
        case MeleeWeaponType::DoubleHand: return {DoubleArmHit1, DoubleArmHit2, DoubleArmHit3};
        case MeleeWeaponType::BattleAxe: return {BattleAxeHit1, BattleAxeHit2};
    }
    // Reached only by a value that is none of the enumerators; the weapon would then get no entry
    // in MeleeAnimations.
    return {};
}

MeleeDamageTrigger& AddTrigger(Object& root, Vec2 striking) {
    // A little thicker than the weapon: its length is reach enough, and more would land blows in the wind-up.
    constexpr float kRadius = 0.15f;
    const float length = striking.y - striking.x;
    Object& object = root.AddChild("Damage Trigger", kUp * (striking.x + length / 2));
    // Rays that leave out this layer pass through the trigger instead of stopping at the weapon in
    // someone's hand.
    object.SetLayer(Layer::IgnoreRaycast);
    Collider& capsule = object.Add<CapsuleCollider>(kRadius, length + 2 * kRadius, kZero, CapsuleAxis::Y);
    capsule.SetTrigger(true);
    // Starts switched off, so that a weapon that is merely carried touches nobody; it has to be
    // enabled for a blow to land.
    capsule.SetEnabled(false);
    return object.Add<MeleeDamageTrigger>();
}

// A model without glow becomes a plain mesh with one material. Otherwise body and glow stay
// separate parts, and their order here must match the order of the materials in Define: glossy
// first, luminous second.
MeshPtr MeshOf(const MeleeModel& model) {
    if (model.Glow.IsEmpty()) return ToMesh(model.Body);
    const std::array parts{model.Body, model.Glow};
    return std::make_shared<Mesh>(ToMeshData(parts));
}

Template Define(const MeleeStyle& style) {
    // Saves building the model, mesh and icon a second time when AddMeleeItems asks for a weapon
    // that the registration has defined.
    if (const Template known = Template::Find(style.Name)) return known;
    const MeleeModel model = style.Model();
    // Worked out beforehand because the body captures only this flag, the mesh and the icon, not
    // the model, which is gone when Define returns.
    const bool glows = !model.Glow.IsEmpty();
    return Template::Define(
        style.Name, [&style, glows, mesh = MeshOf(model), icon = WeaponIcon(style.Name, model.Lying())](Object& root) {
            MeshRenderer& renderer = AddModel(root, mesh, GlossyMaterial());
            if (glows) renderer.Materials.push_back(LuminousMaterial());
            MeleeWeapon& weapon = root.Add<MeleeWeapon>();
            weapon.Name = style.Name;
            weapon.WeaponNameInList = style.Identity;
            weapon.Type = WeaponTypes::Melee;
            weapon.MeleeType = style.Stance;
            weapon.image = icon;
            weapon.Damage = style.Damage;
            weapon.WeaponDamageType = DamageType::MeleeHit;
            weapon.AttackDelay = style.Delay;
            // Half a metre beyond the tip: 0.64 + 0.5 = 1.14 for the Night Stick. The trigger's
            // cap reaches only 0.15 past the tip, so the two distances differ.
            weapon.AttackDistance = style.Striking.y + 0.5f;
            weapon.SoundAttack = SoundNamed(style.Swing);
            weapon.SoundHit = SoundNamed(style.Hit);
            MeleeDamageTrigger& trigger = AddTrigger(root, style.Striking);
            // All blows share the one trigger, and each brings its own duration from
            // StrikeSeconds, which is asked by the blow's number. A Knife stance yields three
            // entries, a BattleAxe stance two.
            for (const MeleeAttackState blow : BlowsOf(style.Stance))
                weapon.MeleeAnimations.push_back({blow, trigger, StrikeSeconds(static_cast<int>(blow))});
            AddWeaponCombos(root);
        });
}

// Makes the templates available by name even if the shop's catalogue is never filled.
const Registration kDefined([] {
    for (const MeleeStyle& style : kMeleeWeapons) Define(style);
});

}  // namespace

void AddMeleeItems(Object& catalogue) {
    constexpr const char* kHeading = "Melee";
    Object& category = AddShopCategory(catalogue, kHeading, kHeadingId, ItemsTypes::Weapon);
    for (const MeleeStyle& style : kMeleeWeapons) {
        GameItemWeapon& item = category.AddChild(style.Name).Add<GameItemWeapon>();
        item.ID = style.ItemId;
        item.Type = ItemsTypes::Weapon;
        // Assigned before the icon below is read, since the icon comes from the Weapon component
        // that Define put on this template.
        item.Weapon = Define(style);
        item.ShopVariables.Name = style.Name;
        item.ShopVariables.price = style.Price;
        item.ShopVariables.playerLvl = style.Level;
        item.ShopVariables.Description = style.Description;
        item.ShopVariables.ItemIcon = item.Weapon.Get<Weapon>()->image;
    }
}

}  // namespace Content
