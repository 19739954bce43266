#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

/// Everybody in the city who is not the hero: passers-by, the police, both gangs and the hostile robot.
enum class CitizenLook {
    Clerk,
    Jogger,
    Grandad,
    Student,
    Builder,
    Tourist,
    Officer,
    BrickyardsTough,
    RustsideTough,
    Robot,
};

/// Adds the skeleton and one skinned body of that look under `model`.
Skeleton AddCitizenModel(Object& model, CitizenLook look);
/// The passers-by, for those that pick one at random.
std::span<const CitizenLook> CivilianLooks();

}  // namespace Content
