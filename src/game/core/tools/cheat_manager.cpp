/*
 * Carries out the debug panel's actions by calling the managers that own the values, so it holds
 * nothing but the amounts to add. The stat and currency actions use `Instance()` directly, whereas
 * the quest and teleport actions look for their managers first and do nothing to the game when one
 * is absent.
 */
#include "game/core/tools/cheat_manager.h"

#include "engine/device/device.h"
#include "engine/physics/physics.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/session/game_manager.h"
#include "game/economy/stats/level_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/ui/map/mini_map.h"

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
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    // No hub and no marked quest both end up as an empty `marked`, so they share the log line
    // below with a quest that has no current task.
    if (const Ref<Qwest> marked = hub ? hub->MarkedQwest : nullptr) {
        if (marked->currentTask) return marked->MoveToTask(marked->currentTask->NextTask);
    }
    if (GameManager::ShowDebugs()) Log::Info("no marked qwest");
}

void CheatManager::Teleport() {
    constexpr float kAbove = 1000;
    const Ref<MiniMap> map = MiniMap::InstanceIfAny();
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::InstanceIfAny();
    // Without a mark there is no destination, so the player stays where he is.
    if (!map || !map->UserMark || !interactions) return;
    const Vec3 mark = map->UserMark->Position();
    // The first thing he can stand on: the sky's ceiling and the zones in the air are only triggers.
    std::vector<RaycastHit> hits = Physics::RaycastAll({mark.x, kAbove, mark.z}, kDown, kInfinity, LayerMask::All());
    // The search below takes the first solid hit, which is the highest one only once the hits are
    // sorted by distance from the ray's start. With a trigger at height 300, a roof at 20 and a
    // road at 0, the player lands on the roof.
    Physics::SortNearestFirst(hits);
    const auto ground = std::ranges::find_if(hits, [](const RaycastHit& hit) { return !hit.Collider->IsTrigger(); });
    // If the ray meets nothing but triggers, he is not moved.
    if (ground != hits.end()) interactions->TeleportPlayerToPosition(ground->Point);
}

void CheatManager::OnCreate() { cheatPanel->SetActive(Device::IsDebug()); }

void ClearPrefsButton::Click() { BaseProfile::ClearProfile(); }

}  // namespace Game
