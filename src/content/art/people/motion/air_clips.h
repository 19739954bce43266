#pragma once

#include "engine/animation/graph_builder.h"

namespace Content {

/// Rising, hanging and falling by "Jump"; "JumpLeg" picks the leading leg.
Engine::Motion AirMotion();
/// Spread out, banking by "Turn".
Engine::Motion GlideMotion();
/// Hovering and cruising, by "Forward" and a sideways parameter.
Engine::Motion FlyMotion(std::string sideways);
/// Flat out with a fist ahead, by "Forward" and "Turn".
Engine::Motion FlySprintMotion();

/// Springing after the rope, and then being reeled in along +z. The gauntlet is on the left wrist.
Engine::Clip RopeShotClip();
Engine::Clip RopeFlightClip();
/// Shooting the rope and, half a second later, hauling on it.
Engine::Clip RopeDragClip();
Engine::Clip RopeFailClip();

}  // namespace Content
