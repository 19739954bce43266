#pragma once

#include "content/content.h"

namespace Content {

/// The tutorial's script with what it leads the player through: the check point, four policemen, a car and the
/// overlays that the lifted controls stand above, on top of the city.
void AddTutorial(Scene& scene);

}  // namespace Content
