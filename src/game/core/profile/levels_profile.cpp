/*
 * Keeps a level's star count and availability as two separate profile entries, whose keys are
 * built from the level number and a suffix.
 */
#include "game/core/profile/levels_profile.h"

#include <fmt/core.h>

#include "game/core/profile/base_profile.h"

namespace Game::LevelsProfile {
namespace {

// Saved games have this spelling.
constexpr auto kAvailableSuffix = "LevelInfo.isAvaiable";
constexpr auto kStarsSuffix = "LevelInfo.StarsCount";

}  // namespace

// Reading can also write: an entry that is missing or unreadable is stored as 0 or false.
LevelInfo GetLevelInfo(int level) {
    return {.StarsCount = BaseProfile::ResolveValue(GetLevelId(level, kStarsSuffix), 0),
            .IsAvailable = BaseProfile::ResolveValue(GetLevelId(level, kAvailableSuffix), false)};
}

void SetLevelInfo(int level, const LevelInfo& info) {
    BaseProfile::StoreValue(info.IsAvailable, GetLevelId(level, kAvailableSuffix));
    BaseProfile::StoreValue(info.StarsCount, GetLevelId(level, kStarsSuffix));
}

// Level 3 gives "LevelInfo_3_LevelInfo.StarsCount" for its stars.
std::string GetLevelId(int level, std::string_view suffix) { return fmt::format("LevelInfo_{}_{}", level, suffix); }

}  // namespace Game::LevelsProfile
