#pragma once

namespace Content {

/// Starts the game in the running application, as a player's launch does. Its first frame comes next.
void StartGame();

}  // namespace Content
