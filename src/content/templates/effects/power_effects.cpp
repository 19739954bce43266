/*
 * Builds the looks and components of hero powers, and the effects a ragdoll shows once caught. The
 * laser and the flame are rays set up by Arm; net, balloon and bubble are thrown bodies set up by
 * BuildThrown, differing in controller, mesh, material and trail. AddCaughtEffects reuses the net,
 * balloon and bubble shapes on the hips, so a caught body shows what was thrown. Meshes and beam
 * materials are statics shared by every copy.
 */
#include "content/templates/effects/power_effects.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/sound/sounds.h"
#include "content/tables/layers.h"
#include "content/templates/effects/effect_kit.h"
#include "engine/render/effects/line_renderer.h"
#include "game/combat/effects/triggerable_vfx.h"
#include "game/combat/powers/fx_laser.h"
#include "game/combat/powers/power_guided_move.h"
#include "game/combat/powers/thrown_powers.h"
#include "game/core/behaviours/effect_differentiator.h"
#include "game/core/behaviours/motions.h"
#include "game/core/behaviours/timed_switches.h"

namespace Content {
namespace {

constexpr float kBeamLength = 60;  ///< Metres.
constexpr float kFlameLength = 8;  ///< Metres.
constexpr float kThrowDamage = 200;
constexpr float kThrowSpeed = 3.2f;  ///< Sixteen metres a second when unguided.
// At sixteen metres a second an unguided throw covers about 48 metres before DestroyObject ends
// it.
constexpr float kThrowLife = 3;      ///< Seconds.

void AddSparks(Object& parent, Color color, ParticleStyle style) {
    // Colours and shape given by the caller are overwritten here. The last colour is transparent,
    // hence the alpha blend.
    style.Colors = {Colors::White, color, color.WithAlpha(0)};
    style.Shape = Puff();
    parent.AddChild("Sparks").Add<ParticleSystem>(std::move(style), Unlit(Blend::Alpha));
}

/// A white core in a glow, with a brighter knot in each repeat.
MaterialPtr BeamMaterial(Color glow) {
    constexpr int kSize = 32;
    constexpr float kHalf = kSize / 2.0f;
    auto beam = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
    beam->SetTexture(ToTexture("Beam", Int2(kSize), [glow] {
        Painting band(kSize, kSize, glow.WithAlpha(0));
        // The glow rises to the middle row and falls away below it, so the texture is transparent
        // at both edges of the beam.
        band.Gradient({0, 0, kSize, kHalf}, glow.WithAlpha(0), glow)
            .Gradient({0, kHalf, kSize, kHalf}, glow, glow.WithAlpha(0));
        // Over rows 0 to 32 the solid glow covers 10 to 22 and the white core 14 to 18; the knot
        // comes last, on top of them.
        band.Fill({0, kHalf - 6, kSize, 12}, glow).Fill({0, kHalf - 2, kSize, 4}, Colors::White);
        return band.Glow({kHalf, kHalf}, kHalf * 0.7f, Colors::White);
    }));
    return beam;
}

void Arm(RayPower& power, float length, float damagePerFrame) {
    power.MaxLength = length;
    power.Damage = damagePerFrame;
    power.layer = Layers::kScenery | Layers::kMovable;
    power.SoundHit = SoundNamed("BulletHit");
}

Shape Net() {
    constexpr int kSpokes = 8;
    constexpr float kRadius = 0.8f, kBulge = 0.3f, kCord = 0.014f;
    // A point on a spoke, from the centre at reach 0 to the rim at 1. The bulge grows with the
    // square: at 2/3 the point is 0.53 out and 0.13 forward, at the rim 0.8 and 0.3.
    const auto knot = [](int spoke, float reach) {
        return AngleAxis(360.0f * spoke / kSpokes, kForward) * Vec3{0, kRadius * reach, kBulge * reach * reach};
    };
    Shape net;
    for (int spoke = 0; spoke < kSpokes; ++spoke) {
        net.Add(Ball(0.05f, Palette::Amber, 6), knot(spoke, 1));
        for (const float reach : {1 / 3.0f, 2 / 3.0f, 1.0f}) {
            net.Add(Rod(knot(spoke, reach - 1 / 3.0f), knot(spoke, reach), kCord, kCord, Palette::White, 4));
            // Spoke 8 is at 360 degrees, the place of spoke 0, so the last cord closes the ring
            // without a special case.
            net.Add(Rod(knot(spoke, reach), knot(spoke + 1, reach), kCord, kCord, Palette::White, 4));
        }
    }
    return net;
}

Shape Balloon() {
    Shape balloon = Lathe({{0, -0.46f},
                           {0.05f, -0.45f},
                           {0.02f, -0.4f},
                           {0.2f, -0.24f},
                           {0.32f, 0},
                           {0.31f, 0.17f},
                           {0.2f, 0.33f},
                           {0, 0.39f}},
                          Palette::Coral, 14, 80);
    // The string's free end at {0, -0.9, -0.4} is what AddCaughtEffects moves to the hips; change
    // both together.
    return balloon.Add(Rod({0, -0.45f, 0}, {0, -0.9f, -0.4f}, 0.008f, 0.008f, Palette::White, 4));
}

Shape Bubble() {
    Shape bubble = Ball(0.55f, Colors::White, 18);
    return bubble.PaintVertices([](const ShapeVertex& vertex) {
        // Half pink and half Shallows at y 0, all pink at -0.5. The alpha of 0.45 shows only in a
        // blended material.
        return Lerp(Palette::Pink, Palette::Shallows, 0.5f + vertex.Position.y).WithAlpha(0.45f);
    });
}

// The controller must already be on its object, since everything else is added to its host.
void BuildThrown(ThrownPower& power, MeshPtr mesh, MaterialPtr material, Color trail) {
    power.Damage = kThrowDamage;
    power.SoundHit = SoundNamed("Hit");
    Object& root = power.Host();
    root.SetLayer(Layer::IgnoreRaycast);
    // Kinematic, because PowerGuidedMove moves the body; the trigger collider below notices
    // contacts without pushing.
    root.Add<Rigidbody>().SetKinematic(true);
    root.Add<SphereCollider>(0.35f).SetTrigger(true);
    AddModel(root, std::move(mesh), std::move(material));
    AddSparks(root, trail,
              {.Loops = true, .Rate = 50, .Volume = Vec3(0.7f), .Lifetime = {0.25f, 0.5f}, .Size = {0.04f, 0.1f}});
    PowerGuidedMove& flight = root.Add<PowerGuidedMove>();
    flight.speed = kThrowSpeed;
    flight.Offset = kUp;
    root.Add<DestroyObject>().time = kThrowLife;
}

/// Stays level on a tumbling body.
class Upright : public Component {
    // Sets the world rotation after the animation has turned the hips, so the parent's turn is
    // undone in each frame.
    void OnAfterAnimation() override { Host().SetRotation(kNoRotation); }
};

/// Goes home when its sparks are over, ready for the ragdoll's next use.
class Pop : public BackToParent {
    void OnAfterAnimation() override {
        // Needs a particle system below it, which AddPop provides, and waits while that one plays.
        if (GetInChildren<ParticleSystem>()->IsPlaying()) return;
        Host().SetActive(false);
        SetParent();
    }
};

ParticleStyle Fire(ParticleStyle style) {
    // The caller chooses rate, volume, speed and life; what is set from here on makes all fire
    // look alike and replaces the caller's values.
    style.Loops = true;
    style.Spin = {-240, 240};
    style.SizeOverLife = Curve({{0, 0.1f}, {0.7f, 1}, {1, 0.7f}});
    style.Colors = {Palette::LampLight, Palette::Yellow, Palette::Orange, Palette::Red.WithAlpha(0.7f),
                    Palette::Charcoal.WithAlpha(0)};
    style.Shape = Puff();
    return style;
}

Object& AddBurning(Object& hips) {
    Object& fire = hips.AddChild("Fire");
    fire.Add<ParticleSystem>(Fire({.Rate = 60,
                                   .Volume = {0.5f, 1.3f, 0.4f},
                                   .Lifetime = {0.5f, 0.8f},
                                   .Size = {0.3f, 0.55f},
                                   .Gravity = -0.5f}),
                             Unlit(Blend::Alpha));
    return fire;
}

Object& AddWrapping(Object& hips) {
    static const MeshPtr nets = [] {
        // Moved and then scaled, the rim lies at z 0.024 and the centre at -0.216. The second half
        // is turned round, so the two rims overlap at the body's middle and the net closes.
        const Shape half = Net().Move({0, 0, -0.27f}).Scale({0.5f, 1, 0.8f});
        return ToMesh(Shape().Add(half).Add(half, kZero, Yaw(180)));
    }();
    return AddModel(hips.AddChild("Net"), nets).Host();
}

Object& AddLevelModel(Object& hips, std::string name, MeshPtr mesh, MaterialPtr material) {
    Object& effect = hips.AddChild(std::move(name));
    AddModel(effect, std::move(mesh), std::move(material));
    return effect.Add<Upright>().Host();
}

Object& AddPop(Object& hips) {
    Object& pop = hips.AddChild("Pop");
    // Inactive before the sparks are added, so that they don't go off while the ragdoll is being
    // built.
    pop.SetActive(false);
    AddSparks(pop, Palette::Pink,
              {.Duration = 0.1f,
               .Burst = 45,
               .Spread = 180,
               .Speed = {3, 7},
               .Lifetime = {0.3f, 0.6f},
               .Size = {0.06f, 0.16f},
               .Drag = 3});
    pop.Add<Pop>().parentTran = hips;
    return pop;
}

}  // namespace

Template LaserEffect() {
    return Template::Define("LaserEffect", [](Object& root) {
        static const MaterialPtr beam = BeamMaterial(Palette::Red);
        LineRenderer& line = root.Add<LineRenderer>(beam, 0.16f);
        line.EndWidth = 0.4f;
        FX_Laser& laser = root.Add<FX_Laser>();
        Arm(laser, kBeamLength, 1.5f);
        laser.MainTextureLength = 0.5f;
        laser.HitOffset = 0.1f;
        laser.HitEffect = root.AddChild("Hit");
        AddSparks(*laser.HitEffect, Palette::Orange,
                  {.PlaysOnEnable = false,
                   .Loops = true,
                   .Rate = 120,
                   .Spread = 180,
                   .Speed = {2, 7},
                   .Lifetime = {0.15f, 0.4f},
                   .Size = {0.08f, 0.24f},
                   .Gravity = 0.8f});
    });
}

Template FlameEffect() {
    return Template::Define("FlameEffect", [](Object& root) {
        const ParticleStyle fire = Fire({.Rate = 110,
                                         .Spread = 7,
                                         .Speed = {11, 15},
                                         .Lifetime = {0.55f, 0.8f},
                                         .Size = {0.7f, 1.2f},
                                         .Gravity = -0.35f,
                                         .Drag = 1.2f});
        root.Add<ParticleSystem>(fire, Unlit(Blend::Alpha));
        // Particles at 11 to 15 metres a second for 0.55 to 0.8 s would fly 6 to 12 metres without
        // drag, so the 8 metres of reach roughly match what is seen.
        Arm(root.Add<FlameController>(), kFlameLength, 2.5f);
    });
}

Template WebEffect() {
    return Template::Define("WebEffect", [](Object& root) {
        static const MeshPtr net = ToMesh(Net());
        BuildThrown(root.Add<NetThrowController>(), net, MatteMaterial(), Palette::White);
    });
}

Template BalloonEffect() {
    return Template::Define("BalloonEffect", [](Object& root) {
        static const MeshPtr balloon = ToMesh(Balloon());
        BuildThrown(root.Add<BallonThrowController>(), balloon, GlossyMaterial(), Palette::Yellow);
    });
}

Template BubbleEffect() {
    return Template::Define("BubbleEffect", [](Object& root) {
        static const MeshPtr bubble = ToMesh(Bubble());
        BuildThrown(root.Add<BubbleThrowController>(), bubble, Unlit(Blend::Alpha), Palette::Shallows);
    });
}

Template GunBeam() {
    return Template::Define("GunBeam", [](Object& root) {
        static const MaterialPtr beam = BeamMaterial(Palette::Sky);
        // Only a line: no power component, so the beam does no damage of its own.
        root.Add<LineRenderer>(beam, 0.2f);
    });
}

void AddFlightTrail(Object& back) {
    ParticleSystem& embers = AddFountain(back, "Flight Trail",
                                         {.PlaysOnEnable = false,
                                          .Loops = true,
                                          .Rate = 70,
                                          .Volume = {1.2f, 0.3f, 0.3f},
                                          .Spread = 180,
                                          .Speed = {0, 0.6f},
                                          .Lifetime = {0.25f, 0.5f},
                                          .Size = {0.08f, 0.18f},
                                          .SizeOverLife = Curve({{0, 1}, {1, 0}}),
                                          .Colors = {Palette::White, Palette::Shallows, Palette::Teal}},
                                         FlareMaterial());
    embers.Host().Add<VFXTriggerableOnFly>().ParticleSystems = {embers};
}

Object& AddLevelUpEffect(Object& hero) {
    // Turned up because AddSparks emits along its parent's forward axis.
    Object& effect = hero.AddChild("LevelUp", kZero, LookRotation(kUp, kForward));
    // Longer than the effect: 1.3 s of sparks and 1.1 s of life end at 2.4 s. Switched off, it can
    // be enabled again for the next level.
    effect.Add<DeactivateByTime>().DeactivateTime = 2.5f;
    AddSparks(effect, Palette::Amber,
              {.Duration = 1.3f,
               .Burst = 30,
               .Rate = 90,
               .Volume = {1.7f, 1.7f, 0.1f},
               .Speed = {1.5f, 3.2f},
               .Lifetime = {0.7f, 1.1f},
               .Size = {0.05f, 0.13f},
               .FollowsObject = true});
    return effect;
}

void AddCaughtEffects(Object& ragdoll, Object& hips, bool burnsOtherwise) {
    // The move brings the string's end to the origin, so the scale leaves it there and the balloon
    // floats 1.8 above the hips on its string.
    static const MeshPtr balloon = ToMesh(Balloon().Move({0, 0.9f, 0.4f}).Scale(2));
    static const MeshPtr bubble = ToMesh(Bubble().Scale(2.2f));
    EffectDifferentiator& caught = ragdoll.Add<EffectDifferentiator>();
    // The first place is filled either way, if only by an empty object, so the net, balloon and
    // bubble keep places 1, 2 and 3.
    caught.effects = {burnsOtherwise ? AddBurning(hips) : hips.AddChild("Plain"), AddWrapping(hips),
                      AddLevelModel(hips, "Balloon", balloon, GlossyMaterial()),
                      AddLevelModel(hips, "Bubble", bubble, Unlit(Blend::Alpha))};
    caught.DisableEffects = {AddPop(hips)};
}

}  // namespace Content
