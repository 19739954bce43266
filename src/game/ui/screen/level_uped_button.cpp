/*
 * Shows or hides its object by the player's upgrade points, read once at creation and then
 * followed through a listener.
 */
#include "game/ui/screen/level_uped_button.h"

#include "game/core/profile/player_info_manager.h"

namespace Game {

void LevelUpedButton::OnCreate() {
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    Activator(counters->GetInfoValue(PlayerInfoType::UpgradePoints));
    counters->AddOnValueChangedEvent(PlayerInfoType::UpgradePoints, this, &LevelUpedButton::Activator);
}

}  // namespace Game
