/*
 * Builds the explosions of the game and a patch of burning ground out of particle layers. Blast
 * picks a row of kBlasts and defines a template whose Explosion carries the row's numbers and a
 * look, either the fireball or the ground slam. The fire patch instead pairs a DamageOverTimeArea
 * with flames that grow at the same rate. kDefined calls Blast for each row and FirePatch once, so
 * all of them get defined.
 */
#include "content/templates/effects/blasts.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "content/tables/layers.h"
#include "content/templates/effects/effect_kit.h"
#include "game/combat/areas/area_vfx.h"
#include "game/combat/areas/damage_over_time_area.h"
#include "game/combat/explosion.h"

namespace Content {
namespace {

constexpr LayerMask kTargets = Layers::kMovable | Layer::HeroRagdoll;

// Ends at size 0, so particles vanish even in an opaque material, where fading the colour would do
// nothing. One that lives 0.8 s is largest at 0.2 s.
Curve SwellAndShrink() { return Curve::Eased({{0, 0.3f}, {0.25f, 1}, {1, 0}}); }

/// An upright flame, brightest at its root.
MeshPtr Tongue() {
    static const MeshPtr tongue =
        ToMesh(Lathe({{0, -0.2f}, {0.22f, -0.05f}, {0.27f, 0.2f}, {0.13f, 0.65f}, {0, 1.25f}}, Colors::White, 6)
                   .PaintVertices([](const ShapeVertex& vertex) {
                       // Height sets the colour: white at y 0, 65 percent coral at the 0.65 ring.
                       return Lerp(Colors::White, Palette::Coral, vertex.Position.y);
                   }));
    return tongue;
}

void AddShockRing(Object& parent, float diameter, Color color) {
    // Radius 0.48 and tube 0.02 make the ring 1 across, so the particle's Size is the diameter in
    // metres. It is white so that one mesh takes any colour.
    static const MeshPtr ring = ToMesh(Torus(0.48f, 0.02f, Colors::White, 32, 4));
    // A single particle: in its 0.4 s it reaches 70 percent of the diameter after 0.16 s and the
    // whole at the end, by which time it is transparent.
    AddFountain(parent, "Shock Ring",
                {.Duration = 0.1f,
                 .Burst = 1,
                 .Speed = 0.6f,
                 .Lifetime = 0.4f,
                 .Size = diameter,
                 .SizeOverLife = Curve({{0, 0.1f}, {0.4f, 0.7f}, {1, 1}}),
                 .Colors = {Palette::White, color, color.WithAlpha(0)},
                 .Shape = ring},
                Unlit(Blend::Alpha));
}

void AddDebris(Object& parent, Color color, ParticleSystem::Span speed) {
    AddFountain(parent, "Debris",
                {.Duration = 0.1f,
                 .Burst = 22,
                 .Volume = {2, 2, 0},
                 .Spread = 55,
                 .Speed = speed,
                 .Lifetime = {0.7f, 1.2f},
                 .Size = {0.12f, 0.34f},
                 .Spin = {-500, 500},
                 .Gravity = 1.8f,
                 .Colors = {color},
                 .Shape = Puff()},
                MatteMaterial());
}

void AddGroundSlam(Object& root) {
    constexpr int kGusts = 12;
    AddShockRing(root, 14, Palette::Shallows);
    AddDebris(root, Palette::Slate, {5, 10});
    const ParticleStyle dust{.Duration = 0.1f,
                             .Burst = 6,
                             .Spread = 15,
                             .Speed = {12, 22},
                             .Lifetime = {0.5f, 0.9f},
                             .Size = {0.4f, 0.9f},
                             .Spin = {-150, 150},
                             .Gravity = -0.15f,
                             .Drag = 4.5f,
                             .SizeOverLife = SwellAndShrink(),
                             .Colors = {Palette::Cream.WithAlpha(0.6f), Palette::Paving.WithAlpha(0.3f)},
                             .Shape = Puff()};
    // Twelve level emitters 30 degrees apart, so gust 3 faces 90 degrees, each with 6 puffs: 72 in
    // a ring along the ground. AddFountain would point them up.
    for (int i = 0; i < kGusts; ++i)
        root.AddChild("Dust", kUp * 0.2f, Yaw(360.0f * i / kGusts)).Add<ParticleSystem>(dust, Unlit(Blend::Alpha));
}

Template Fireball() { return Template::Define("Fireball", AddFireball); }

Template GroundSlam() { return Template::Define("GroundSlam", AddGroundSlam); }

struct BlastStyle {
    const char* Name;
    // A function, so the look's template is asked for only when a blast is built.
    Template (*Look)();
    float Damage;
    float Range;  ///< Metres.
    float Force;
};

// Blast uses the BlastKind as an index, so the rows must keep the order of that enum.
constexpr BlastStyle kBlasts[] = {
    {"ProjectileExplosion", Fireball, 150, 8, 1000}, {"WreckExplosion", Fireball, 120, 9, 1100},
    {"SmashExplosion", GroundSlam, 80, 6, 900},      {"LandingExplosion", GroundSlam, 100, 8, 1000},
    {"NpcSmashExplosion", GroundSlam, 40, 5, 700},
};

const Registration kDefined([] {
    for (std::size_t i = 0; i < std::size(kBlasts); ++i) Blast(static_cast<BlastKind>(i));
    FirePatch();
});

}  // namespace

void AddFireball(Object& parent) {
    // Opaque puffs go from white to gunmetal, the colour with which the smoke begins, and leave by
    // shrinking.
    AddFountain(parent, "Fire",
                {.Duration = 0.1f,
                 .Burst = 34,
                 .Volume = Vec3(1.2f),
                 .Spread = 105,
                 .Speed = {3, 14},
                 .Lifetime = {0.4f, 0.8f},
                 .Size = {1.3f, 2.5f},
                 .Spin = {-160, 160},
                 .Gravity = -0.8f,
                 .Drag = 5,
                 .SizeOverLife = SwellAndShrink(),
                 .Colors = {Palette::White, Palette::Yellow, Palette::Orange, Palette::Red, Palette::Gunmetal},
                 .Shape = Puff()},
                Unlit(Blend::Opaque));
    // Outlasts the fire: about 20 puffs come out over 0.45 s and the last is gone by 2.65 s, while
    // the fire ends by 0.9 s.
    AddFountain(parent, "Smoke",
                {.Duration = 0.45f,
                 .Rate = 45,
                 .Volume = Vec3(2.5f),
                 .Spread = 50,
                 .Speed = {3, 7},
                 .Lifetime = {1.3f, 2.2f},
                 .Size = {1.2f, 2.2f},
                 .Spin = {-60, 60},
                 .Gravity = -0.3f,
                 .Drag = 1.8f,
                 .SizeOverLife = SwellAndShrink(),
                 .Colors = {Palette::Gunmetal, Palette::Steel, Palette::Concrete},
                 .Shape = Puff()},
                MatteMaterial());
    AddFountain(parent, "Sparks",
                {.Duration = 0.1f,
                 .Burst = 40,
                 .Spread = 85,
                 .Speed = {12, 26},
                 .Lifetime = {0.3f, 0.7f},
                 .Size = 0.22f,
                 .Gravity = 1,
                 .Drag = 1.5f,
                 .Stretch = 0.06f,
                 .Colors = {Palette::White, Palette::Yellow, Palette::Orange}},
                FlareMaterial());
    AddShockRing(parent, 15, Palette::Amber);
    AddDebris(parent, Palette::Charcoal, {8, 14});
}

Template Blast(BlastKind kind) {
    const BlastStyle style = kBlasts[static_cast<int>(kind)];
    return Template::Define(style.Name, [style](Object& root) {
        Explosion& blast = root.Add<Explosion>();
        blast.AffectedLayerMask = kTargets;
        blast.ExplosionBlockerLayerMask = Layers::kBuildings;
        blast.ExplosionFxPrefab = style.Look();
        blast.MaxDamage = style.Damage;
        blast.ExplosionRange = style.Range;
        blast.MaxForce = style.Force;
        blast.ChangeHumanOnRagdoll = true;
        blast.ForceMultipliers = {.car = 13, .human = 0.04f, .ragdoll = 0.12f, .PDO = 0.6f, .hevyVehicle = 2};
    });
}

Template FirePatch() {
    return Template::Define("FirePatch", [](Object& root) {
        constexpr float kBurnTime = 6;  ///< Seconds.
        // From 1.5 metres at 2 a second, the full 3.5 is reached after 1 s of the 6.
        constexpr Growth kSpread{.MinRadius = 1.5f, .MaxRadius = 3.5f, .GrowPerSecond = 2};
        // The sizes and speeds are for each metre of radius.
        const ParticleSystem& flames =
            AddFountain(root, "Flames",
                        {.Duration = kBurnTime,
                         .Rate = 240,
                         .Volume = {2, 2, 0},
                         .Spread = 10,
                         .Speed = {0, 0.25f},
                         .Lifetime = {0.45f, 0.85f},
                         .Size = {0.1f, 0.26f},
                         .Gravity = -0.15f,
                         .SizeOverLife = SwellAndShrink(),
                         .Colors = {Palette::LampLight, Palette::Yellow, Palette::Amber, Palette::Orange, Palette::Red},
                         .Shape = Tongue()},
                        Unlit(Blend::Opaque));
        // It spreads over the surface across the root's forward axis, which a shell turns away from what it struck.
        flames.Host().SetLocalRotation(kNoRotation);
        AreaVFX& look = root.Add<AreaVFX>();
        // The cast assigns only the Growth part and leaves the rest of the component as it was.
        // The area below gets the same values, so the fire seen and the damage done cover the same
        // radius.
        static_cast<Growth&>(look) = kSpread;
        look.GameObjects = {flames.Host()};
        // Only x and y follow the radius: the volume of 2 spans 7 metres at radius 3.5.
        look.ScaleMultiplier = {1, 1, 0};

        root.SetLayer(Layer::IgnoreRaycast);
        root.Add<SphereCollider>();
        auto& area = root.Add<DamageOverTimeArea>();
        static_cast<Growth&>(area) = kSpread;
        // The same time as the flames' Duration, so the damage stops when no new flames come.
        area.EffectDuration = kBurnTime;
        area.AffectedLayers = kTargets;
        area.VisualEffects = look;
        area.DamagePerTic = 20;
        area.DamageType = DamageType::Energy;
    });
}

}  // namespace Content
