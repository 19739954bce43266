#pragma once

#include "content/content.h"
#include "game/economy/stats/stat_view.h"
#include "game/economy/stats/stats_manager.h"

namespace Content {

/// The hero's stats at each upgrade level.
Ref<UpgradeList> Upgrades();
/// How each stat is named and drawn on the screens.
Ref<StatIconList> StatIcons();

}  // namespace Content
