#pragma once

#include "engine/math/random.h"
#include "support/game_driver.h"

namespace Testing {

struct PlayHabits {
    /// Now and then goes back to the menu by the pause panel, and into the open world again.
    bool Travels = false;
};

/// Plays on a seed: runs, jumps, swings, flies, fights and climbs into cars, looks about, now and then opens a screen
/// and leaves it as a player would. A hero who wanders out over the sea is brought back to the streets.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint64_t seed, PlayHabits habits = {})
        : game(game), dice(seed), habits(habits) {}

    /// About half a second of play.
    void Play();
    /// Takes the fingers off every key and button, as before reaching for a menu.
    void LetGo();
    /// To the menu as a player goes: out of whatever is up, Esc, Main menu, Yes.
    void ToTheMenu();
    /// To the menu and back into the open world.
    void Travel();

private:
    /// Leaves the panel that stops the game, as a player would.
    void LeaveHeldPanel();

    GameDriver& game;
    Random dice;
    PlayHabits habits;
};

}  // namespace Testing
