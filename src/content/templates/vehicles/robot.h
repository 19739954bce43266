#pragma once

#include "content/content.h"

namespace Content {

/// A hero who is also a car: he folds into one with the Action button.
Template RobotHeroTemplate();
/// The car that the robot hero becomes, with a `DrivableCarForTransformer`.
Template RobotCarTemplate();
/// A robot that is not the hero, with its own `Transformer`.
Template NpcRobotTemplate();
/// An enemy robot travelling the city as a car, with a `CarTransformer`.
Template EnemyRobotCarTemplate();

}  // namespace Content
