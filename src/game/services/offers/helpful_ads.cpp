/*
 * Carries out the help of each offer once it is accepted: health, time, stamina, repair, currency
 * or ammunition. Each HelpAccepted looks up its target afresh and does nothing if it is absent.
 * The Procent values for health, stamina and repair are fractions of the stat's maximum, not of
 * what is left.
 */
#include "game/services/offers/helpful_ads.h"

#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/missions/quests/qwest_timer_manager.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

Ref<Player> Hero() {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    return players ? players->Player : nullptr;
}

void Log(MessageType type, std::string_view text) {
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny()) log->RegisterNewMessage(type, text);
}

}  // namespace

void HealingAds::HelpAccepted() {
    const Ref<Player> hero = Hero();
    if (!hero) return;
    CharacterStat& health = hero->HealthStat();
    // A negative value would swallow part of the healing. At -20 with a maximum of 200 and
    // HealProcent 0.5, health becomes 1 before 100 is added.
    if (health.Current < 0) health.Current = 1;
    hero->AddHealth(HealProcent * health.Max);
    // Rounds, since a float product can land just under a whole number; 0.25 is logged as 25%.
    Log(MessageType::HealthPack, fmt::format("{}% ", RoundToInt(HealProcent * 100)));
}

void TimeAds::HelpAccepted() {
    if (const Ref<QwestTimerManager> timer = QwestTimerManager::InstanceIfAny())
        timer->AddAdditionalTimeOfProcentMaxTime(ProcentTime);
}

void SecondBreathAds::HelpAccepted() {
    if (const Ref<Player> hero = Hero()) {
        CharacterStat& stamina = hero->stats.stamina;
        stamina.Change(RecoveryProcent * stamina.Max);
    }
}

void RepairAds::HelpAccepted() {
    const Ref<PlayerInteractionsManager> interactions = PlayerInteractionsManager::InstanceIfAny();
    const Ref<DrivableVehicle> vehicle = interactions ? interactions->LastDrivableVehicle : nullptr;
    // Each link of the chain may be null and passes null on, so one test at the end is enough.
    const Ref<VehicleStatus> status = vehicle ? vehicle->GetVehicleStatus() : nullptr;
    if (status) status->Repair(RepairProcent * status->HealthStat().Max);
}

void MoneyAds::HelpAccepted() {
    if (ByGems) {
        PlayerInfoManager::SetGems(PlayerInfoManager::Gems() + AddedMoney);
        // Returns before the log line, so only money is logged.
        return;
    }
    // The counter writes "Money" itself.
    PlayerInfoManager::SetMoney(PlayerInfoManager::Money() + AddedMoney);
    Log(MessageType::Money, std::to_string(AddedMoney));
}

void AmmoAds::HelpAccepted() {
    if (const Ref<Player> hero = Hero()) hero->AddAmmoForCurrentWeapon();
}

}  // namespace Game
