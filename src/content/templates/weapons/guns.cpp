#include "content/templates/weapons/guns.h"

#include "content/art/kit/models.h"
#include "content/art/sound/sounds.h"
#include "content/art/weapons/weapon_models.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/economy/items/weapon_items.h"

namespace Content {
namespace {

struct GunStyle {
    int ItemId;  ///< Saved games refer to it.
    WeaponNameList Identity;
    const char* Name;
    int Price;
    WeaponTypes Type;
    RangedWeaponType Handling;
    AmmoTypes Ammo;
    Shape (*Model)();
    Vec3 Muzzle;
    const char* Report;
    float Damage;
    float Range;  ///< Metres.
    float Delay;  ///< Seconds between shots.
    int Capacity;
    float Reload;   ///< Seconds.
    float Scatter;  ///< Degrees.
    float Kick;     ///< Degrees.
};

// clang-format off
// TODO(combat): the other fifteen guns.
constexpr GunStyle kGuns[] = {
    {.ItemId = 108, .Identity = WeaponNameList::Glock, .Name = "Dockhand", .Price = 500, .Type = WeaponTypes::Pistol,
     .Handling = RangedWeaponType::Pistol, .Ammo = AmmoTypes::mm9, .Model = PistolShape, .Muzzle = {0, 0.08f, 0.23f},
     .Report = "Pistol", .Damage = 25, .Range = 80, .Delay = 0.35f, .Capacity = 12, .Reload = 1, .Scatter = 1.2f,
     .Kick = 0.9f},
    {.ItemId = 112, .Identity = WeaponNameList::M4A1, .Name = "Breakwater", .Price = 4000, .Type = WeaponTypes::Rifle,
     .Handling = RangedWeaponType::AssaultRifle, .Ammo = AmmoTypes::NATO556mm, .Model = RifleShape,
     .Muzzle = {0, 0.08f, 0.61f}, .Report = "Rifle", .Damage = 20, .Range = 150, .Delay = 0.11f, .Capacity = 30,
     .Reload = 1.6f, .Scatter = 2, .Kick = 0.4f},
};
// clang-format on

struct AmmoStyle {
    int ItemId;
    AmmoTypes Type;
    const char* Name;
    int Stack;
    int Price;
};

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

/// Only a mark that the gun leaves traces: the weapon manager draws them all alike.
Template BulletTracer() {
    return Template::Define("BulletTracer", [](Object&) {});
}

Template Define(const GunStyle& style) {
    if (const Template known = Template::Find(style.Name)) return known;
    const Shape model = style.Model();
    return Template::Define(style.Name,
                            [&style, mesh = ToMesh(model), icon = WeaponIcon(style.Name, model)](Object& root) {
                                AddModel(root, mesh, GlossyMaterial());
                                RangedWeapon& gun = root.Add<RangedWeapon>();
                                gun.Name = style.Name;
                                gun.WeaponNameInList = style.Identity;
                                gun.Type = style.Type;
                                gun.RangedWeaponType = style.Handling;
                                gun.AmmoType = style.Ammo;
                                gun.image = icon;
                                gun.Tracer = BulletTracer();
                                gun.Muzzle = root.AddChild("Muzzle", style.Muzzle);
                                gun.SoundAttack = SoundNamed(style.Report);
                                gun.SoundHit = SoundNamed("BulletHit");
                                gun.RechargeSound = SoundNamed("Reload");
                                gun.Damage = style.Damage;
                                gun.AttackDistance = style.Range;
                                gun.AttackDelay = style.Delay;
                                gun.AmmoCartridgeCapacity = style.Capacity;
                                gun.RechargeDelay = style.Reload;
                                gun.ScatterAngle = style.Scatter;
                                gun.FireKickPower = style.Kick;
                            });
}

template <class Item>
Item& AddItem(Object& catalogue, ItemsTypes type, const auto& style) {
    Item& item = catalogue.AddChild(style.Name).template Add<Item>();
    item.ID = style.ItemId;
    item.Type = type;
    item.ShopVariables.Name = style.Name;
    item.ShopVariables.price = style.Price;
    return item;
}

const Registration kDefined([] {
    for (const GunStyle& style : kGuns) Define(style);
});

}  // namespace

void AddGunItems(Object& catalogue) {
    for (const GunStyle& style : kGuns) {
        auto& item = AddItem<GameItemWeapon>(catalogue, ItemsTypes::Weapon, style);
        item.Weapon = Define(style);
        item.ShopVariables.ItemIcon = item.Weapon.Get<Weapon>()->image;
    }
    for (const AmmoStyle& style : kAmmunition) {
        auto& item = AddItem<GameItemAmmo>(catalogue, ItemsTypes::PatronContainer, style);
        item.AmmoType = style.Type;
        item.ShopVariables.PerStackAmount = style.Stack;
        item.ShopVariables.MaxAmount = 0;
    }
}

}  // namespace Content
