#pragma once

#include "content/content.h"

namespace Content {

/// The plane on its four flight lines, the edges that end each flight, the drop points and the reward crate.
void AddAirDrops(Scene& scene);

}  // namespace Content
