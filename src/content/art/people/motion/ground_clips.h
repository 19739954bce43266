#pragma once

#include "content/art/people/motion/body_pose.h"
#include "engine/animation/graph_builder.h"

namespace Content {

/// Feet apart, chest out, arms a little off the body.
BodyPose HeroStance();
/// Left foot ahead, fists up.
BodyPose GuardStance();
/// Down on the haunches.
BodyPose CrouchStance();

/// Idle, turning on the spot, walk, jog, run (at 0.8) and sprint, by "Forward" and "Turn".
Motion GroundMotion();
/// The values of "Forward" at which each gait is reached.
struct Paces {
    float Walk, Jog, Run, Sprint;
};
Motion GroundMotion(const Paces& paces);
/// The walk alone, by "Turn".
Motion WalkMotion();
/// By "Forward".
Motion CrouchMotion();
/// Facing ahead and moving any way, by "Forward" and a sideways parameter.
Motion StrafeMotion(std::string sideways);

Clip LandingClip();
/// On one knee and a fist.
Clip HeroLandingClip();
Clip DeathClip();
/// Both end standing on the origin.
Clip GetUpFromBackClip();
Clip GetUpFromChestClip();

}  // namespace Content
