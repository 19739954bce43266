/*
 * Logs which checks a number or a flask passes; nothing is returned.
 */
#include "game/core/tools/fizz_buzz.h"

#include <algorithm>

namespace Game {

void FizzBuzz::CheckNumber(int number) {
    if (number % 3 == 0) {
        Log::Info("fizz");
    } else if (number % 5 == 0) {
        Log::Info("buzz");
    }
}

void FizzBuzz::CheckFlask(std::span<const Color> layers, int capacity) {
    if (layers.empty()) {
        Log::Info("Flask is Empty");
        return;
    }
    // The last layer is the top, and equal ones anywhere count: red, blue, red gives 2. back()
    // needs the empty check above.
    const auto likeTheTop = std::ranges::count(layers, layers.back());
    Log::Info("counter : {}", likeTheTop);
    if (std::ssize(layers) >= capacity) Log::Info("flask is filled");
    if (likeTheTop == std::ssize(layers)) Log::Info("All color are same");
}

}  // namespace Game
