#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

/// Turns a model that stands at rest into a ragdoll of eleven bodies and 75 kg, with an animator for getting up.
/// Call it last: whatever is no bone by then is kept out of the get-up's blend.
void AddRagdoll(Object& model, const Skeleton& skeleton);

Template HeroRagdollTemplate();
Template WardenRagdollTemplate();
/// The corpse that fire and blasts leave of the hero.
Template ScorchedHeroRagdollTemplate();
/// What a ragdoll carries while it may still get up; the same for everybody.
Template RagdollWakeUperTemplate();

}  // namespace Content
