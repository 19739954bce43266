/*
 * Turns a table of guns into weapon templates and, with a second table of ammunition, into items
 * for the shop. Define makes a gun's template once, keyed by its name, and AddGun chooses the
 * component that suits its mechanism. AddGunItems calls Define again to link each shop item to its
 * template, and reads the item's icon back from the weapon there. The fire eyes are built apart
 * from the tables and get no item here. Builders keep references to table rows, which is sound
 * because the tables are constants that last as long as the program.
 */
#include "content/templates/weapons/guns.h"

#include "content/art/kit/models.h"
#include "content/art/sound/sounds.h"
#include "content/art/weapons/ammo_models.h"
#include "content/art/weapons/weapon_models.h"
#include "content/tables/shop/shop_category.h"
#include "content/templates/effects/combo_effects.h"
#include "content/templates/effects/muzzle_flashes.h"
#include "content/templates/effects/power_effects.h"
#include "game/combat/powers/fire_eyes.h"
#include "game/combat/powers/laser_tracer.h"
#include "game/combat/weapons/special_guns.h"
#include "game/economy/items/weapon_items.h"

namespace Content {
namespace {

/// Which kind of gun the template builds.
enum class Mechanism {
    // A plain RangedWeapon with a bullet tracer; rows that name no mechanism get this one.
    Bullets,
    Energy,   ///< Fires on stamina and draws a beam.
    Minigun,  ///< Spins its barrels up first.
};

struct GunStyle {
    int ItemId;  ///< Saved games refer to it.
    WeaponNameList Identity;
    // Serves as the template's key, the weapon's name and the shop's label at once. It must be
    // unique among templates, or Define would return the other template in place of this gun.
    const char* Name;
    int Price;
    WeaponTypes Type;
    RangedWeaponType Handling;
    AmmoTypes Ammo;
    // A function rather than a finished shape, so that the table can be constexpr and the geometry
    // is made only when Define runs.
    Shape (*Model)();
    // Position of the muzzle child relative to the gun's root. It has to follow the model: a
    // longer barrel needs a larger z.
    Vec3 Muzzle;
    const char* Report;
    float Damage;  ///< A ray; a shotgun casts several.
    float Range;   ///< Metres.
    // Together with the capacity it sets how long a magazine lasts: 30 rounds at 0.12 seconds are
    // gone in about 3.6 seconds of steady fire.
    float Delay;   ///< Seconds between shots.
    int Capacity;
    float Reload;   ///< Seconds.
    float Scatter;  ///< Degrees.
    float Kick;     ///< Degrees.
    Mechanism Kind = Mechanism::Bullets;
    // Read only when Kind is Energy; other rows leave it at 0.
    float Stamina = 0;  ///< A shot of an energy gun.
    ShotSFXType Flash = ShotSFXType::Gun;
    const char* Reloading = "Reload";
    const char* Impact = "BulletHit";
    int Level = 1;  ///< The player's level from which the shop sells it.
    const char* Description = "";
};

// clang-format off
constexpr GunStyle kGuns[] = {
    {.ItemId = 108, .Identity = WeaponNameList::Glock, .Name = "Dockhand", .Price = 500, .Type = WeaponTypes::Pistol,
     .Handling = RangedWeaponType::Pistol, .Ammo = AmmoTypes::mm9, .Model = PistolShape, .Muzzle = {0, 0.08f, 0.23f},
     .Report = "Pistol", .Damage = 25, .Range = 80, .Delay = 0.35f, .Capacity = 12, .Reload = 1, .Scatter = 1.2f,
     .Kick = 0.9f,
     .Level = 1, .Description = "A light, steady pistol for every day."},
    {.ItemId = 109, .Identity = WeaponNameList::Magnum, .Name = "Tidecaller", .Price = 1500, .Type = WeaponTypes::Pistol,
     .Handling = RangedWeaponType::Revolver, .Ammo = AmmoTypes::Magnum357, .Model = RevolverShape,
     .Muzzle = {0, 0.086f, 0.3f}, .Report = "Revolver", .Damage = 60, .Range = 90, .Delay = 0.75f, .Capacity = 6,
     .Reload = 1.8f, .Scatter = 0.8f, .Kick = 2.4f,
     .Level = 3, .Description = "Six heavy rounds that knock the wind out of anyone."},
    {.ItemId = 110, .Identity = WeaponNameList::DesertEagle, .Name = "Gullwing", .Price = 2500,
     .Type = WeaponTypes::Pistol, .Handling = RangedWeaponType::Pistol, .Ammo = AmmoTypes::Magnum357,
     .Model = HandCannonShape, .Muzzle = {0, 0.09f, 0.24f}, .Report = "Revolver", .Damage = 45, .Range = 90,
     .Delay = 0.5f, .Capacity = 7, .Reload = 1.4f, .Scatter = 1, .Kick = 1.8f,
     .Level = 4, .Description = "A hand cannon: slow, loud and hard-hitting."},
    {.ItemId = 111, .Identity = WeaponNameList::Ak74, .Name = "Saltmarsh", .Price = 3200, .Type = WeaponTypes::Rifle,
     .Handling = RangedWeaponType::AssaultRifle, .Ammo = AmmoTypes::mm762, .Model = AssaultRifleShape,
     .Muzzle = {0, 0.075f, 0.69f}, .Report = "Rifle", .Damage = 24, .Range = 140, .Delay = 0.12f, .Capacity = 30,
     .Reload = 1.7f, .Scatter = 2.6f, .Kick = 0.5f,
     .Level = 5, .Description = "A rugged rifle that fires as long as you hold on."},
    {.ItemId = 112, .Identity = WeaponNameList::M4A1, .Name = "Breakwater", .Price = 4000, .Type = WeaponTypes::Rifle,
     .Handling = RangedWeaponType::AssaultRifle, .Ammo = AmmoTypes::NATO556mm, .Model = RifleShape,
     .Muzzle = {0, 0.08f, 0.61f}, .Report = "Rifle", .Damage = 20, .Range = 150, .Delay = 0.11f, .Capacity = 30,
     .Reload = 1.6f, .Scatter = 2, .Kick = 0.4f,
     .Level = 6, .Description = "A precise rifle with little climb."},
    {.ItemId = 113, .Identity = WeaponNameList::PKM, .Name = "Anchorline", .Price = 7000, .Type = WeaponTypes::Rifle,
     .Handling = RangedWeaponType::AssaultRifle, .Ammo = AmmoTypes::mm762, .Model = MachineGunShape,
     .Muzzle = {0, 0.085f, 0.87f}, .Report = "Rifle", .Damage = 22, .Range = 160, .Delay = 0.085f, .Capacity = 100,
     .Reload = 3.2f, .Scatter = 3.2f, .Kick = 0.45f,
     .Level = 9, .Description = "A belt of a hundred rounds on a bipod."},
    {.ItemId = 114, .Identity = WeaponNameList::Shotgun, .Name = "Driftwood", .Price = 2000,
     .Type = WeaponTypes::Shotgun, .Handling = RangedWeaponType::Shotgun, .Ammo = AmmoTypes::cal12,
     .Model = PumpShotgunShape, .Muzzle = {0, 0.098f, 0.75f}, .Report = "Shotgun", .Damage = 14, .Range = 40,
     .Delay = 0.9f, .Capacity = 6, .Reload = 2.2f, .Scatter = 5, .Kick = 2.6f, .Reloading = "ShellReload",
     .Level = 3, .Description = "A pump shotgun: eight pellets a shell."},
    {.ItemId = 115, .Identity = WeaponNameList::ShortShotgun, .Name = "Cockle", .Price = 1400,
     .Type = WeaponTypes::Shotgun, .Handling = RangedWeaponType::Shotgun, .Ammo = AmmoTypes::cal12,
     .Model = DoubleBarrelShape, .Muzzle = {0, 0.09f, 0.41f}, .Report = "Shotgun", .Damage = 17, .Range = 25,
     .Delay = 0.45f, .Capacity = 2, .Reload = 1.5f, .Scatter = 7.5f, .Kick = 3.2f, .Reloading = "ShellReload",
     .Level = 2, .Description = "Two short barrels for very close work."},
    {.ItemId = 116, .Identity = WeaponNameList::SPAS, .Name = "Squall", .Price = 5000, .Type = WeaponTypes::Shotgun,
     .Handling = RangedWeaponType::Shotgun, .Ammo = AmmoTypes::cal12, .Model = CombatShotgunShape,
     .Muzzle = {0, 0.1f, 0.65f}, .Report = "Shotgun", .Damage = 13, .Range = 45, .Delay = 0.4f, .Capacity = 8,
     .Reload = 2.6f, .Scatter = 4.5f, .Kick = 2, .Reloading = "ShellReload",
     .Level = 7, .Description = "A combat shotgun that cycles fast."},
    {.ItemId = 117, .Identity = WeaponNameList::Uzi, .Name = "Sprat", .Price = 1200, .Type = WeaponTypes::SMG,
     .Handling = RangedWeaponType::Pistol, .Ammo = AmmoTypes::mm9, .Model = SubmachineGunShape,
     .Muzzle = {0, 0.08f, 0.28f}, .Report = "SubmachineGun", .Damage = 12, .Range = 60, .Delay = 0.09f,
     .Capacity = 32, .Reload = 1.3f, .Scatter = 3.5f, .Kick = 0.35f,
     .Level = 2, .Description = "A small machine pistol with a fierce rate of fire."},
    {.ItemId = 119, .Identity = WeaponNameList::Blaster, .Name = "Spark", .Price = 6000, .Type = WeaponTypes::Pistol,
     .Handling = RangedWeaponType::Pistol, .Ammo = AmmoTypes::Battery, .Model = BlasterShape,
     .Muzzle = {0, 0.08f, 0.22f}, .Report = "EnergyGun", .Damage = 35, .Range = 70, .Delay = 0.3f, .Capacity = 1,
     .Reload = 1, .Scatter = 0.5f, .Kick = 0.8f, .Kind = Mechanism::Energy, .Stamina = 5, .Flash = ShotSFXType::Laser,
     .Impact = "EnergyHit",
     .Level = 8, .Description = "Fires bolts of your own stamina. Never needs a reload."},
    {.ItemId = 120, .Identity = WeaponNameList::Lasergun, .Name = "Glare", .Price = 9000, .Type = WeaponTypes::Rifle,
     .Handling = RangedWeaponType::Lasergun, .Ammo = AmmoTypes::Battery, .Model = LaserRifleShape,
     .Muzzle = {0, 0.085f, 0.54f}, .Report = "EnergyGun", .Damage = 45, .Range = 120, .Delay = 0.25f, .Capacity = 1,
     .Reload = 1, .Scatter = 0.3f, .Kick = 0.6f, .Kind = Mechanism::Energy, .Stamina = 8, .Flash = ShotSFXType::Laser,
     .Impact = "EnergyHit",
     .Level = 10, .Description = "A laser rifle that runs on stamina."},
    {.ItemId = 121, .Identity = WeaponNameList::Railgun, .Name = "Tempest", .Price = 15000, .Type = WeaponTypes::Heavy,
     .Handling = RangedWeaponType::Lasergun, .Ammo = AmmoTypes::HVBattery, .Model = RailgunShape,
     .Muzzle = {0, 0.08f, 0.75f}, .Report = "Railgun", .Damage = 160, .Range = 200, .Delay = 1.2f, .Capacity = 1,
     .Reload = 1, .Scatter = 0, .Kick = 3, .Kind = Mechanism::Energy, .Stamina = 25,
     .Flash = ShotSFXType::AlternativeLaser, .Impact = "EnergyHit",
     .Level = 12, .Description = "A rail of light: one slow shot that hits like a truck."},
    {.ItemId = 124, .Identity = WeaponNameList::Minigun, .Name = "Gale", .Price = 20000, .Type = WeaponTypes::Heavy,
     .Handling = RangedWeaponType::Minigun, .Ammo = AmmoTypes::mm762, .Model = MinigunShape,
     .Muzzle = kMinigunBarrelAt + Vec3{0, 0, 0.62f}, .Report = "Minigun", .Damage = 16, .Range = 120, .Delay = 0.05f,
     .Capacity = 200, .Reload = 4, .Scatter = 4, .Kick = 0.3f, .Kind = Mechanism::Minigun,
     .Level = 14, .Description = "Six spinning barrels. Give it a moment to wind up."},
};
// clang-format on

struct AmmoStyle {
    // Shares the field names ItemId, Name and Price with GunStyle, because AddItem reads them from
    // either type. The ids here run from 200 to 209, clear of the guns' 108 to 124 and of the
    // headings' 970 and 971.
    int ItemId;
    AmmoTypes Type;
    const char* Name;
    int Stack;  ///< Bullets a purchase.
    // For the whole stack, not for a round: 150 heavy rounds at 260 come to about 1.73 each.
    int Price;
};

constexpr int kGunsHeadingId = 970, kAmmunitionHeadingId = 971;

// Each ammunition type that a row of kGuns names has a row here. A gun with a new type needs one
// too, or this catalogue offers nothing to load it with.
constexpr AmmoStyle kAmmunition[] = {
    {200, AmmoTypes::mm9, "Pistol rounds", 60, 60},
    {201, AmmoTypes::Magnum357, "Revolver rounds", 30, 90},
    {202, AmmoTypes::NATO556mm, "Rifle rounds", 120, 180},
    {203, AmmoTypes::mm762, "Heavy rounds", 150, 260},
    {204, AmmoTypes::cal12, "Shells", 24, 120},
    {205, AmmoTypes::Rocket, "Rockets", 5, 500},
    {206, AmmoTypes::HomingRocket, "Homing rockets", 4, 800},
    {207, AmmoTypes::Grenade, "Grenades", 8, 400},
    {208, AmmoTypes::Battery, "Batteries", 60, 300},
    {209, AmmoTypes::HVBattery, "Heavy batteries", 20, 450},
};

// Adds the weapon component and whatever its mechanism needs, and returns it as the common base
// for Define to fill in. Energy guns and the minigun return from inside the switch, so only plain
// guns reach the end, where the bullet tracer is set.
RangedWeapon& AddGun(Object& root, const GunStyle& style) {
    switch (style.Kind) {
        case Mechanism::Bullets: break;
        case Mechanism::Energy: {
            auto& gun = root.Add<EnergyAmmoRangedWeapon>();
            gun.EnergyPerShot = style.Stamina;
            root.Add<LaserTracer>().LaserPrefab = GunBeam();
            return gun;
        }
        case Mechanism::Minigun: {
            // One mesh for all miniguns. It can be static because the barrels' shape does not
            // depend on the style.
            static const MeshPtr barrels = ToMesh(MinigunBarrelShape());
            auto& gun = root.Add<MinigunRangedWeapon>();
            // The barrels are a child of their own so that they can turn while the body stays
            // still. The minigun's muzzle is measured from the same kMinigunBarrelAt but hangs
            // from the root, so it keeps in line with the barrels without circling with them.
            Object& barrel = root.AddChild("Barrel", kMinigunBarrelAt);
            AddModel(barrel, barrels, GlossyMaterial());
            gun.RotatedObject = barrel;
            // The barrels' axis is their forward one, which is the up axis of this mark.
            gun.RotationAxisY = barrel.AddChild("Spin Axis", kZero, FromToRotation(kUp, kForward));
            gun.RotateToShooting = 24;
            gun.CrankingCounter = 30;
            gun.BigGun = true;
            return gun;
        }
    }
    auto& gun = root.Add<RangedWeapon>();
    gun.Tracer = BulletTracer();
    return gun;
}

// Returns the known template if there is one, so the registration and the shop can both call this
// in either order. Otherwise the mesh and the icon are made here, once, and captured by the
// builder, so that the guns built from the template share them.
Template Define(const GunStyle& style) {
    if (const Template known = Template::Find(style.Name)) return known;
    const Shape model = style.Model();
    // The minigun's body is modelled without the barrels, which AddGun adds as a turning child;
    // the full shape would leave a second, motionless set in place. The icon is still drawn from
    // the full model.
    const Shape body = style.Kind == Mechanism::Minigun ? MinigunBodyShape() : model;
    return Template::Define(style.Name,
                            [&style, mesh = ToMesh(body), icon = WeaponIcon(style.Name, model)](Object& root) {
                                AddModel(root, mesh, GlossyMaterial());
                                // The weapon's Muzzle field is not assigned in this builder. The
                                // child goes by the agreed name instead, and is in place before
                                // AddGun adds the component.
                                root.AddChild(RangedWeapon::MuzzleName, style.Muzzle);
                                RangedWeapon& gun = AddGun(root, style);
                                gun.Name = style.Name;
                                gun.WeaponNameInList = style.Identity;
                                gun.Type = style.Type;
                                gun.RangedWeaponType = style.Handling;
                                gun.AmmoType = style.Ammo;
                                gun.image = icon;
                                gun.ShotSfx = style.Flash;
                                gun.SoundAttack = SoundNamed(style.Report);
                                gun.SoundHit = SoundNamed(style.Impact);
                                gun.RechargeSound = SoundNamed(style.Reloading);
                                gun.Damage = style.Damage;
                                gun.AttackDistance = style.Range;
                                gun.AttackDelay = style.Delay;
                                gun.AmmoCartridgeCapacity = style.Capacity;
                                gun.RechargeDelay = style.Reload;
                                gun.ScatterAngle = style.Scatter;
                                gun.FireKickPower = style.Kick;
                                AddWeaponCombos(root);
                            });
}

// Adds an item under the given parent, which is a category heading for both callers, and fills in
// what guns and ammunition have in common. The style may be any type with ItemId, Name and Price.
// The caller sets the rest through the returned reference.
template <class Item>
Item& AddItem(Object& catalogue, ItemsTypes type, const auto& style) {
    // The word template is required: the type of AddChild's result depends on style, so the
    // compiler would otherwise read the angle bracket as a comparison.
    Item& item = catalogue.AddChild(style.Name).template Add<Item>();
    item.ID = style.ItemId;
    item.Type = type;
    item.ShopVariables.Name = style.Name;
    item.ShopVariables.price = style.Price;
    return item;
}

/// Two beams from the eyes: a gun with no model, whose muzzles are the wearer's eyes.
Template DefineFireEyes() {
    constexpr float kEyeSpacing = 0.064f;  ///< Metres between the pupils.
    // The lambda can use both constants without capturing them, because it needs only their
    // values. Binding a reference to one would call for a capture.
    constexpr float kStaminaPerShot = 6;
    // Unlike Define, this does not look for a known template first, so it is meant to run once,
    // from the registration below. The key has no space, whereas the weapon's own name does.
    return Template::Define("FireEyes", [](Object& root) {
        FireEyes& eyes = root.Add<FireEyes>();
        // Each muzzle sits half the spacing from the middle, 3.2 centimetres to its side.
        eyes.Muzzle = root.AddChild(RangedWeapon::MuzzleName, kRight * (kEyeSpacing / 2));
        eyes.SecondMuzzle = root.AddChild("Second Muzzle", kLeft * (kEyeSpacing / 2));
        eyes.Name = "Fire Eyes";
        eyes.Type = WeaponTypes::Heavy;
        eyes.RangedWeaponType = RangedWeaponType::FireEyes;
        eyes.ShotSfx = ShotSFXType::AlternativeLaser;
        eyes.SoundAttack = SoundNamed("EnergyGun");
        eyes.SoundHit = SoundNamed("EnergyHit");
        eyes.Damage = 40;
        eyes.AttackDistance = 90;
        eyes.AttackDelay = 0.4f;
        // At one shot every 0.4 seconds, steady fire costs 6 / 0.4 = 15 stamina a second.
        eyes.EnergyCost = kStaminaPerShot;
        root.Add<FireEyesTracer>().LaserPrefab = GunBeam();
    });
}

const Registration kDefined([] {
    for (const GunStyle& style : kGuns) Define(style);
    DefineFireEyes();
});

}  // namespace

void AddGunItems(Object& catalogue) {
    Object& guns = AddShopCategory(catalogue, "Guns", kGunsHeadingId, ItemsTypes::Weapon);
    for (const GunStyle& style : kGuns) {
        auto& item = AddItem<GameItemWeapon>(guns, ItemsTypes::Weapon, style);
        // Gives the template that the registration made, or makes it now if that has not run yet.
        item.Weapon = Define(style);
        // Taken from the template's weapon, where the builder put it, so the shop and the gun show
        // the same picture and it is not drawn twice.
        item.ShopVariables.ItemIcon = item.Weapon.Get<Weapon>()->image;
        item.ShopVariables.Description = style.Description;
        item.ShopVariables.playerLvl = style.Level;
    }
    Object& ammunition = AddShopCategory(catalogue, "Ammunition", kAmmunitionHeadingId, ItemsTypes::PatronContainer);
    // Short on its button, where ten categories share the top row with the purse.
    ammunition.Get<GameItem>()->ShopVariables.Name = "Ammo";
    for (const AmmoStyle& style : kAmmunition) {
        auto& item = AddItem<GameItemAmmo>(ammunition, ItemsTypes::PatronContainer, style);
        item.AmmoType = style.Type;
        // Ammunition has no weapon template to borrow a picture from, so its icon comes straight
        // from the type.
        item.ShopVariables.ItemIcon = AmmoIcon(style.Type);
        item.ShopVariables.PerStackAmount = style.Stack;
        item.ShopVariables.MaxAmount = 0;
        // Put on as it is given, so that the reserve in hand takes the new stack before its next save.
        item.ShopVariables.InstantEquip = true;
        // The wording is the same for all types, so the rockets' row reads "5 rounds a pack."
        item.ShopVariables.Description = fmt::format("{} rounds a pack.", style.Stack);
    }
}

}  // namespace Content
