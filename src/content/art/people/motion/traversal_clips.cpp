/*
 * Makes the clips and blends for swimming, climbing a wall, getting over a ledge, riding a board
 * and cycling. Most are loops worked out from sines of the phase, with opposite limbs running the
 * same function at shifted phases; only the ledge climb is keyed pose by pose. Swimming and wall
 * climbing also carry root motion, which has to agree with how fast the hands and feet sweep past
 * the body. Blends then choose among the clips by animator values such as "Forward" and "Turn".
 */
#include "content/art/people/motion/traversal_clips.h"

#include "content/art/people/motion/ground_clips.h"
#include "content/art/people/motion/pose_clip.h"

namespace Content {

namespace {

/// The hero's controller multiplies a climb's root motion by this.
constexpr float kClimbBoost = 2.5f;
constexpr float kClimbCycle = 0.5f;  ///< Seconds.
constexpr float kClimbHold = 0.5f;   ///< The share of the cycle for which a hand or foot keeps its hold.

// As in all the loops here, the phase enters each sine as a whole multiple, so the last pose meets
// the first. The feet go round half a cycle apart.
Clip TreadWaterClip() {
    return CycleClip("TreadWater", 1.7f, [](float phase) {
        const auto foot = [](float at) {
            return Lifted({0.18f, 0.32f + 0.13f * Wave(at), 0.14f * Wave(at + 0.25f)}, 18);
        };
        const ArmPose sculling = Reaching({0.3f + 0.14f * Wave(phase), -0.17f, 0.27f - 0.1f * Wave(phase + 0.1f)});
        return BodyPose()
            .Chest({6, 0, 0})
            .Head({-10, 0, 0})
            .Arms(sculling.Flared(45).Cocked({0, -40, 0}))
            .Feet(foot(phase), foot(phase + 0.5f))
            .Tipped({8, 0, 0}, {0, 0.17f + 0.03f * Wave(phase + 0.2f), 0});
    });
}

Clip CrawlClip(std::string name, float speed, float seconds) {
    const auto poseAt = [](float phase) {
        // Straight on the pull under the body, bent and wide on the way back over the water.
        const auto arm = [](float at) {
            // `recovery` is 0 through the pull and rises to 1 midway through the return. At 0.25
            // the hand is 0.08 out to the side and 0.46 deep; at 0.75 it is 0.38 out and 0.13 on
            // the other side of the body, above the water.
            const float recovery = std::max(0.0f, -Wave(at));
            const float depth = Wave(at) * (recovery > 0 ? 0.17f : 0.42f);
            return Reaching({0.08f + 0.3f * recovery, 0.54f * Wave(at + 0.25f), depth + 0.04f})
                .Flared(30)
                .Cocked({0, -60, 0});
        };
        // The sine runs twice per cycle, so the quarter phase between the feet below is half a
        // kick, and they beat in turn.
        const auto foot = [](float at) { return Lifted({0.09f, 0.13f, 0.13f * Wave(2 * at) - 0.04f}, 0, 60); };
        const float roll = 24 * Wave(phase);
        // The swimmer is posed as if standing and then tipped 80 degrees forward as a whole, so
        // the limbs above are written for an upright body. The head bends back to look ahead.
        return BodyPose()
            .Hips({0, 0.985f, 0}, {0, -roll * 0.5f, 0})
            .Chest({-12, -roll * 0.7f, 0})
            .Head({-52, -roll * 0.4f, 0})
            .Arms(arm(phase + 0.5f), arm(phase))
            .Feet(foot(phase), foot(phase + 0.25f))
            .Tipped({80, 0, 0}, {0, kSwimDepth - 1.1f, -0.1f});
    };
    // The travel over one loop is speed times length: 2.6 * 1.25 = 3.25 for "Swim".
    return CycleClip(std::move(name), seconds, poseAt).Travel(kForward * (speed * seconds));
}

/// `stride` is the way along the wall in one cycle. Opposite hand and foot move together.
BodyPose Climbing(Vec2 stride, float phase) {
    const auto hold = [&](Vec3 home, float at, float side) {
        // During the hold, a limb slides back against the stride exactly as fast as the body
        // advances. With a stride of 1.35 it goes from 0.3375 above its home to 0.3375 below,
        // 0.675 in half a cycle, while the body climbs the same 0.675, so the hand stays put on
        // the wall. It then swings back to the start, up to 0.07 per unit of stride away from the
        // wall. `side` flips x for the left limbs, which are written mirrored.
        const float cycle = Repeat(at, 1);
        const float reach = InverseLerp(kClimbHold, 1, cycle);
        const float along = cycle < kClimbHold ? 0.5f - cycle / kClimbHold : SmoothStep(-0.5f, 0.5f, reach);
        const Vec2 offset = stride * (kClimbHold * along);
        return home + Vec3{offset.x * side, offset.y, -0.07f * Wave(reach / 2) * Length(stride)};
    };
    const Vec3 hand{0.33f, 1.68f, kClimbWallDistance - 0.04f};
    const Vec3 ankle{0.28f, 0.44f, kClimbWallDistance - 0.17f};
    const auto arm = [&](float at, float side) {
        return Touching(hold(hand, at, side)).Flared(30).Cocked({0, -70, 15});
    };
    const auto leg = [&](float at, float side) { return FootPose{hold(ankle, at, side), 10, 58}; };
    // Depends on the upward stride alone, so sideways climbing doesn't rock the body.
    const float rock = Wave(phase + 0.25f) * stride.y;
    return BodyPose()
        .Hips({0.03f * rock, 1.02f, -0.08f}, {10, 0, -6 * rock})
        .Chest({2, 0, 12 * rock})
        .Head({-8 - 18 * stride.y, 30 * stride.x, 0})
        .Arms(arm(phase + 0.5f, -1), arm(phase, 1))
        .Feet(leg(phase, -1), leg(phase + 0.5f, 1));
}

/// Hands and feet keep their holds while the body breathes, settles against the wall and he looks about.
Clip ClingClip() {
    // A climbing pose frozen early in its hold, so the limbs are uneven: the right hand and left
    // foot are 0.12 above their home places, and the other two are below theirs.
    const BodyPose staggered = Climbing({0, 0.6f}, 0.05f);
    return CycleClip("Cling", 3.2f, [&](float phase) {
        const float breath = Wave(2 * phase);
        return staggered
            .Nudged({0.012f * Wave(phase), 0.012f * breath, -0.015f * Wave(phase + 0.25f)}, {-3 * breath, 0, 0})
            .Head({-12 + 8 * Wave(phase + 0.1f), 22 * Wave(phase), 0});
    });
}

}  // namespace

Motion SwimMotion() {
    return Blend1D(
        "Forward",
        {{0, TreadWaterClip()}, {0.8f, CrawlClip("Swim", 2.6f, 1.25f)}, {1, CrawlClip("SwimFast", 4, 0.9f)}});
}

Motion WallClimbMotion(std::string sideways) {
    constexpr struct {
        const char* Name;
        Vec2 Stick;
        Vec2 Stride;
    } kWays[] = {{"ClimbUp", {0, 0.8f}, {0, 1.35f}},
                 {"ClimbDown", {0, -0.8f}, {0, -1.2f}},
                 {"ClimbLeft", {-0.8f, 0}, {-0.85f, 0}},
                 {"ClimbRight", {0.8f, 0}, {0.85f, 0}}};
    std::vector<std::pair<Vec2, Motion>> ways{{{0, 0}, ClingClip()}};
    for (const auto& way : kWays) {
        // Root motion is divided by the boost that will multiply it later. Climbing up stores 1.35
        // / 2.5 = 0.54 per cycle and ends up moving 1.35, the stride for which the hands were
        // posed. Changing only one of the two would make them slide on the wall.
        const Clip clip = CycleClip(way.Name, kClimbCycle, [&](float phase) {
                              return Climbing(way.Stride, phase);
                          }).Travel(Vec3{way.Stride, 0} / kClimbBoost);
        ways.emplace_back(way.Stick, clip);
    }
    return Blend2D(std::move(sideways), "Forward", std::move(ways));
}

Clip LedgeClimbClip(std::string name, float seconds) {
    const BodyPose gathering =
        HeroStance().Hips({0, 0.78f, -0.04f}, {24, 0, 0}).Chest({8, 0, 0}).Arms(Swung(-35, 30, 0.12f));
    const BodyPose reaching = BodyPose()
                                  .Hips({0, 0.98f, 0}, {22, 0, 0})
                                  .Arms(Swung(85, 30))
                                  .Feet(Lifted({0.1f, 0.18f, -0.3f}, 4, 50), Lifted({0.12f, 0.55f, 0.12f}));
    const BodyPose vaulting =
        BodyPose()
            .Hips({0.06f, 0.7f, -0.05f}, {40, 0, 16})
            .Chest({22, 0, 10})
            .Head({16, 0, 0})
            .Arms(Touching({0.26f, 0.3f, 0.3f}).Cocked({0, -70, 50}), Reaching({0.42f, -0.1f, -0.1f}))
            .Feet(Lifted({-0.04f, 0.26f, -0.1f}), Lifted({0.3f, 0.3f, 0.1f}, 20));
    const BodyPose perched =
        HeroStance().Hips({0, 0.62f, -0.1f}, {32, 0, 0}).Chest({14, 0, 0}).Head({10, 0, 0}).Arms(Swung(30, 45, 0.22f));
    // Times are shares of `seconds`, so the clip can be made any length. "ClimbStart" comes just
    // after the crouch at 0.14 and "ClimbEnd" just after the perch at 0.74. No root travel is
    // added here.
    return KeyedClip(std::move(name), {{0, HeroStance()},
                                       {0.14f * seconds, gathering, Easing::Out},
                                       {0.3f * seconds, reaching},
                                       {0.52f * seconds, vaulting},
                                       {0.74f * seconds, perched},
                                       {seconds, HeroStance()}})
        .Event(0.16f * seconds, "ClimbStart")
        .Event(0.78f * seconds, "ClimbEnd");
}

Motion BoardMotion() {
    // `side` is -1, 0 or 1. He stands nearly side-on, so leaning into a turn shows as pitch of the
    // hips: 2 degrees to the left, 14 straight on and 26 to the right. Both turns lower the hips
    // by 0.08.
    const auto carve = [](const char* name, float side) -> Clip {
        return CycleClip(name, 1.8f, [side](float phase) {
            const float sway = Wave(phase);
            return BodyPose()
                .Hips({0.13f * side + 0.015f * sway, 0.86f - 0.08f * std::abs(side) + 0.015f * Wave(2 * phase), 0.02f},
                      {14 + 12 * side, 62, 0})
                .Chest({4 + 6 * side, -26 + 4 * sway, 0})
                .Head({4, 18 * side, 0})
                .Arms(Reaching({0.3f, -0.38f + 0.04f * sway, 0.16f}).Flared(20),
                      Reaching({0.32f, -0.38f - 0.04f * sway, -0.02f}).Flared(20))
                .Feet(Planted(0.05f, 0.2f, -55), Planted(-0.06f, -0.24f, 85));
        });
    };
    return Blend1D("Turn", {{-0.7f, carve("BoardLeft", -1)}, {0, carve("Board", 0)}, {0.7f, carve("BoardRight", 1)}});
}

Clip CyclingClip() {
    constexpr float kCrankLength = 0.15f;
    constexpr Vec3 kAnkleFromCrank{0.13f, 0.1f, -0.1f};
    return CycleClip("Cycling", 0.8f, [&](float phase) {
        // The foot follows a circle of radius 0.15 about the crank: at the top at 0, foremost at
        // 0.25, at the bottom at 0.5. The other foot is half a turn away.
        const auto pedal = [&](float at) {
            return FootPose{kCyclistCrank + kAnkleFromCrank + kCrankLength * Vec3{0, Wave(at + 0.25f), Wave(at)},
                            14 - 12 * Wave(at), 4};
        };
        return BodyPose()
            .Hips(kCyclistHips, {20, 0, 2 * Wave(phase)})
            .Chest({14, 3 * Wave(phase), -3 * Wave(phase)})
            .Head({4, 0, 0})
            .Arms(Holding(kCyclistRightGrip, {25, 0, 80}).Flared(20))
            .Feet(pedal(phase + 0.5f), pedal(phase));
    });
}

}  // namespace Content
