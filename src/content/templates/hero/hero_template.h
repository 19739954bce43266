#pragma once

#include <functional>

#include "content/art/people/skeleton.h"
#include "content/content.h"

namespace Content {

/// The player's hero, whole: body, model, sensors, rope and sounds.
Template HeroTemplate();

/// The hero's body, senses, powers and sounds around the model that `addModel` puts on the child "Model".
void BuildHero(Object& root, const std::function<Skeleton(Object& model)>& addModel);

}  // namespace Content
