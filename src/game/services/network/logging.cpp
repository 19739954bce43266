/*
 * Forwards each message as a format argument, so braces in it stay literal.
 */
#include "game/services/network/logging.h"

#include "engine/base/log.h"
#include "game/services/network/advela_ads_manager.h"

namespace Game {

void Logging::Log(std::string_view message) {
    if (!*AdvelaAdsManager::Logs) Engine::Log::Info("{}", message);
}

}  // namespace Game
