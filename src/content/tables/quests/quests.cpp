/*
 * Appends the callers' quests to the storyline's, moving each pointer out of the callers' list,
 * and serialises the single list as JSON.
 */
#include "content/tables/quests/quests.h"

#include "content/tables/quests/callers.h"
#include "content/tables/quests/storyline.h"
#include "game/core/profile/vorla_serializier.h"

namespace Content {

std::string OpenWorldQwestData() {
    Game::QwestList quests = NewLevel::GetNewLevels();
    for (std::shared_ptr<Game::Qwest>& caller : CallerQwests()) quests.push_back(std::move(caller));
    return Game::VorlaSerializier::JSONSerialize(quests);
}

}  // namespace Content
