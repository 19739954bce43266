#pragma once

#include "content/content.h"
#include "engine/scene/scene.h"

namespace Content {

/// The objects that last for the whole run. Where they already exist, the new ones destroy themselves.
void AddPersistentManagers(Scene& scene);

}  // namespace Content
