/*
 * Swaps the menu manager's open panel between the cut-scene screen and the game's.
 */
#include "game/missions/cutscenes/cutscene_panel.h"

#include "game/ui/menus/menu_panel_manager.h"

namespace Game {

void CutscenePanel::Open() { MenuManager->OpenPanel(CutsceneAnimator); }

void CutscenePanel::Close() { MenuManager->OpenPanel(mainAnimator); }

}  // namespace Game
