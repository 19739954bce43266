#include "game/missions/game_event_manager.h"

#include "game/missions/achievements/achievement.h"
#include "game/missions/quests/tasks.h"

// One event reaches the quests, the achievements, or both, with the same arguments for every receiver.

namespace Game {
namespace {

/// Hands the event to the quest's current task.
template <class Deliver>
GameEventManager::QwestAction ForTask(Deliver deliver) {
    return [deliver](Qwest& qwest) {
        if (const Ref<BaseTask> task = qwest.currentTask) deliver(*task);
    };
}

template <class Deliver>
GameEventManager::AchievementAction ForAchievement(Deliver deliver) {
    return [deliver](Achievement& achievement) { deliver(achievement); };
}

}  // namespace

template <class Deliver>
void GameEventManager::GameEvent::ToBoth(const Deliver& deliver) {
    hub.ByPass(ForTask(deliver));
    hub.ByByPass(ForAchievement(deliver));
}

void GameEventManager::GameEvent::PlayerDeadEvent(DethType kind) {
    // Tasks only need to know that he died; the achievements care how.
    hub.ByPass(ForTask([](IEvent& task) { task.PlayerDeadEvent(DethType::None); }));
    hub.ByByPass(ForAchievement([kind](IEvent& achievement) { achievement.PlayerDeadEvent(kind); }));
}

void GameEventManager::GameEvent::NpcKilledEvent(Vec3 position, Faction faction, Ref<HitEntity> victim,
                                                 Ref<HitEntity> killer) {
    ToBoth([=](IEvent& receiver) { receiver.NpcKilledEvent(position, faction, victim, killer); });
}

void GameEventManager::GameEvent::PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) {
    ToBoth([=](IEvent& receiver) { receiver.PickedQwestItemEvent(position, type, relatedTask); });
}

void GameEventManager::GameEvent::PointReachedEvent(Vec3 position, Ref<BaseTask> task) {
    ToBoth([=](IEvent& receiver) { receiver.PointReachedEvent(position, task); });
}

void GameEventManager::GameEvent::PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task,
                                                             Ref<DrivableVehicle> vehicle) {
    ToBoth([=](IEvent& receiver) { receiver.PointReachedByVehicleEvent(position, task, vehicle); });
}

void GameEventManager::GameEvent::GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ToBoth([=](IEvent& receiver) { receiver.GetIntoVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {
    ToBoth([=](IEvent& receiver) { receiver.GetOutVehicleEvent(vehicle); });
}

void GameEventManager::GameEvent::PickUpCollectionEvent(std::string collectionName) {
    hub.ByByPass(ForAchievement([&](IEvent& achievement) { achievement.PickUpCollectionEvent(collectionName); }));
}

void GameEventManager::GameEvent::GetLevelEvent(int level) {
    hub.ByByPass(ForAchievement([=](IEvent& achievement) { achievement.GetLevelEvent(level); }));
}

void GameEventManager::GameEvent::GetShopEvent() {
    hub.ByByPass(ForAchievement([](IEvent& achievement) { achievement.GetShopEvent(); }));
}

void GameEventManager::GameEvent::VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {
    hub.ByByPass(ForAchievement([=](IEvent& achievement) { achievement.VehicleDrawingEvent(vehicle); }));
}

void GameEventManager::GameEvent::BuyItemEvent(Ref<GameItem> item) {
    hub.ByPass(ForTask([=](IEvent& task) { task.BuyItemEvent(item); }));
}

void GameEventManager::ByPass(const QwestAction& action) {
    const std::vector<Ref<Qwest>> snapshot = ActiveQwests;
    for (const Ref<Qwest>& qwest : snapshot) {
        if (!qwest) continue;
        // Asked afresh for each: a timed quest that ends on this event lets the rest hear it.
        if (TimeQwestActive() && qwest != CurrentTimeQwest) continue;
        action(*qwest);
    }
}

void GameEventManager::ByByPass(const AchievementAction& action) {
    const std::vector<Ref<Achievement>> snapshot = activeAchievements;
    for (const Ref<Achievement>& achievement : snapshot) {
        if (!achievement) continue;
        action(*achievement);
        // What the event counted is kept at once, not at the next pause: a kill must not take it back.
        if (achievement) achievement->SaveAchiev();
    }
}

}  // namespace Game
