#pragma once

#include "support/game_driver.h"

namespace Testing {

/// From now on the local network gives adverts, with the remote switch on and the connection up, as the game has
/// them offline. The run began without, so no advert of the start comes to cover the test.
void OpenAdverts(GameDriver& game);
/// Waits until the advert's card may be closed, and closes it.
void WatchAdvert(GameDriver& game);
/// Switches adverts off again, so that none comes to cover what the test does next.
void ShutAdverts();
/// Clicks the revive offer and watches its advert, with adverts on only for that.
void ReviveWithAdvert(GameDriver& game, std::string_view button = "Revive/Card/Revive");

}  // namespace Testing
