/*
 * Builds the templates of the shells that launchers fire, from a table indexed by ProjectileKind.
 * Define gives each shell a model, a rigid body, a collider and a hidden trail, then branches: a
 * homing shell gets its steering figures and is done, while the others get a ballistic component
 * and, where the row says so, smoke and a fire patch. Both branches pass through SetBlast for
 * their damage. The smoke is a template of its own, which a shell refers to rather than contains.
 */
#include "content/templates/weapons/projectiles.h"

#include "content/art/kit/models.h"
#include "content/art/palette.h"
#include "content/art/weapons/launcher_models.h"
#include "content/templates/effects/blasts.h"
#include "content/templates/effects/effect_kit.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/line_renderer.h"
#include "game/combat/projectiles/ballistic_projectile.h"
#include "game/combat/projectiles/homing_projectile.h"

namespace Content {
namespace {

// LeavesFire is ballistic flight as well; it differs in the component, an EffectAreaProjectile,
// which also gets a fire patch.
enum class Flight { Ballistic, Homing, LeavesFire };

struct ProjectileStyle {
    const char* Name;
    Flight Kind;
    Shape (*Model)();
    // The widths of the ribbon and the size and place of the exhaust are multiples of it, so
    // changing it alters the look of the trail too.
    float Radius;  ///< Metres, of its collider.
    float Mass;    ///< Kilograms.
    bool Falls;    ///< Gravity pulls it; a rocket's motor holds it up.
    float Damage;  ///< To what it strikes.
    float BlastDamage;
    float BlastRange;  ///< Metres.
    float BlastForce;
    Color Flame;
    // Also shortens the ribbon, from 0.9 to 0.35 seconds. Define attaches smoke only to shells
    // that aren't homing, so on a homing row it would change nothing but the ribbon.
    bool Smokes;  ///< Leaves a trail of smoke.
};

// clang-format off
constexpr ProjectileStyle kProjectiles[] = {
    {.Name = "Rocket", .Kind = Flight::Ballistic, .Model = RocketShape, .Radius = 0.12f, .Mass = 3, .Falls = false,
     .Damage = 60, .BlastDamage = 150, .BlastRange = 8, .BlastForce = 1000, .Flame = Palette::Orange, .Smokes = true},
    {.Name = "HomingRocket", .Kind = Flight::Homing, .Model = HomingRocketShape, .Radius = 0.11f, .Mass = 2.5f,
     .Falls = false, .Damage = 50, .BlastDamage = 130, .BlastRange = 7, .BlastForce = 900, .Flame = Palette::Sky,
     .Smokes = false},
    {.Name = "Grenade", .Kind = Flight::Ballistic, .Model = GrenadeShape, .Radius = 0.09f, .Mass = 0.4f, .Falls = true,
     .Damage = 30, .BlastDamage = 110, .BlastRange = 6, .BlastForce = 800, .Flame = Palette::Yellow, .Smokes = true},
    {.Name = "FireShell", .Kind = Flight::LeavesFire, .Model = FireShellShape, .Radius = 0.1f, .Mass = 0.5f,
     .Falls = true, .Damage = 20, .BlastDamage = 50, .BlastRange = 4, .BlastForce = 400, .Flame = Palette::Red,
     .Smokes = true},
};
// clang-format on

/// Shells are drawn larger than life, to read from the camera's distance.
constexpr float kOversize = 1.4f;
// At this speed the smokeless rocket's ribbon, which lasts 0.9 seconds, grows to about 25 metres.
constexpr float kHomingSpeed = 28;             ///< Metres a second.
constexpr Vec3 kHomingFirstPoint{0, 2.5f, 4};  ///< Up and ahead of the launcher, before it turns.
constexpr float kSmokeLife = 2.5f;             ///< Seconds that the smoke of a shell lingers.

/// A bright ribbon and a flame at the tail: the part that is hidden when it has burst.
Object& AddTrail(Object& root, const ProjectileStyle& style) {
    Object& trail = root.AddChild("Trail");
    auto& ribbon = trail.Add<TrailRenderer>(Unlit(Blend::Alpha), 0.16f);
    // Without smoke behind it, the ribbon alone has to show the way that it came.
    ribbon.Lifetime = style.Smokes ? 0.35f : 0.9f;
    ribbon.MinSpacing = 0.3f;
    ribbon.StartColor = Palette::White.WithAlpha(0.9f);
    // The same hue as the flame but fully transparent, so that the ribbon fades out instead of
    // ending in a hard edge.
    ribbon.EndColor = style.Flame.WithAlpha(0);
    ribbon.StartWidth = style.Radius * 1.8f;
    ribbon.EndWidth = style.Radius * 0.4f;
    // Set behind the shell and turned backwards, so that the flame streams away from the flight:
    // 0.12 * 2.5 = 0.3 metres back for the Rocket.
    Object& tail = trail.AddChild("Exhaust", {0, 0, -style.Radius * 2.5f}, LookRotation(kBack));
    tail.Add<ParticleSystem>(ParticleStyle{.Loops = true,
                                           .Rate = 90,
                                           .Volume = Vec3(0.05f),
                                           .Spread = 12,
                                           .Speed = {2, 4},
                                           .Lifetime = {0.06f, 0.14f},
                                           .Size = {style.Radius * 1.6f, style.Radius * 2.6f},
                                           .SizeOverLife = Curve({{0, 1}, {1, 0.3f}}),
                                           .Colors = {Palette::White, Palette::Yellow, style.Flame},
                                           .FollowsObject = true},
                             FlareMaterial());
    return trail;
}

// Takes the common base class, so that homing and ballistic shells are filled in alike; they share
// one blast effect and differ only in the numbers.
void SetBlast(Projectile& shell, const ProjectileStyle& style) {
    shell.ExplosionPrefab = Blast(BlastKind::Projectile);
    shell.ProjectileDamage = style.Damage;
    shell.ExplosionDamage = style.BlastDamage;
    shell.ExplosionRange = style.BlastRange;
    shell.ExplosionForce = style.BlastForce;
}

Template Define(const ProjectileStyle& style) {
    return Template::Define(style.Name, [&style, mesh = ToMesh(style.Model().Scale(kOversize))](Object& root) {
        // Out of the way of aiming rays, which would otherwise meet the last shot.
        root.SetLayer(Layer::IgnoreRaycast);
        AddModel(root, mesh, GlossyMaterial());
        Rigidbody& body = root.Add<Rigidbody>(style.Mass);
        body.SetUsesGravity(style.Falls);
        // Damps any spin that the shell picks up, so that it doesn't go on tumbling.
        body.SetAngularDrag(5);
        // Keeps the radius of the table: kOversize enlarges only the drawn mesh, not what the
        // shell collides with.
        SphereCollider& collider = root.Add<SphereCollider>(style.Radius);
        Object& trail = AddTrail(root, style);
        // Hidden from the start, flame and ribbon together; the component gets it as Trail below,
        // and it shows only once it is switched on.
        trail.SetActive(false);

        // This branch returns early, so the smoke and fire further down apply to ballistic shells
        // alone.
        if (style.Kind == Flight::Homing) {
            HomingProjectile& rocket = root.Add<HomingProjectile>();
            SetBlast(rocket, style);
            rocket.Trail = trail;
            rocket.Speed = kHomingSpeed;
            rocket.FirstPoint = kHomingFirstPoint;
            // Only once it is clear of whoever launched it.
            collider.SetEnabled(false);
            return;
        }
        // An EffectAreaProjectile is a BallisticProjectile, so both cases share the set-up that
        // follows; the cast at the end picks out the one that needs a fire patch.
        BallisticProjectile& shell = style.Kind == Flight::LeavesFire
                                         ? static_cast<BallisticProjectile&>(root.Add<EffectAreaProjectile>())
                                         : root.Add<BallisticProjectile>();
        SetBlast(shell, style);
        shell.Trail = trail;
        if (style.Smokes) {
            shell.DetachedTrail = ShellSmoke();
            // The same figure is the longest lifetime of a puff in ShellSmoke, so even the last
            // puff has time to fade. Change both through the constant.
            shell.DetachedTrailLifeTime = kSmokeLife;
        }
        if (auto* fire = dynamic_cast<EffectAreaProjectile*>(&shell)) fire->AreaEffectPrefab = FirePatch();
    });
}

const Registration kDefined([] {
    for (std::size_t i = 0; i < std::size(kProjectiles); ++i) ProjectileTemplate(static_cast<ProjectileKind>(i));
});

}  // namespace

// The enumerator is the row's index, with no check of the range: FireShell is 3 and picks the
// fourth row. A new kind needs its row at the same position.
Template ProjectileTemplate(ProjectileKind kind) { return Define(kProjectiles[static_cast<int>(kind)]); }

Template ShellSmoke() {
    return Template::Define("ShellSmoke", [](Object& root) {
        // Doesn't play by itself when enabled, so it has to be started. Negative gravity makes the
        // smoke rise, and its last colour has no opacity, so a puff is at its widest just as it
        // vanishes.
        root.Add<ParticleSystem>(
            ParticleStyle{.PlaysOnEnable = false,
                          .Loops = true,
                          .Rate = 60,
                          .Volume = Vec3(0.1f),
                          .Spread = 180,
                          .Speed = {0.1f, 0.5f},
                          .Lifetime = {1.2f, kSmokeLife},
                          .Size = {0.25f, 0.45f},
                          .Spin = {-40, 40},
                          .Gravity = -0.05f,
                          .Drag = 1,
                          .SizeOverLife = Curve({{0, 0.5f}, {0.3f, 1.4f}, {1, 2.2f}}),
                          .Colors = {Palette::White.WithAlpha(0.7f), Palette::Concrete.WithAlpha(0.45f),
                                     Palette::Stone.WithAlpha(0)},
                          .Shape = Puff()},
            Unlit(Blend::Alpha));
    });
}

}  // namespace Content
