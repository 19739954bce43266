/*
 * Defines a flash for each kind of shot and the tracer round. A flash is a GunSFX with two bursts
 * that differ in size and speed but share the glow of its kind; neither plays on enable, which
 * leaves the start to others.
 */
#include "content/templates/effects/muzzle_flashes.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "content/templates/effects/effect_kit.h"
#include "game/combat/gun_sfx.h"
#include "game/combat/projectiles/dummy_bullet_move.h"

namespace Content {
namespace {

struct FlashStyle {
    const char* Name;
    Color Glow;
};

// Indexed by ShotKind, so the order must match that enum.
constexpr FlashStyle kFlashes[] = {
    {"GunFlash", Palette::Orange},
    {"LaserFlash", Palette::Red},
    {"AlternativeLaserFlash", Palette::Sky},
};

void AddBurst(Object& root, std::string name, Color glow, ParticleSystem::Style style) {
    style.PlaysOnEnable = false;
    // As long as the longest life, so 0.16 s for the sparks and 0.1 s for the flare.
    style.Duration = style.Lifetime.Max;
    // Each particle cools from white to the glow and then fades out, which needs the flare's alpha
    // blending.
    style.Colors = {Palette::White, Palette::LampLight, glow, glow.WithAlpha(0)};
    root.AddChild(std::move(name)).Add<ParticleSystem>(std::move(style), FlareMaterial());
}

const Registration kDefined([] {
    for (const ShotKind kind : {ShotKind::Gun, ShotKind::Laser, ShotKind::AlternativeLaser}) MuzzleFlash(kind);
    BulletTracer();
});

// The profile is turned about the y axis, so a quarter turn lays the nose on the forward axis.
MeshPtr RoundMesh() {
    // A glowing slug, nose forward, long enough to read as a streak.
    static const MeshPtr mesh = ToMesh(
        Lathe({{0.012f, 0}, {0.012f, 0.05f}, {0.007f, 0.08f}, {0, 0.09f}}, Palette::LampLight, 8).Turn(90, 0, 0));
    return mesh;
}

}  // namespace

Template MuzzleFlash(ShotKind kind) {
    const FlashStyle style = kFlashes[static_cast<int>(kind)];
    return Template::Define(style.Name, [glow = style.Glow](Object& root) {
        root.Add<GunSFX>();
        AddBurst(root, "Flare", glow,
                 {.Burst = 7,
                  .Spread = 14,
                  .Speed = {1, 9},
                  .Lifetime = {0.06f, 0.1f},
                  .Size = {0.14f, 0.3f},
                  .Stretch = 0.04f});
        AddBurst(
            root, "Sparks", glow,
            {.Burst = 10, .Spread = 28, .Speed = {6, 12}, .Lifetime = {0.08f, 0.16f}, .Size = 0.06f, .Stretch = 0.02f});
    });
}

Template BulletTracer() {
    return Template::Define("BulletTracer", [](Object& root) {
        AddModel(root, RoundMesh(), LuminousMaterial());
        root.Add<DummyBulletMove>();
    });
}

}  // namespace Content
