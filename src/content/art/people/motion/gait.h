#pragma once

#include "content/art/people/motion/pose_clip.h"

namespace Content {

/// A way of walking or running. The foot on the ground moves back exactly as fast as the root moves on.
/// Every gait starts with the left foot planted under the body, so any two can be blended.
struct Gait {
    /// The same gait along another heading, the chest still facing ahead: a side step or a retreat.
    Gait Along(float heading) const;
    /// Leaning into a turn; positive to the right.
    Gait Banked(float degrees) const;

    BodyPose PoseAt(float phase) const;
    ClipBuilder ToClip(std::string name) const;

    float Speed = 1.4f;        ///< Metres per second.
    float Cycle = 1.05f;       ///< Seconds for a step with each foot.
    float Contact = 0.6f;      ///< The share of the cycle that a foot spends on the ground.
    float Trail = 0.06f;       ///< Metres by which the middle of the contact lies behind the hips.
    float Width = 0.09f;       ///< Metres from the middle to each foot.
    float Lift = 0.07f;        ///< Metres of the heel's rise behind.
    float KneeDrive = 0.03f;   ///< Metres of the foot's height as it comes through in front.
    float HeelStrike = 18;     ///< Degrees of toes-up on landing.
    float PushOff = 45;        ///< Degrees of heel-up on leaving.
    float HipHeight = 0.965f;  ///< Metres, on average.
    float Bob = 0.02f;         ///< Metres of rise over the planted foot; a runner sinks instead.
    float Sway = 0.018f;       ///< Metres towards the planted foot.
    float Lean = 3;            ///< Degrees forward.
    float Twist = 6;           ///< Degrees of the hips with the legs, and of the chest against them.
    float ArmSwing = 20;       ///< Degrees each way.
    float ArmCarry = -4;       ///< Degrees forward, on average.
    float Elbow = 22;          ///< Degrees, on average.
    float Heading = 0;         ///< Degrees of the travel from straight ahead.
    float Bank = 0;            ///< Degrees.
};

inline constexpr Gait kWalk{};
inline constexpr Gait kJog{.Speed = 3.4f,
                           .Cycle = 0.72f,
                           .Contact = 0.34f,
                           .Trail = 0.1f,
                           .Width = 0.08f,
                           .Lift = 0.24f,
                           .KneeDrive = 0.13f,
                           .HeelStrike = 8,
                           .PushOff = 50,
                           .HipHeight = 0.945f,
                           .Bob = -0.032f,
                           .Sway = 0.012f,
                           .Lean = 8,
                           .Twist = 8,
                           .ArmSwing = 30,
                           .ArmCarry = -14,
                           .Elbow = 82};
inline constexpr Gait kRun{.Speed = 5.6f,
                           .Cycle = 0.64f,
                           .Contact = 0.25f,
                           .Trail = 0.14f,
                           .Width = 0.075f,
                           .Lift = 0.38f,
                           .KneeDrive = 0.26f,
                           .HeelStrike = 4,
                           .PushOff = 55,
                           .HipHeight = 0.935f,
                           .Bob = -0.04f,
                           .Sway = 0.01f,
                           .Lean = 15,
                           .Twist = 11,
                           .ArmSwing = 48,
                           .ArmCarry = -10,
                           .Elbow = 86};
inline constexpr Gait kSneak{.Speed = 1.7f,
                             .Cycle = 0.8f,
                             .Contact = 0.56f,
                             .Trail = 0.02f,
                             .Width = 0.14f,
                             .Lift = 0.1f,
                             .KneeDrive = 0.07f,
                             .HeelStrike = 12,
                             .PushOff = 45,
                             .HipHeight = 0.7f,
                             .Bob = 0.012f,
                             .Sway = 0.025f,
                             .Lean = 48,
                             .Twist = 8,
                             .ArmSwing = 16,
                             .ArmCarry = 22,
                             .Elbow = 70};

}  // namespace Content
