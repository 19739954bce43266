/*
 * Builds the guns that vehicles carry, one table row for each. VehicleGun finds the row by its
 * kind and returns the template already known under the row's name, or defines it with BuildGun as
 * the builder. BuildGun picks the component by whether the gun fires shells, then fills in the
 * settings common to both sorts. The registration callback asks for each row in turn through the
 * same function.
 */
#include "content/templates/vehicles/vehicle_guns.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/sound/sounds.h"
#include "content/templates/effects/muzzle_flashes.h"
#include "content/templates/weapons/projectiles.h"
#include "game/combat/projectiles/range_weapon_projectile.h"

namespace Content {
namespace {

struct VehicleGunStyle {
    VehicleGunKind Kind;
    const char* Name;
    const char* Report;
    bool FiresShells;
    float Damage;
    float Range;       ///< Metres.
    float Delay;       ///< Seconds between shots.
    int Capacity;      ///< Shots between reloads.
    float Reload;      ///< Seconds.
    float Scatter;     ///< Degrees.
    // Read only for guns that fire shells, so the minigun's row leaves it at 0.
    float ShellSpeed;  ///< Metres a second.
};

// clang-format off
constexpr VehicleGunStyle kGuns[] = {
    {VehicleGunKind::Minigun,   "Chin Minigun", "Minigun",  false, 14,  160, 0.07f, 120, 2.5f, 1.6f, 0},
    {VehicleGunKind::RocketPod, "Rocket Pod",   "Launcher", true,  60,  200, 0.4f,  8,   4,    0.6f, 70},
    {VehicleGunKind::Cannon,    "Tank Cannon",  "Cannon",   true,  120, 220, 0.5f,  1,   2.5f, 0.3f, 90},
};
// clang-format on

/// Six barrels about a spindle, with the drum behind.
Shape MinigunShape() {
    Shape gun = Cylinder(0.09f, 0.3f, Palette::Gunmetal, 10).Turn(90, 0, 0).Move({0, 0, -0.05f});
    for (int i = 0; i < 6; ++i) {
        // Barrels stand 60 degrees apart on a circle of 4.5 centimetres' radius: the second lies
        // at about (0.023, 0.039).
        const float angle = 60.0f * static_cast<float>(i) * kDegToRad;
        const Vec3 at{0.045f * std::cos(angle), 0.045f * std::sin(angle), 0};
        gun.Add(Rod(at, at + Vec3{0, 0, 0.65f}, 0.017f, 0.017f, Palette::Charcoal, 6));
    }
    gun.Add(Torus(0.06f, 0.015f, Palette::Steel, 10, 4).Turn(90, 0, 0).Move({0, 0, 0.55f}));
    gun.Add(BevelledBox({0.16f, 0.18f, 0.22f}, 0.03f, Palette::Gunmetal).Move({0, 0.05f, -0.28f}));
    return gun;
}

void BuildGun(Object& root, const VehicleGunStyle& style) {
    RangedWeapon& gun = style.FiresShells ? root.Add<RangeWeaponProjectile>() : root.Add<RangedWeapon>();
    // The cast recovers the component's own type, which the shared base reference hides. It
    // succeeds just when FiresShells is set.
    if (auto* launcher = dynamic_cast<RangeWeaponProjectile*>(&gun)) {
        launcher->Projectile = ProjectileTemplate(ProjectileKind::Rocket);
        launcher->ProjectileSpeedRate = style.ShellSpeed;
        gun.Muzzle = root.AddChild("Muzzle");
    } else {
        // Made on the first build that needs it and shared by later ones.
        static const MeshPtr model = ToMesh(MinigunShape());
        AddModel(root, model, GlossyMaterial());
        // Five centimetres beyond the barrels, which end at 0.65.
        gun.Muzzle = root.AddChild("Muzzle", {0, 0, 0.7f});
        gun.Tracer = BulletTracer();
    }
    gun.Name = style.Name;
    gun.Type = WeaponTypes::None;
    gun.IsFiniteAmmo = false;
    gun.SoundAttack = SoundNamed(style.Report);
    gun.SoundHit = SoundNamed("BulletHit");
    gun.Damage = style.Damage;
    gun.AttackDistance = style.Range;
    gun.AttackDelay = style.Delay;
    gun.AmmoCartridgeCapacity = style.Capacity;
    gun.RechargeDelay = style.Reload;
    gun.ScatterAngle = style.Scatter;
}

const Registration kDefined([] {
    for (const VehicleGunStyle& style : kGuns) VehicleGun(style.Kind);
});

}  // namespace

Template VehicleGun(VehicleGunKind kind) {
    // Each kind needs its row in kGuns, because the search result is dereferenced directly.
    const VehicleGunStyle& style = *std::ranges::find(kGuns, kind, &VehicleGunStyle::Kind);
    if (const Template known = Template::Find(style.Name)) return known;
    return Template::Define(style.Name, [&style](Object& root) { BuildGun(root, style); });
}

}  // namespace Content
