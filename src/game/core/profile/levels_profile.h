#pragma once

#include <string>
#include <string_view>

namespace Game {

struct LevelInfo {
    int StarsCount = 0;
    bool IsAvailable = false;
};

/// The saved state of each level of the level menu.
namespace LevelsProfile {

LevelInfo GetLevelInfo(int level);
void SetLevelInfo(int level, const LevelInfo& info);
/// The profile key of one of a level's values.
std::string GetLevelId(int level, std::string_view suffix);

}  // namespace LevelsProfile
}  // namespace Game
