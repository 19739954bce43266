#pragma once

#include <vector>

namespace Game {
class GameItem;
}

namespace Testing {

/// Things for cash that one owns at most once, in the shop's order; bought ones stay bought.
std::vector<Game::GameItem*> ThingsForCash();

}  // namespace Testing
