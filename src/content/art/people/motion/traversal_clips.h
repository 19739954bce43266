#pragma once

#include "engine/animation/graph_builder.h"

namespace Content {

/// Metres from the climber's root to the wall: the radius to give the hero's capsule.
inline constexpr float kClimbWallDistance = 0.35f;
/// Metres from the water's surface down to a swimmer's root.
inline constexpr float kSwimDepth = 1.6f;

/// Treading water and the crawl, by "Forward".
Engine::Motion SwimMotion();
/// Clinging and climbing any way, by "Forward" and a sideways parameter.
Engine::Motion WallClimbMotion(std::string sideways);

/// A vault onto a ledge. The controller carries the root up between "ClimbStart" and "ClimbEnd"; the clips suit a
/// smoothing time of about a quarter of their length.
Engine::Clip LedgeClimbClip(std::string name, float seconds);

/// Standing side on, on a deck at the root's height.
Engine::Motion BoardMotion();
/// Pedalling a small bicycle whose saddle lies under these hips.
inline constexpr Engine::Vec3 kCyclistHips{0, 0.98f, -0.22f};
inline constexpr Engine::Vec3 kCyclistCrank{0, 0.3f, 0};
inline constexpr Engine::Vec3 kCyclistRightGrip{0.24f, 1.08f, 0.52f};
Engine::Clip CyclingClip();

}  // namespace Content
