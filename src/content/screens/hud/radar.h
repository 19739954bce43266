#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class SmartHumanoidController;
}

namespace Content {

/// The radar over the corner map: the people who hunt the hero, where they stand on the map, and on its rim while
/// they are beyond its reach, fainter the farther they are; a notch on the rim shows his heading. `reach` is the
/// metres from the middle of the map to its rim, `side` the map's width in canvas units.
void AddRadar(Widget window, float side, float reach, Ref<Object> hero);

/// Puts whoever this brain drives on the radar while he is after the hero.
void AddHunterMark(Object& controller, Game::SmartHumanoidController& brain);

}  // namespace Content
