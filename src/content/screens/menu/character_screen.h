#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class MenuPanelManager;
}

namespace Content {

/// The character on show in the menu, far from the city and with a camera of its own that draws him over the right
/// of the screen. Hidden until the selection screen shows him.
Object& AddShowcase(Scene& scene);

/// The selection screen on `canvas`; choosing a character returns to `home`, where the game mode is chosen.
void AddCharacterSelection(Widget canvas, Object& showcase, MenuPanelManager& panels, Widget home);

/// The popup that announces what the player has just got, on its own canvas over everything.
void AddCongratulatePanel(Object& root);

}  // namespace Content
