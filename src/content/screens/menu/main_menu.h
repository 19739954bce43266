#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class LocalSoundManager;
class MainMenuSwitcher;
}  // namespace Game

namespace Content {

/// Builds "Canvas" and "Dialogs" below `root`. Choosing day or night changes the view behind through `backdrop`; the
/// character selection shows `showcase`.
void AddMainMenu(Object& root, LocalSoundManager& sounds, MainMenuSwitcher& backdrop, Object& showcase);

/// Returns the panel, which carries the `AsyncSceneLoader`'s bar; the loader itself goes on the canvas.
Widget AddLoadingPanel(Widget canvas);
/// Rolls the credits in the card.
void AddCredits(Widget card);

}  // namespace Content
