/*
 * Builds two signs of speed and leaves it to other code to run them. The dust is one looping
 * particle system on a child of the runner, returned switched off so that its holder can turn it
 * on and off. The streaks are line renderers under one object before the camera, listed in a
 * `SpeedEffect` that also holds the speeds for them.
 */
#include "content/templates/effects/speed_effects.h"

#include "content/art/kit/models.h"
#include "content/art/kit/solids.h"
#include "content/art/palette.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/effects/particle_system.h"
#include "game/character/locomotion/flight_effects.h"

namespace Content {

Object& AddSprintDust(Object& runner) {
    // Made on the first call and shared by every later runner.
    static const MeshPtr puff = ToMesh(Ball(0.5f, Palette::Cream, 5));
    const ParticleSystem::Style dust{.Loops = true,
                                     .Rate = 14,
                                     .Volume = {0.4f, 0, 0.2f},
                                     .Spread = 35,
                                     .Speed = {0.4f, 1.1f},
                                     .Lifetime = {0.25f, 0.45f},
                                     .Size = {0.12f, 0.24f},
                                     .Spin = {-120, 120},
                                     .SizeOverLife = Curve::Eased({{0, 0.4f}, {0.3f, 1}, {1, 0}}),
                                     .Shape = puff};
    // Pitched by -140 degrees, the child's z axis points backwards and 40 degrees upwards.
    Object& heels = runner.AddChild("Sprint Effect", {0, 0.05f, -0.2f}, Euler(-140, 0, 0));
    heels.Add<ParticleSystem>(dust, MatteMaterial());
    heels.SetActive(false);
    return heels;
}

void AddSpeedLines(Object& camera) {
    constexpr int kCount = 22;
    /// Metres from the line of sight: just outside the widest view until the effect slides forward.
    constexpr Vec2 kRing{5.6f, 2.9f};

    SpeedEffect& effect = camera.AddChild("Speed Lines").Add<SpeedEffect>();
    effect.velocityForEnableEffect = 12;
    effect.velocityForMaxEffect = 28;
    effect.Host().SetLocalPosition(kForward * effect.minZPos);
    const auto streak = std::make_shared<Material>(Shader::Unlit, Blend::Alpha);
    // A fixed seed, so the streaks fall in the same places on each run.
    Random scatter(kCount);
    for (int i = 0; i < kCount; ++i) {
        // Each streak strays only within its own 22nd of the circle, about 16 degrees, so the ring
        // has no large gaps.
        const float angle = kTau * (static_cast<float>(i) + scatter.Value()) / kCount;
        const Vec2 place = kRing * Vec2(std::cos(angle), std::sin(angle)) * scatter.Range(1.0f, 1.3f);
        Object& object = effect.Host().AddChild("Line", {place, effect.lineLocalZPos});
        LineRenderer& line = object.Add<LineRenderer>(streak, 0.03f);
        // The points are local, so the streaks travel with the camera.
        line.UsesWorldSpace = false;
        line.Points = {kBack * 1.5f, kForward};
        line.StartColor = Colors::White.WithAlpha(0.6f);
        line.EndColor = Colors::White.WithAlpha(0);
        effect.lines.emplace_back(object);
    }
}

}  // namespace Content
