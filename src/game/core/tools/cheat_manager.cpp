#include "game/core/tools/cheat_manager.h"

#include "engine/device/device.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/game_manager.h"

namespace Game {

void CheatManager::AddExperience() {
    // TODO(economy): LevelManager's AddExperience(expForAdd, false).
}

void CheatManager::AddHealth() {
    // TODO(character): set the player's current and maximum health to healthForAdd.
}

void CheatManager::ResetStamina() {
    // TODO(character): fill the player's stamina.
}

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
