#include "content/scenes/start_game.h"

namespace Content {

void StartGame() {
    // TODO(core): load the first scene.
}

}  // namespace Content
