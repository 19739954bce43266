#pragma once

#include "content/art/people/skeleton.h"

namespace Content {

struct Outfit;

/// The second hero's model, on the shared skeleton: a heavier build than the first hero's, in a coat and a cape
/// that the wind takes. Its `StuffHelper` knows his parts, where accessories hang and the cape.
Skeleton AddWardenModel(Object& model);
/// His coat, harness and boots, part by part.
const Outfit& WardenOutfit();

}  // namespace Content
