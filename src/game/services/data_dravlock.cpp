#include "game/services/data_dravlock.h"

#include "game/services/logging.h"

namespace Game {

void Data_Dravlock::RewardedAdWatched() {
    Logging::Log("Reward Received");
    // TODO(services): the grant of each request flag.
}

}  // namespace Game
