#pragma once

#include <functional>

#include "content/art/people/skeleton.h"
#include "content/content.h"

namespace Content {

/// What sets one hero apart from another.
struct HeroLook {
    std::function<Skeleton(Object& model)> AddModel;
    Template Ragdoll;  ///< Of the same model.
};

/// Any hero, whole: body, sensors, powers, rides, weapons and sounds, with the given model.
void BuildHero(Object& root, const HeroLook& look);

/// The player's hero, whole: body, model, sensors, rope and sounds.
Template HeroTemplate();

/// The hero's body, senses, powers and sounds around the model that `addModel` puts on the child "Model", with the
/// hero's ragdoll.
void BuildHero(Object& root, const std::function<Skeleton(Object& model)>& addModel);

}  // namespace Content
