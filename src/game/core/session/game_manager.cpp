/*
 * Turns vertical sync off once the scene's manager starts.
 */
#include "game/core/session/game_manager.h"

#include "engine/device/screen.h"

namespace Game {

void GameManager::OnStart() { Screen::SetVerticalSync(false); }

}  // namespace Game
