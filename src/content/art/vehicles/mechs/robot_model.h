#pragma once

#include "content/art/people/skeleton.h"
#include "engine/animation/graph_builder.h"

namespace Content {

/// The robot that is also a car: plated limbs on the people's skeleton, with the car's wheels, lamps and windscreen
/// worn as armour. Adds "metarig" and the plates under `model`.
Skeleton AddRobotModel(Object& model);

/// Seconds of the change between the forms.
inline constexpr float kTransformationSeconds = 3.54f;

/// The pieces that fly between the car and the robot, under a child "Transformation" of `parent`, with their
/// animator: float "SpeedMultipler" (1 unfolds, -1 folds), bool "Transformating". At rest they show the robot.
Object& AddTransformationModel(Object& parent);

}  // namespace Content
