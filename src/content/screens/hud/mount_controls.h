#pragma once

#include "content/content.h"

namespace Game {
class UIGame;
}

namespace Content {

/// The buttons that the dragon, the dinosaur and the horse bring up in place of the hero's own, and the puff of
/// smoke that he leaves one in. `hero` is the player's object, `controls` the character's panel of controls.
void AddMountControls(UIGame& screen, Object& hero, Object& controls);

}  // namespace Content
