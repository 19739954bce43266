/*
 * Makes the motions for leaping, gliding, jet flight and the rope. Small functions return a
 * `BodyPose`, many of them for a given phase of a cycle, and the public functions turn these into
 * looping or keyed clips and blend them by named parameters. Flying poses are composed upright and
 * then laid over by `LyingFlat`. Clips that follow one another share poses, so a change to a
 * shared pose shows in several motions.
 */
#include "content/art/people/motion/air_clips.h"

#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/pose_clip.h"

namespace Content {

namespace {

/// Metres per second, upward, at which each pose of a leap is reached.
constexpr float kRising = 9;
// The blend in `LeapMotion` lists these speeds in rising order. At 5 m/s, for example, the pose is
// halfway between hanging and rising.
constexpr float kHanging = 1;
constexpr float kFalling = -7;

/// Right knee ahead.
struct Leap {
    BodyPose Rise, Hang, Fall;
};

Leap RunningLeap() {
    return {.Rise = BodyPose()
                        .Hips({0, 1, 0}, {10, -10, 0})
                        .Chest({-10, 22, 0})
                        .Head({-10, 0, 0})
                        .Arms(Swung(85, 65), Swung(-48, 35, 0.16f))
                        .Feet(Lifted({0.09f, 0.2f, -0.38f}, 4, 50), Lifted({0.1f, 0.62f, 0.16f})),
            .Hang = BodyPose()
                        .Hips({0, 1.04f, 0}, {12, -6, 0})
                        .Chest({10, 10, 0})
                        .Head({8, 0, 0})
                        .Arms(Reaching({0.3f, -0.12f, 0.28f}).Flared(25), Reaching({0.42f, -0.16f, -0.2f}).Flared(20))
                        .Feet(Lifted({0.11f, 0.64f, -0.32f}, 6, 45), Lifted({0.11f, 0.62f, 0.22f})),
            .Fall = BodyPose()
                        .Hips({0, 1, 0}, {2, -5, 0})
                        .Chest({10, 6, 0})
                        .Head({18, 0, 0})
                        .Arms(Reaching({0.44f, 0.1f, 0.14f}).Flared(20), Reaching({0.46f, 0.14f, -0.02f}).Flared(15))
                        .Feet(Lifted({0.13f, 0.34f, -0.16f}), Lifted({0.12f, 0.17f, 0.2f}, 8, 15))};
}

Leap StandingLeap() {
    // The hang and the fall start from the running leap and replace the limbs named here, so
    // changes to its hips, chest and head carry over. The rise is composed afresh.
    const Leap running = RunningLeap();
    return {.Rise = BodyPose()
                        .Chest({-12, 0, 0})
                        .Head({-16, 0, 0})
                        .Arms(Swung(-28, 25, 0.22f))
                        .Feet(Lifted({0.08f, 0.1f, -0.1f}, 4, 55), Lifted({0.09f, 0.32f, -0.1f}, 4, 50)),
            .Hang = running.Hang.Arms(Reaching({0.42f, -0.14f, 0.14f}).Flared(25))
                        .Feet(Lifted({0.13f, 0.52f, -0.08f}), Lifted({0.13f, 0.62f, 0.06f})),
            .Fall = running.Fall.Feet(Lifted({0.14f, 0.16f, 0.02f}), Lifted({0.14f, 0.26f, 0.04f}))};
}

/// Limbs that the wind keeps moving.
Clip Buffeted(std::string name, const BodyPose& pose, const BodyPose& towards, float seconds = 0.9f) {
    // The share of `towards` swings about 0.07: none of it when the wave is at -1, and 0.14 when
    // it is at 1. The pose is thus never pushed past its own side.
    return CycleClip(std::move(name), seconds,
                     [&](float phase) { return pose.Towards(towards, 0.07f + 0.07f * Wave(phase)); });
}

Motion LeapMotion(const std::string& name, const Leap& leap) {
    // Each pose is buffeted towards a neighbour in the blend, so the limbs stir along the path
    // that they take anyway as the speed changes.
    return Blend1D("Jump", {{kFalling, Buffeted(name + "Fall", leap.Fall, leap.Hang)},
                            {kHanging, Buffeted(name + "Hang", leap.Hang, leap.Fall)},
                            {kRising, Buffeted(name + "Rise", leap.Rise, leap.Hang)}});
}

/// Legs together and trailing, one knee a little bent, fluttering.
BodyPose Streaming(float phase) {
    // Added to one foot and taken from the other, so the legs scissor. The phase is multiplied by
    // a whole number, which lets the flutter close with the cycle.
    const float flutter = 0.03f * Wave(2 * phase);
    return BodyPose()
        .Chest({-14 + 1.5f * Wave(phase), 0, 0})
        .Feet(Lifted({0.07f, 0.09f, -0.08f + flutter}, 2, 58), Lifted({0.08f, 0.14f, -0.18f - flutter}, 2, 55));
}

BodyPose Hovering(float phase) {
    // Lags the body's rise and fall by a fifth of a cycle, so the limbs seem to trail after it.
    const float drift = Wave(phase - 0.2f);
    return BodyPose()
        .Hips({0, 1, 0}, {3, 6, 0})
        .Chest({-9, -6, 0})
        .Arms(Swung(-10 + 3 * drift, 34, 0.2f + 0.03f * drift).Flared(18))
        .Feet(Lifted({0.06f, 0.11f, -0.04f + 0.025f * drift}, 4, 55),
              Lifted({0.08f, 0.38f + 0.025f * drift, -0.13f}, 6, 50))
        .Tipped(kZero, {0, 0.08f + 0.05f * Wave(phase), 0});
}

/// `bank` is positive to the right. A body that lies flat banks about its own length.
BodyPose LyingFlat(const BodyPose& upright, float pitch, float bank, Vec3 shift) {
    // The pitch acts first and lays the spine along the forward axis; the turn about that axis
    // then rolls the body about its length. In the other order a bank would tilt the upright body
    // sideways before it is pitched. The minus sign makes a positive bank go right.
    return upright.Tipped(EulerAngles(AngleAxis(-bank, kForward) * Euler(pitch, 0, 0)), shift);
}

Motion Banking(const std::string& name, const std::string& parameter, float seconds,
               const std::function<BodyPose(float phase, float side)>& poseAt) {
    const auto clip = [&](const char* suffix, float side) -> Clip {
        return CycleClip(name + suffix, seconds, [&](float phase) { return poseAt(phase, side); });
    };
    // The three clips have the same length and differ in `side` alone, so they blend in step.
    // Halfway to 0.8, at 0.4, a glide banks by about 14 of its 28 degrees.
    return Blend1D(parameter, {{-0.8f, clip("Left", -1)}, {0, clip("", 0)}, {0.8f, clip("Right", 1)}});
}

Clip HoverClip() { return CycleClip("Hover", 2.4f, Hovering); }

/// Side on, the gauntlet pointed at the target.
BodyPose Casting() {
    return GuardStance()
        .Hips({0, 0.9f, 0.04f}, {4, 34, 0})
        .Chest({0, 16, 0})
        .Head({0, 0, 0})
        .Arms(Touching({0.08f, 1.46f, 0.84f}).Cocked({0, -80, 0}), Swung(-25, 85, 0.12f));
}

BodyPose CastWindUp() { return GuardStance().Chest({4, -34, 0}).LeftArm(Touching({0.2f, 1.34f, 0.16f})); }

BodyPose Reeled(float phase) {
    // Built on `Streaming`, so the left leg keeps fluttering while the right knee is drawn up.
    return Streaming(phase)
        .Chest({-8, 14, 0})
        .Head({-48, 0, 0})
        .Arms(Reaching({-0.04f, 0.5f, 0.24f}), Swung(-24, 30, 0.24f))
        .RightFoot(Lifted({0.12f, 0.42f + 0.03f * Wave(phase), -0.16f}, 8, 50))
        .Tipped({62, 0, 0});
}

}  // namespace

Motion AirMotion() {
    const Leap right = RunningLeap();
    // Mirrored from the right-footed leap, so a change to `RunningLeap` reaches both.
    const Leap left{right.Rise.Mirrored(), right.Hang.Mirrored(), right.Fall.Mirrored()};
    return Blend1D("JumpLeg", {{-0.6f, LeapMotion("LeapLeft", left)},
                               {0, LeapMotion("Jump", StandingLeap())},
                               {0.6f, LeapMotion("LeapRight", right)}});
}

Motion GlideMotion() {
    return Banking("Glide", "Turn", 1.2f, [](float phase, float side) {
        // Moves the arms in opposite directions, and the feet too, as if the body were balancing
        // on the air.
        const float gust = 0.025f * Wave(2 * phase);
        const BodyPose spread =
            BodyPose()
                .Chest({-20, 0, 0})
                .Head({-48, 0, 0})
                .Arms(Reaching({0.52f, -0.06f, -0.1f + gust}).Cocked({0, -20, 0}),
                      Reaching({0.52f, -0.06f, -0.1f - gust}).Cocked({0, -20, 0}))
                .Feet(Lifted({0.24f, 0.24f, -0.3f - gust}, 14, 50), Lifted({0.24f, 0.3f, -0.34f + gust}, 14, 50));
        return LyingFlat(spread, 68, 28 * side + 2.5f * Wave(phase), kZero);
    });
}

Motion FlyMotion(std::string sideways) {
    const Motion cruise = Banking("Cruise", sideways, 1.6f, [](float phase, float side) {
        const BodyPose swept =
            Streaming(phase).Head({-42, 0, 0}).Arms(Swung(-18, 20, 0.2f + 0.02f * Wave(phase)).Flared(10));
        return LyingFlat(swept, 55, 26 * side, {0, 0.05f + 0.03f * Wave(phase), 0});
    });
    return Blend1D("Forward", {{0, HoverClip()}, {0.8f, cruise}});
}

Motion FlySprintMotion() {
    const Motion dash = Banking("Dash", "Turn", 0.8f, [](float phase, float side) {
        // Composed upright: the right arm reaches overhead, which becomes straight ahead once the
        // body is pitched by 82 degrees.
        const BodyPose arrow = Streaming(phase)
                                   .Chest({-12, 0, 5})
                                   .Head({-66, 0, 0})
                                   .Arms(Swung(-12, 16, 0.08f), Reaching({-0.03f, 0.55f, 0.14f}).Cocked({0, -70, 0}));
        return LyingFlat(arrow, 82, 42 * side + 2 * Wave(phase), {0, -0.2f, 0});
    });
    return Blend1D("Forward", {{0, HoverClip()}, {0.7f, dash}});
}

Clip RopeShotClip() {
    const BodyPose aiming = RunningLeap()
                                .Hang.Chest({-4, 34, 0})
                                .Head({-12, 0, 0})
                                .Arms(Touching({0.08f, 1.72f, 0.8f}).Cocked({0, -80, 0}), Swung(-40, 60, 0.25f));
    const BodyPose drawn = RunningLeap().Rise.Chest({0, -16, 0}).LeftArm(Touching({0.2f, 1.45f, 0.25f}));
    // Ends in `Reeled(0)`, the pose in which the loop of `RopeFlightClip` begins, so the one can
    // run into the other without a jump.
    return KeyedClip(
        "RopeShot", {{0, drawn}, {0.14f, aiming, Easing::Out}, {0.36f, aiming.Tipped({10, 0, 0})}, {0.55f, Reeled(0)}});
}

Clip RopeFlightClip() { return CycleClip("RopeFlight", 0.7f, Reeled); }

Clip RopeDragClip() {
    const BodyPose seizing =
        Casting().Nudged({0, -0.03f, 0.06f}, {10, -34, 0}).RightArm(Touching({-0.02f, 1.38f, 0.52f}));
    const BodyPose hauling = GuardStance()
                                 .Hips({0, 0.82f, -0.2f}, {-14, 4, 0})
                                 .Chest({-6, -42, 0})
                                 .Arms(Touching({0.36f, 1.04f, -0.3f}), Touching({-0.14f, 1.1f, -0.02f}))
                                 .Feet(Planted(0.14f, 0.22f, -10, -18), Planted(0.18f, -0.24f, 38));
    // The first two keys are those of `RopeFailClip`, so a catch and a miss look alike for the
    // first 0.12 s. After that the right hand joins in, and the hips drop back from 0.04 to -0.2
    // to haul with the body's weight.
    return KeyedClip("RopeDrag", {{0, CastWindUp()},
                                  {0.12f, Casting(), Easing::Out},
                                  {0.44f, seizing},
                                  {0.62f, hauling, Easing::Out},
                                  {0.95f, GuardStance()}});
}

Clip RopeFailClip() {
    const BodyPose rewinding = GuardStance().Head({14, -14, 0}).LeftArm(Touching({0.12f, 1.3f, 0.32f}).Flared(40));
    return KeyedClip("RopeFail", {{0, CastWindUp()},
                                  {0.12f, Casting(), Easing::Out},
                                  {0.38f, Casting().Nudged({0, 0, 0.02f})},
                                  {0.56f, rewinding, Easing::Out},
                                  {0.8f, HeroStance()}});
}

}  // namespace Content
