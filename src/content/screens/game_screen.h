#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class LocalSoundManager;
}

namespace Content {

/// Builds "Canvas" and "Dialogs" below `root`. "Canvas/Game" is the panel that shows during play: the controls and
/// all other parts of the head-up display go into it.
void AddGameScreen(Object& root, LocalSoundManager& sounds);

/// Money and gems, the message log and the warnings.
void AddHeadUpDisplay(Widget game);
void AddCheatPanel(Widget game);

/// The hidden popup opens with that sound, under a shower of confetti.
void Celebrate(Widget popup, std::string_view sound);

}  // namespace Content
