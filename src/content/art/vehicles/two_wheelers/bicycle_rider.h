#pragma once

#include "content/art/people/motion/body_pose.h"
#include "content/art/vehicles/two_wheelers/two_wheeler_styles.h"
#include "engine/animation/animator_graph.h"

namespace Content {

/// Degrees that a bicycle's bars turn at full lock.
inline constexpr float kBicycleBarsLock = 28;

/// The rider of a bicycle on its saddle, feet on the pedals and hands on the bars, in the bicycle's space.
/// `steer` runs from -1 (left) to 1 (right) and `crank` is the right pedal's angle, forward from the top.
BodyPose BicycleRiderPose(const TwoWheelerStyle& style, float steer, float crankDegrees);

/// For an animator on the bicycle's root, which poses its "metarig", "Handlebar" and "Crank". Parameters: floats
/// "Steer" (0 full left, 1 full right) and "Speed" (the pedals' turns a second), int "Direction", bools "Revers",
/// "Enter" and "Sit".
Engine::Graph BicycleRiderGraph(const TwoWheelerStyle& style);

}  // namespace Content
