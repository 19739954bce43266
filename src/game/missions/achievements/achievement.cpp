#include "game/missions/achievements/achievement.h"

#include "game/core/profile/base_profile.h"

namespace Game {

void Achievement::Init() { achiveParams = {}; }

void Achievement::SaveAchiev() { BaseProfile::StoreValue(achiveParams, achievementName); }

void Achievement::LoadAchiev() { achiveParams = BaseProfile::ResolveValue(achievementName, achiveParams); }

}  // namespace Game
