#pragma once

#include "content/content.h"
#include "game/character/props/prop_pick_up_dummy.h"

namespace Content {

/// Lets the hero ride, with a hidden copy of each board and bicycle. `model` is what stands on them.
void AddRides(Object& hero, Object& model);
/// The looks of a ride, standing on the ground at `root`.
void AddRideLooks(Object& root, HumanoidBehaiviour kind);
/// Makes `root` a ride that waits to be picked up.
void BuildLyingRide(Object& root, HumanoidBehaiviour kind);

}  // namespace Content
