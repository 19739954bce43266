/*
 * Leaves the running application to the scene loader, starting at "Splash".
 */
#include "content/scenes/start_game.h"

#include "engine/scene/scenes.h"

namespace Content {

void StartGame() { Engine::Scenes::Load("Splash"); }

}  // namespace Content
