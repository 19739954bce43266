#pragma once

#include "engine/scene/template.h"
#include "game/missions/i_event.h"

namespace Content {
using namespace Engine;

/// A column of amber light where a quest can be begun.
Template QwestStartTemplate();
/// A teal column where a task waits for the hero on foot.
Template QwestPointTemplate();
/// What a quest's victims drop: a small case that turns above a violet ring.
Template QuestPickUpTemplate(Game::QwestPickupType type);
/// A wide teal ring where a task waits for him at the wheel.
Template QwestVehiclePointTemplate();
/// The look of a quest point without its trigger, 1 m across the ring at scale 1: for a place that the lesson
/// sends him to, which should look like every later goal.
void AddQwestPointBeacon(Object& root);

}  // namespace Content
