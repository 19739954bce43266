#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class MenuPanelManager;
class UIGame;
}  // namespace Game

namespace Content {

/// The popup that tells of an unlocked achievement, on a canvas of its own below `root`, over the game and the
/// completion panel that opens with it.
void AddAchievementPopup(Object& root, UIGame& screen);
/// The list of the running hub's achievements, on a panel of the game screen that leads back to `previous`.
void AddGameAchievements(Widget panel, MenuPanelManager& panels, Widget previous);
/// The same list in the main menu, read from the saved progress.
void AddMenuAchievements(Widget panel, MenuPanelManager& panels, Widget previous);

}  // namespace Content
