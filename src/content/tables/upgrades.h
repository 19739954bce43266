#pragma once

#include "content/content.h"
#include "game/economy/stats/stats_manager.h"

namespace Content {

/// The hero's stats at each upgrade level.
Ref<UpgradeList> Upgrades();

}  // namespace Content
