#include "content/scenes/environment/areas.h"

namespace Content::Environment {

// TODO(camera): replace this with the rig that follows the hero.
void AddCamera(Scene& scene) { scene.Add("Main Camera", {0, 60, 0}).SetTag("MainCamera"); }

}  // namespace Content::Environment
