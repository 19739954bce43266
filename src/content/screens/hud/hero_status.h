#pragma once

#include "content/art/widgets/widget.h"

namespace Game {
class Player;
class PlayerDieManager;
class TargetManager;
}  // namespace Game

// What the city's screen tells about the hero. `game` is the panel that shows during play.

namespace Content {

/// Health, stamina, level and the wanted stars.
void AddHeroStatus(Widget game, Player& hero);
/// With its switch in the settings.
void AddCrosshair(Widget game, TargetManager& aiming);
/// The offer of a revival, and the black screen of one who turns it down.
void AddDeathScreens(Widget game, PlayerDieManager& deaths);

}  // namespace Content
