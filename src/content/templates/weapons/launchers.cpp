/*
 * Turns a table of launchers into weapon templates and shop items. Define builds one template from
 * a row: the model, a muzzle point and a RangeWeaponProjectile, which gets its shell from
 * ProjectileTemplate. The registration defines every row, and AddLauncherItems calls Define for
 * each row again, to tie the shop's item to its template. The template's body keeps a reference to
 * its row, so a row must outlive the template, as the constant table does.
 */
#include "content/templates/weapons/launchers.h"

#include "content/art/kit/models.h"
#include "content/art/sound/sounds.h"
#include "content/art/weapons/launcher_models.h"
#include "content/art/weapons/weapon_models.h"
#include "content/tables/shop/shop_category.h"
#include "content/templates/effects/combo_effects.h"
#include "content/templates/weapons/projectiles.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/economy/items/weapon_items.h"

namespace Content {
namespace {

// The weapon component takes the combat figures of a row and the shop item takes the ID, price,
// level and description; Name goes to both.
struct LauncherStyle {
    int ItemId;  ///< Saved games refer to it.
    WeaponNameList Identity;
    const char* Name;
    int Price;
    RangedWeaponType Handling;
    AmmoTypes Ammo;
    // A function, not a finished shape, so that the table can be a compile-time constant and the
    // shape is built only when Define runs.
    Shape (*Model)();
    // Position of the muzzle child in the weapon's own space, so it has to follow any change to
    // the model.
    Vec3 Muzzle;
    ProjectileKind Shell;
    const char* Report;
    float Damage;  ///< Of a direct hit, before the blast.
    float Range;   ///< Metres of aim.
    float Delay;   ///< Seconds between shots.
    int Capacity;
    float Reload;   ///< Seconds.
    float Scatter;  ///< Degrees.
    float Kick;     ///< Degrees.
    float Speed;    ///< Metres a second at launch.
    // Only the Pelican has any: its FireShell falls under gravity, while both rocket shells are
    // set not to fall and have 0 here.
    float Lift;     ///< Share of the launch speed added upwards, so that a falling shell carries.
    int Level;      ///< The player's level from which the shop sells it.
    const char* Description;
};

constexpr int kHeadingId = 973;

// clang-format off
constexpr LauncherStyle kLaunchers[] = {
    {.ItemId = 118, .Identity = WeaponNameList::Launcher, .Name = "Pelican", .Price = 9000,
     .Handling = RangedWeaponType::Launcher, .Ammo = AmmoTypes::Grenade, .Model = GrenadeLauncherShape,
     .Muzzle = {0, 0.08f, 0.58f}, .Shell = ProjectileKind::FireShell, .Report = "GrenadeLauncher", .Damage = 30,
     .Range = 120, .Delay = 0.8f, .Capacity = 6, .Reload = 2.4f, .Scatter = 0.6f, .Kick = 3, .Speed = 28,
     .Lift = 0.12f, .Level = 11, .Description = "Lobs fire grenades that leave the ground burning."},
    {.ItemId = 123, .Identity = WeaponNameList::RPG, .Name = "Riptide", .Price = 12000,
     .Handling = RangedWeaponType::RocketLauncher, .Ammo = AmmoTypes::Rocket, .Model = RocketLauncherShape,
     .Muzzle = {0, 0.13f, 0.72f}, .Shell = ProjectileKind::Rocket, .Report = "Launcher", .Damage = 60,
     .Range = 200, .Delay = 1.2f, .Capacity = 1, .Reload = 2, .Scatter = 0.3f, .Kick = 5, .Speed = 45, .Lift = 0,
     .Level = 13, .Description = "One rocket at a time, and the street clears."},
    {.ItemId = 122, .Identity = WeaponNameList::FLASH, .Name = "Osprey", .Price = 18000,
     .Handling = RangedWeaponType::RocketLauncher, .Ammo = AmmoTypes::HomingRocket, .Model = HomingLauncherShape,
     .Muzzle = {0.04f, 0.14f, 0.7f}, .Shell = ProjectileKind::HomingRocket, .Report = "HomingLauncher", .Damage = 50,
     .Range = 200, .Delay = 1, .Capacity = 2, .Reload = 2.6f, .Scatter = 0, .Kick = 4, .Speed = 38, .Lift = 0,
     .Level = 15, .Description = "Two fast, flat-flying rockets to a load."},
};
// clang-format on

Template Define(const LauncherStyle& style) {
    const Shape model = style.Model();
    // Mesh and icon are captured ready-made, so the body doesn't build them anew when it runs. The
    // row is captured by reference: pass an element of the static table, not a temporary.
    return Template::Define(style.Name,
                            [&style, mesh = ToMesh(model), icon = WeaponIcon(style.Name, model)](Object& root) {
                                AddModel(root, mesh, GlossyMaterial());
                                // Named by RangedWeapon's own constant, so that this child and the
                                // code that uses the constant agree.
                                root.AddChild(RangedWeapon::MuzzleName, style.Muzzle);
                                auto& launcher = root.Add<RangeWeaponProjectile>();
                                launcher.Name = style.Name;
                                launcher.WeaponNameInList = style.Identity;
                                launcher.Type = WeaponTypes::Heavy;
                                launcher.RangedWeaponType = style.Handling;
                                launcher.AmmoType = style.Ammo;
                                launcher.image = icon;
                                launcher.SoundAttack = SoundNamed(style.Report);
                                launcher.SoundHit = SoundNamed("Explosion");
                                launcher.RechargeSound = SoundNamed("TubeReload");
                                // The shell's template has damage and blast figures of its own, so
                                // a change of balance concerns both tables: the Riptide's 60 here
                                // stands beside 60 in the Rocket row.
                                launcher.Damage = style.Damage;
                                launcher.WeaponDamageType = DamageType::Explosion;
                                launcher.AttackDistance = style.Range;
                                launcher.AttackDelay = style.Delay;
                                launcher.AmmoCartridgeCapacity = style.Capacity;
                                launcher.RechargeDelay = style.Reload;
                                launcher.ScatterAngle = style.Scatter;
                                launcher.FireKickPower = style.Kick;
                                launcher.Projectile = ProjectileTemplate(style.Shell);
                                launcher.ProjectileSpeedRate = style.Speed;
                                launcher.CurveRate = style.Lift;
                            });
}

// Defines the templates independently of the shop, so that a launcher doesn't depend on
// AddLauncherItems having run.
const Registration kDefined([] {
    for (const LauncherStyle& style : kLaunchers) Define(style);
});

}  // namespace

void AddLauncherItems(Object& catalogue) {
    // Short on its button, where ten categories share the top row with the purse.
    Object& launchers = AddShopCategory(catalogue, "Launchers", kHeadingId, ItemsTypes::Weapon, {.Name = "Heavy"});
    for (const LauncherStyle& style : kLaunchers) {
        auto& item = launchers.AddChild(style.Name).Add<GameItemWeapon>();
        item.ID = style.ItemId;
        item.Type = ItemsTypes::Weapon;
        item.ShopVariables.Name = style.Name;
        item.ShopVariables.price = style.Price;
        // Has to come before the icon, which the next line reads from this template's Weapon
        // component; that in turn relies on Define having added one.
        item.Weapon = Define(style);
        item.ShopVariables.ItemIcon = item.Weapon.Get<Weapon>()->image;
        item.ShopVariables.Description = style.Description;
        item.ShopVariables.playerLvl = style.Level;
    }
}

}  // namespace Content
