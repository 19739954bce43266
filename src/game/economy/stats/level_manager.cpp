/*
 * Adds experience, converts it into levels and announces each level gained. ExpForNextLevel caches
 * the need of the present level and has to be refreshed whenever the level changes, which
 * AddExperience does after LevelUp.
 */
#include "game/economy/stats/level_manager.h"

#include "engine/online/analytics.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/game_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/services/offers/data_dravlock.h"

namespace Game {

void LevelManager::OnCreate() {
    ReplaceInstance();
    // Before this the need is 0, a threshold that any gain would meet.
    UpdateNeed();
}

void LevelManager::UpdateNeed() { ExpForNextLevel = CalculateExpForLvl(PlayerInfoManager::Level(), ExpForFirstLevel); }

int LevelManager::CalculateExpForLvl(int lvl, int exp) const {
    for (int level = 0; level < lvl; ++level) {
        const auto need = static_cast<float>(exp);
        // The fraction is dropped at each level. With 1000 and 0.1, level 1 needs 1100 and level 2
        // needs 1210.
        exp = static_cast<int>(PercenOfExpForNextLevel * need + need);
    }
    return exp;
}

void LevelManager::AddExperience(int exp, bool useVIPmult) {
    const Ref<PlayerInfoManager> counters = PlayerInfoManager::Instance();
    counters->ChangeInfoValue(PlayerInfoType::Experience, exp, useVIPmult);
    while (PlayerInfoManager::Experience() >= ExpForNextLevel) {
        LevelUp();
        // Uses the old need, so it must come before UpdateNeed. A gain of 2500 at level 0 leaves
        // 1500 against 1100, then 400 against 1210, and the loop stops at level 2.
        const int leftover = PlayerInfoManager::Experience() - ExpForNextLevel;
        UpdateNeed();
        PlayerInfoManager::SetExperience(0);
        counters->ChangeInfoValue(PlayerInfoType::Experience, leftover);
    }
}

void LevelManager::LevelUp() {
    PlayerInfoManager::SetUpgradePoints(PlayerInfoManager::UpgradePoints() + 1);
    // Raised before the notifications, so that they report the new level. Listeners still see the
    // old need and the unreduced experience.
    PlayerInfoManager::SetLevel(PlayerInfoManager::Level() + 1);
    OnLevelUpAction();
    Data_Dravlock::SendMissionComplete(PlayerInfoManager::Level());
    if (GameManager::ShowDebugs()) Log::Info("new lvl: {}", PlayerInfoManager::Level());
    Online::DesignAnalytics::ProgressionEvent(Online::DesignAnalytics::Progression::Complete,
                                              " Level " + std::to_string(PlayerInfoManager::Level()));
    if (const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny())
        hub->Event->GetLevelEvent(PlayerInfoManager::Level());
}

}  // namespace Game
