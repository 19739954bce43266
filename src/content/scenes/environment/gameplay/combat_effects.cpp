/*
 * Builds one object that holds the effects of combat: muzzle flashes with their light, shot
 * traces, blood, sparks and the explosion. Each kind gets a child of its own with the component
 * that runs it and the looks it needs. AddCombatEffects fills them in turn and, once all the
 * particle systems exist, stops them from playing by themselves.
 */
#include "content/art/palette.h"
#include "content/scenes/environment/areas.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/effects/effect_kit.h"
#include "content/templates/effects/muzzle_flashes.h"
#include "engine/render/lighting.h"
#include "game/combat/effects/hit_effects.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/gun_sfx.h"

namespace Content::Environment {
namespace {

void AddWeaponManager(Object& root) {
    WeaponManager& manager = root.Add<WeaponManager>();
    Light& light = root.AddChild("Flash Light").Add<Light>(Light::Kind::Point);
    light.Tint = Palette::LampLight;
    light.Range = 6;
    manager.FlashLight = light;
    // Builds the flash under a child that bears the template's own name. Each look must carry a
    // GunSFX, which is what the manager holds for that kind of shot.
    const auto flash = [&](ShotKind kind) {
        const Template look = MuzzleFlash(kind);
        return look.BuildInto(root.AddChild(look.Name())).Get<GunSFX>();
    };
    manager.GunShotSfx = flash(ShotKind::Gun);
    manager.LaserShotSfx = flash(ShotKind::Laser);
    manager.AlternativeLaserShotSfx = flash(ShotKind::AlternativeLaser);
}

void AddTrace(Object& root) {
    root.Add<TraceSFX>();
    // A burst is a single fast particle: at speed 120 for 0.3 seconds it covers a distance of 36,
    // so a change to either number changes the reach of the trace.
    root.Add<ParticleSystem>(ParticleStyle{.Duration = 0,
                                           .Burst = 1,
                                           .Speed = 120,
                                           .Lifetime = 0.3f,
                                           .Size = 0.12f,
                                           .Stretch = 0.025f,
                                           .Colors = {Palette::LampLight, Palette::Amber}},
                             FlareMaterial());
}

void AddBlood(Object& root) {
    root.Add<BloodHitEffect>();
    // The drops shrink to a fifth of their size as they age, so the largest, at 0.18, ends at
    // about 0.036.
    AddFountain(root, "Drops",
                {.Duration = 0,
                 .Burst = 10,
                 .Spread = 110,
                 .Speed = {1.5f, 4},
                 .Lifetime = {0.25f, 0.45f},
                 .Size = {0.07f, 0.18f},
                 .Gravity = 1,
                 .SizeOverLife = Curve({{0, 1}, {1, 0.2f}}),
                 .Colors = {Palette::Coral, Palette::Red, Palette::Red},
                 .Shape = Puff()},
                Unlit(Blend::Opaque));
}

void AddSparks(Object& root) {
    SparksHitEffect& effect = root.Add<SparksHitEffect>();
    // The style below names no burst; the number of sparks is kept on the effect instead, beside
    // the list of systems it uses.
    effect.countEmit = 12;
    effect.m_Particles = {AddFountain(root, "Sparks",
                                      {.Spread = 130,
                                       .Speed = {3, 8},
                                       .Lifetime = {0.15f, 0.35f},
                                       .Size = 0.1f,
                                       .Gravity = 1,
                                       .Stretch = 0.04f,
                                       .Colors = {Palette::White, Palette::Yellow, Palette::Orange}},
                                      FlareMaterial())};
}

}  // namespace

void AddCombatEffects(Scene& scene) {
    Object& root = scene.Add("Combat Effects");
    AddWeaponManager(root.AddChild("WeaponManager"));
    AddTrace(root.AddChild("Trace"));
    AddBlood(root.AddChild("Blood"));
    AddSparks(root.AddChild("Sparks"));
    // Host gives back the very object that ExplosionSFX was added to, so the fireball is built
    // beside that component. The loop after this must stay last: it reaches only the particle
    // systems that exist by then, inactive ones included.
    AddFireball(root.AddChild("Explosion").Add<ExplosionSFX>().Host());
    for (const auto& system : root.GetAllInChildren<ParticleSystem>(Inactive::Include))
        system->Settings.PlaysOnEnable = false;
}

}  // namespace Content::Environment
