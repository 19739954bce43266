#include "game/core/tools/cheat_manager.h"

#include "engine/device/device.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/game_manager.h"
#include "game/economy/stats/level_manager.h"

namespace Game {

void CheatManager::AddExperience() { LevelManager::Instance()->AddExperience(expForAdd); }

void CheatManager::AddHealth() {
    const auto health = static_cast<float>(healthForAdd);
    PlayerManager::Instance()->Player->Health.Setup(health, health);
}

void CheatManager::ResetStamina() { PlayerManager::Instance()->Player->stats.stamina.Setup(); }

void CheatManager::AddMoney() { PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Money, moneyForAdd); }

void CheatManager::AddGems() { PlayerInfoManager::Instance()->ChangeInfoValue(PlayerInfoType::Gems, GemsForAdd); }

void CheatManager::CompleteTask() {
    // TODO(missions): if the event hub has a marked quest, MoveToTask its current task's NextTask and return.
    if (GameManager::ShowDebugs()) Log::Info("no marked qwest");
}

void CheatManager::Teleport() {
    // TODO(ui): cast a ray down from 1000 m above the mini map's user mark, against everything, and give the hit point
    // to PlayerInteractionsManager's TeleportPlayerToPosition, if that manager exists.
}

void CheatManager::OnCreate() { cheatPanel->SetActive(Device::IsDebug()); }

void ClearPrefsButton::Click() { BaseProfile::ClearProfile(); }

}  // namespace Game
