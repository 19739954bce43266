#pragma once

#include <span>

#include "engine/animation/animation_clip.h"

namespace Content {

/// One melee blow. It lands at about two fifths of its length.
struct Strike {
    int Code = 0;  ///< The value of the animator's "Melee" that asks for it.
    bool UsesLegs = false;
    Engine::Clip Clip;
};

std::span<const Strike> Strikes();
/// The length to give a melee weapon's animation of that code. Throws for an unknown one.
float StrikeSeconds(int code);

/// Both fists into the ground; raises "Smash".
Engine::Clip SmashClip();
/// Both land half a second in.
Engine::Clip SuperKickClip();
Engine::Clip SuperSlapClip();
/// An overarm throw with the right hand; raises "WebSpawn".
Engine::Clip ThrowClip();

}  // namespace Content
