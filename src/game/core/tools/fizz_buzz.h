#pragma once

#include <span>

#include "game/game.h"

namespace Game {

/// Scratch checks for puzzle ideas. They only write to the log.
class FizzBuzz : public Component {
public:
    static void CheckNumber(int number);
    /// Describes one flask of a colour-sorting puzzle.
    static void CheckFlask(std::span<const Color> layers, int capacity);
};

}  // namespace Game
