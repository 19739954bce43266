/*
 * Builds the poses, clips and blends for a figure on the ground: stances, idling, turning, walking
 * to sprinting, strafing, landing, dying and getting up. Stances are put together from an empty
 * BodyPose, and most one-shot clips key poses that copy a stance and replace or nudge parts of it.
 * Looping travel comes from Gait presets through ToClip and then goes into blends. Landings and
 * recoveries end in HeroStance, while death ends in OnTheBack, where getting up from the back
 * begins, so a change to a shared pose reaches both sides of such a join.
 */
#include "content/art/people/motion/ground_clips.h"

#include "content/art/people/motion/gait.h"

namespace Content {

namespace {

// One cycle covers 9.0 * 0.52 = 4.68 m. Each foot is down for 0.2 of it and the two are half a
// cycle apart, so the body is off the ground for 0.6 of the cycle.
constexpr Gait kSprint{.Speed = 9.0f,
                       .Cycle = 0.52f,
                       .Contact = 0.2f,
                       .Trail = 0.17f,
                       .Width = 0.07f,
                       .Lift = 0.47f,
                       .KneeDrive = 0.32f,
                       .HeelStrike = 0,
                       .PushOff = 58,
                       .HipHeight = 0.915f,
                       .Bob = -0.032f,
                       .Sway = 0.006f,
                       .Lean = 27,
                       .Twist = 13,
                       .ArmSwing = 66,
                       .ArmCarry = 2,
                       .Elbow = 84};
/// The hero's controller speeds a sprint up by this much, so the clip itself must travel less.
constexpr float kSprintBoost = 1.2f;
/// "Forward" with the stick fully pushed and no sprint.
constexpr float kFullStick = 0.8f;

// The elbows follow the breath 0.15 of a cycle late, about half a second. Each wave runs once per
// cycle, so the loop closes without a jump.
Clip IdleClip() {
    return CycleClip("Idle", 3.2f, [](float phase) {
        const float breath = Wave(phase);
        return HeroStance()
            .Nudged({0.01f * Wave(phase + 0.3f), 0.004f * breath, 0}, {-1.8f * breath, 1.5f * Wave(phase + 0.2f), 0})
            .Arms(Swung(-9, 27 + 3 * Wave(phase - 0.15f), 0.12f + 0.01f * breath).Flared(15).Cocked({0, -15, 0}));
    });
}

/// The object itself is turned by its controller; the feet step round to keep up. `side` is 1 to the right.
Clip TurnClip(std::string name, float side) {
    // While down, a foot drifts from 24 degrees on the side of the turn to 24 on the other; it is
    // lifted by up to 0.07 m as it swings back. The left foot gets `side` negated because its x is
    // mirrored, so both feet step the same way round.
    return CycleClip(std::move(name), 0.6f, [side](float phase) {
        const auto foot = [](float at, float outward) {
            const float round = 24 * Wave(at + 0.5f) * outward;
            const Vec3 place = Yaw(round) * kRight * 0.15f;
            return Planted(place.x, place.z, 10 + round).Raised(0.07f * std::max(0.0f, Wave(at - 0.25f)));
        };
        // The hips shift over the foot that is down: 0.025 m to the left at phase 0, when the
        // right foot is at its highest.
        return HeroStance()
            .Hips({-0.025f * Wave(phase + 0.25f), 0.96f, 0})
            .Chest({0, 14 * side, 0})
            .Head({0, 28 * side, 0})
            .Feet(foot(phase, -side), foot(phase + 0.5f, side));
    });
}

// The three clips differ only in bank, which is full at a "Turn" of 0.7 either way. `boost`
// shortens the stated travel but not the strides: a sprint states 4.68 / 1.2 = 3.9 m per cycle,
// and its feet match the ground once the controller has multiplied that back.
Motion Cornering(const std::string& name, const Gait& gait, float bank, float boost = 1) {
    const auto clip = [&](const char* suffix, float degrees) -> Clip {
        return gait.Banked(degrees).ToClip(name + suffix).Travel(kForward * (gait.Speed * gait.Cycle / boost));
    };
    return Blend1D("Turn", {{-0.7f, clip("Left", -bank)}, {0, clip("", 0)}, {0.7f, clip("Right", bank)}});
}

/// Hands on the ground ahead, about to rise.
BodyPose Squat() {
    return HeroStance()
        .Hips({0, 0.5f, -0.16f}, {38, 0, 0})
        .Chest({20, 0, 0})
        .Head({22, 0, 0})
        .Arms(Swung(50, 30, 0.1f));
}

BodyPose OnTheBack() {
    return BodyPose()
        .Hips({0, 0.12f, -0.6f}, {-88, 0, 0})
        .Head({-84, 14, 0})
        .Arms(Reaching({0.26f, -0.49f, -0.02f}).Flared(50))
        .Feet(Lifted({0.17f, 0.08f, 0.29f}, 22), Lifted({0.14f, 0.08f, 0.22f}, 14));
}

}  // namespace

// Arms and Feet take the left limb first, and a foot's x runs outward on either side, so two
// positive values stand the feet apart. IdleClip restates these arm values and adds the breath to
// them; change both together.
BodyPose HeroStance() {
    return BodyPose()
        .Hips({0, 0.978f, 0.01f}, {2, 5, 0})
        .Chest({-6, -3, 0})
        .Arms(Swung(-9, 27, 0.12f).Flared(15).Cocked({0, -15, 0}))
        .Feet(Planted(0.16f, 0.04f, 8), Planted(0.17f, -0.04f, 18));
}

// The gun poses replace the chest's angles but keep these hips, and subtract their 26 degrees of
// yaw by number. Turning the hips here turns every aiming chest too.
BodyPose GuardStance() {
    return BodyPose()
        .Hips({0, 0.91f, 0}, {6, 26, 0})
        .Chest({6, -6, 0})
        .Head({5, 0, 0})
        .Arms(Touching({0.13f, 1.35f, 0.46f}).Cocked({0, -30, 0}), Touching({0.15f, 1.32f, 0.26f}).Cocked({0, -20, 0}))
        .Feet(Planted(0.14f, 0.22f, -10), Planted(0.18f, -0.24f, 38, 12));
}

BodyPose CrouchStance() {
    return BodyPose()
        .Hips({0, 0.56f, -0.1f}, {28, 12, 0})
        .Chest({16, -8, 0})
        .Head({8, 0, 0})
        .Arms(Swung(34, 62, 0.1f).Flared(15), Swung(18, 66, 0.12f).Flared(15))
        .Feet(Planted(0.17f, 0.17f, 8), Planted(0.17f, -0.2f, 22, 36));
}

// Sprint lies above the full stick, so it blends in only past 0.8. A "Forward" of 0.65 is halfway
// between jog and run.
Motion GroundMotion() { return GroundMotion({.Walk = 0.25f, .Jog = 0.5f, .Run = kFullStick, .Sprint = 1}); }

Motion WalkMotion() { return Cornering("Walk", kWalk, 4); }

// "Forward" chooses between neighbouring entries, each of which is itself blended by "Turn".
// Standing needs a "Turn" of 1.2 for the full turning step, so at 0.7, where a moving gait is
// fully banked, it is only 0.7 / 1.2, or 58 percent, of the way there.
Motion GroundMotion(const Paces& paces) {
    const Motion onTheSpot =
        Blend1D("Turn", {{-1.2f, TurnClip("TurnLeft", -1)}, {0, IdleClip()}, {1.2f, TurnClip("TurnRight", 1)}});
    return Blend1D("Forward", {{0, onTheSpot},
                               {paces.Walk, Cornering("Walk", kWalk, 4)},
                               {paces.Jog, Cornering("Jog", kJog, 9)},
                               {paces.Run, Cornering("Run", kRun, 15)},
                               {paces.Sprint, Cornering("Sprint", kSprint, 20, kSprintBoost)}});
}

Motion CrouchMotion() {
    // Full sneaking is reached at the full stick, so no sprint is needed for it.
    return Blend1D("Forward",
                   {{0, HeldClip("CrouchIdle", CrouchStance()).Build()}, {kFullStick, kSneak.ToClip("Sneak").Build()}});
}

Motion StrafeMotion(std::string sideways) {
    std::vector<std::pair<Vec2, Motion>> ways{{{0, 0}, HeldClip("Guard", GuardStance(), 1.6f).Build()}};
    // The headings lie on a circle of radius 0.8 round the guard: 90 lands at 0.8 sideways and 0
    // forward, 45 at about 0.57 of each. The loop counts in int so that to_string gives
    // "Strafe45", without decimals.
    for (const int heading : {-135, -90, -45, 0, 45, 90, 135, 180}) {
        const auto degrees = static_cast<float>(heading);
        const Clip clip = kJog.Along(degrees).ToClip("Strafe" + std::to_string(heading));
        ways.emplace_back(XZ(Yaw(degrees) * kForward) * kFullStick, clip);
    }
    return Blend2D(std::move(sideways), "Forward", std::move(ways));
}

Clip LandingClip() {
    const BodyPose touching = HeroStance().Nudged({0, -0.06f, 0}, {10, 0, 0}).Arms(Swung(15, 40, 0.4f));
    // The feet stay where HeroStance plants them, so lowering the hips by about 0.3 m bends the
    // knees.
    const BodyPose sunk =
        HeroStance().Hips({0, 0.68f, -0.1f}, {26, 5, 0}).Chest({14, 0, 0}).Head({14, 0, 0}).Arms(Swung(25, 45, 0.22f));
    return KeyedClip("Landing", {{0, touching}, {0.11f, sunk, Easing::Out}, {0.45f, HeroStance()}});
}

Clip HeroLandingClip() {
    const BodyPose down = BodyPose()
                              .Hips({0, 0.43f, -0.12f}, {48, -8, 0})
                              .Chest({26, -16, 0})
                              .Head({50, 0, 0})
                              .Arms(Reaching({0.4f, -0.2f, -0.3f}), Touching({0.1f, 0.12f, 0.36f}))
                              .Feet(Planted(0.26f, 0.18f, 22), Planted(0.15f, -0.44f, 4, 62));
    // Derived from `down`, so the two stay aligned: hips 0.3 m higher, at 0.73. The right arm is
    // replaced because its fist would otherwise reach for the ground too early.
    const BodyPose touching = down.Nudged({0, 0.3f, 0}, {-20, 20, 0}).RightArm(Swung(20, 90, 0.2f));
    const BodyPose lookingUp = down.Nudged({0, 0.02f, 0}).Head({14, 0, 0});
    // The back foot is 0.05 m up here, so it steps in under the body instead of sliding.
    const BodyPose rising = HeroStance()
                                .Nudged({0, -0.17f, 0}, {22, 0, 0})
                                .Feet(Planted(0.22f, 0.12f, 16), Planted(0.16f, -0.2f, 12, 30).Raised(0.05f));
    return KeyedClip("HeroLanding", {{0, touching},
                                     {0.08f, down, Easing::Out},
                                     {0.5f, lookingUp},
                                     {0.78f, rising, Easing::In},
                                     {1.0f, HeroStance(), Easing::Out}});
}

Clip DeathClip() {
    const BodyPose struck = HeroStance()
                                .Hips({0, 0.93f, -0.08f}, {-6, 0, 0})
                                .Chest({-18, 10, 0})
                                .Head({-28, 0, 0})
                                .Arms(Swung(35, 50, 0.3f));
    const BodyPose buckling =
        HeroStance().Hips({0, 0.52f, -0.36f}, {-8, 0, 0}).Chest({26, 0, 0}).Head({30, 0, 0}).Arms(Swung(40, 30, 0.2f));
    // Built on `buckling`, whose chest stays curled forward by 26 degrees while the hips tip back.
    // The feet become Lifted, as they no longer carry the body.
    const BodyPose hitting =
        buckling.Hips({0, 0.13f, -0.6f}, {-52, 0, 0}).Head({-10, 0, 0}).Feet(Lifted({0.16f, 0.14f, 0.12f}));
    const BodyPose bouncing = OnTheBack().Nudged({0, 0.02f, 0}, {8, 0, 0}).RightFoot(Lifted({0.15f, 0.22f, 0.2f}));
    return KeyedClip("Death", {{0, HeroStance()},
                               {0.18f, struck, Easing::Out},
                               {0.6f, buckling, Easing::In},
                               {0.8f, hitting, Easing::Linear},
                               {0.98f, bouncing, Easing::Out},
                               {1.3f, OnTheBack()}});
}

Clip GetUpFromBackClip() {
    const ArmPose propping = Touching({0.3f, 0.06f, -0.78f}).Cocked({0, -60, 60});
    const BodyPose sitting =
        HeroStance().Hips({0, 0.13f, -0.58f}, {-38, 0, 0}).Chest({28, 0, 0}).Head({8, 0, 0}).Arms(propping);
    const BodyPose pushing = HeroStance()
                                 .Hips({0.03f, 0.3f, -0.38f}, {4, 18, -12})
                                 .Chest({26, 10, 0})
                                 .Head({12, 0, 0})
                                 .Arms(Swung(70, 25), Touching({0.34f, 0.16f, -0.45f}));
    // The first two keys are equal, which holds the body still for a quarter of a second. After
    // that the hips come forward from -0.6 to the stance's 0.01, so he rises onto the origin.
    return KeyedClip("GetUpFromBack", {{0, OnTheBack()},
                                       {0.25f, OnTheBack()},
                                       {0.75f, sitting},
                                       {1.05f, pushing, Easing::In},
                                       {1.35f, Squat(), Easing::Out},
                                       {1.8f, HeroStance()}});
}

Clip GetUpFromChestClip() {
    const ArmPose propping = Touching({0.29f, 0.06f, 0.36f}).Cocked({0, -80, 60});
    const FootPose stretched = Planted(0.13f, -1.1f, 0, 75);
    const BodyPose lying =
        BodyPose().Hips({0, 0.13f, -0.02f}, {88, 0, 0}).Head({75, 20, 0}).Arms(propping.Flared(20)).Feet(stretched);
    // Each pose up to `lunging` builds on the one before, so the hands stay on the same spot while
    // the hips rise from 0.13 to 0.48 and 0.62. A change to `lying` carries through.
    const BodyPose pressed = lying.Hips({0, 0.48f, -0.18f}, {76, 0, 0}).Head({45, 0, 0}).Arms(propping);
    const BodyPose lunging = pressed.Hips({0, 0.62f, -0.22f}, {74, 0, 0})
                                 .Chest({20, 0, 0})
                                 .Feet(Planted(0.16f, 0.04f, 14), Planted(0.14f, -0.8f, 4, 60));
    // The right foot is raised while it comes from 0.8 m behind to just behind the hips.
    const BodyPose gathering =
        Squat().Nudged({0, 0.14f, 0.06f}).RightFoot(Planted(0.16f, -0.34f, 12, 45).Raised(0.07f));
    return KeyedClip("GetUpFromChest", {{0, lying},
                                        {0.25f, lying},
                                        {0.7f, pressed},
                                        {1.05f, lunging},
                                        {1.4f, gathering, Easing::In},
                                        {1.8f, HeroStance(), Easing::Out}});
}

}  // namespace Content
