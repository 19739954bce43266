#pragma once

#include "game/game.h"
#include "game/missions/quests/qwest.h"

namespace Content {

/// The storyline as built-in data: fifteen quests in a ring, parents before their follow-ups.
class NewLevel : public Game::Component {
public:
    static Game::QwestList GetNewLevels();
};

/// What the storyline pays in items; the catalogue holds them.
namespace StoryItems {
inline constexpr int Ammunition = -2720466;  ///< Bought in the second quest.
inline constexpr int Rewards[] = {-192958, -899488, -967628, -192768, -521134, -496484, -31098};
}  // namespace StoryItems

}  // namespace Content
