#pragma once

#include "engine/math/random.h"
#include "support/game_driver.h"

namespace Testing {

/// Plays on a seed: runs, jumps, swings, flies, fights and climbs into cars, looks about, now and then opens a screen
/// and leaves it as a player would. A hero who wanders out over the sea is brought back to the streets.
class RandomPlayer {
public:
    RandomPlayer(GameDriver& game, std::uint64_t seed) : game(game), dice(seed) {}

    /// About half a second of play.
    void Play();
    /// Takes the fingers off every key and button, as before reaching for a menu.
    void LetGo();

private:
    GameDriver& game;
    Random dice;
};

}  // namespace Testing
