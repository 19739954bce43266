#pragma once

#include "content/art/people/motion/body_pose.h"
#include "engine/animation/animation_clip.h"

namespace Content {

// A driver's root stays where they stood to get in, beside the vehicle and facing its way; the clips carry the bones
// into the seat. So a vehicle puts its enter and exit points at its seat minus `SeatFit::Hips`, x mirrored on the
// right.

enum class Seat { Car, Motorbike, Copter };

struct SeatFit {
    Vec3 Hips;       ///< From the enter point on the vehicle's left.
    Vec3 RightGrip;  ///< From the hips: the wheel's rim, the handlebar, the stick.
    Vec3 RightFoot;  ///< The ankle, from the hips.
    float Lean = 0;  ///< Degrees of the trunk, forward.
};

SeatFit FitOf(Seat seat);
/// With the hips on the origin: for a vehicle's own skeleton and its other drivers.
BodyPose SeatedPose(Seat seat);

/// From the vehicle's left, or from its right.
struct SeatClips {
    Clip GetIn;
    Clip PullOutAndGetIn;  ///< Throws the driver out first.
    Clip Seated;           ///< Seven tenths of its length are the time that the game allows for getting out.
    Clip Slumped;
    Clip GetOut;
    Clip JumpOut;
    Clip ThrownOut;
};

SeatClips MakeSeatClips(Seat seat, bool fromLeft);

}  // namespace Content
