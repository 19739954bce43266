/*
 * Counts dropped items, kills and combo multipliers towards a goal and calls `Done()` when it is
 * reached. The collecting task gets its facts from the hub, as the current task of an active
 * quest. The massacre and combo tasks subscribe to the entity and combo managers themselves, so
 * they have to apply the hub's timed-quest rule on their own. What `TaskStart` sets up, such as
 * search objects, subscriptions or a lent weapon, `Finished` takes down again, so a change to one
 * needs its counterpart in the other.
 */
#include "engine/serial/enum_names.h"
#include "game/character/entity_manager.h"
#include "game/character/player/player_manager.h"
#include "game/combat/combos/combo_manager.h"
#include "game/combat/weapons/weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/pickups/pick_up.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/tasks.h"
#include "game/missions/search/search_processing.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/vehicle_status.h"

// The tasks that are done by fighting: collecting what victims drop, a massacre, a combo.

namespace Game {
namespace {

constexpr float kRagdollClearRadius = 100;  ///< Metres around him cleared after a massacre.

/// While a timed quest runs, the others hear nothing; a task that listens by itself must ignore it too.
bool HeardByItsQuest(const BaseTask& task) {
    const Ref<GameEventManager> hub = GameEventManager::InstanceIfAny();
    // With timed quest A running, a kill for a massacre in quest B gives false and is not counted.
    // Without a hub there can be no timed quest, so the task hears everything.
    return !hub || !hub->TimeQwestActive() || task.CurrentQwest == hub->CurrentTimeQwest;
}

// Null when there is no items manager; the callers test the result before they use it.
Ref<GameItemWeapon> WeaponItem(int id) {
    const Ref<ItemsManager> items = ItemsManager::InstanceIfAny();
    return items ? items->GetItem(id).As<GameItemWeapon>() : nullptr;
}

}  // namespace

void CollectItemsTask::TaskStart() {
    // Both searches sit on this one object, so destroying it in `Finished` ends the two together.
    searchGo = Scenes::Current().Add("SearchProcessing_CollectItemsTask");
    SearchProcessing::Start<QuestPickUp>(
        *searchGo, [type = PickupType](QuestPickUp& pickup) { return pickup.type == type; }, MarksCount,
        MarksTypePickUp);
    SearchProcessing::Start<HumanoidStatusNPC>(
        *searchGo, [faction = TargetFaction](HumanoidStatusNPC& npc) { return npc.Faction == faction; }, MarksCount,
        MarksTypeNPC);
    BaseTask::TaskStart();
    itemsCollected = 0;
}

// The killer is not looked at: a victim of the right faction drops an item whoever killed it. The
// item only counts later, when its pickup comes back through `PickedQwestItemEvent`.
void CollectItemsTask::NpcKilledEvent(Vec3 position, Faction faction, Ref<HitEntity>, Ref<HitEntity>) {
    if (faction != TargetFaction) return;
    GameEventManager& hub = *GameEventManager::Instance();
    const auto ofType = [&](const Template& prefab) {
        // The type is read from the template's prototype, so nothing has to be spawned to find the
        // right one.
        const Ref<QuestPickUp> pickup = prefab.Prototype().Get<QuestPickUp>();
        return pickup && pickup->type == PickupType;
    };
    const auto prefab = std::ranges::find_if(hub.questPickUps, ofType);
    // Without a template of the wanted type the victim drops nothing.
    if (prefab == hub.questPickUps.end()) return;
    PoolManager& pools = *PoolManager::Instance();
    const Ref<QuestPickUp> pickup = pools.GetFromPool<QuestPickUp>(*prefab);
    // The callback captures nothing and finds the pickup through the returned object, so it does
    // not depend on this task still being there.
    pools.AddBeforeReturnEvent(pickup, {nullptr, [](Object& returned) {
                                            if (const Ref<QuestPickUp> gone = returned.Get<QuestPickUp>())
                                                gone->DeInit();
                                        }});
    pickup->Host().SetParent(hub.Host());
    // Ties the item to this task; `PickedQwestItemEvent` ignores a pickup that names another one.
    pickup->RelatedTask = *this;
    // The flat circle's y becomes the world's z. A body at x 10, z 20 with a scatter of (0.5,
    // -0.5) drops its item at x 10.5, z 19.5, so several victims on one spot do not stack their
    // items.
    const Vec2 scatter = Dice().InsideUnitCircle();
    pickup->Host().SetPosition(
        {position.x + scatter.x, position.y + QuestPickUp::QuestItemSpawnY, position.z + scatter.y});
}

void CollectItemsTask::PickedQwestItemEvent(Vec3, QwestPickupType type, Ref<BaseTask> relatedTask) {
    // Two quests may collect the same type at once; each counts only what its own victims dropped.
    if (relatedTask.Get() != this || type != PickupType) return;
    // Counted first, then compared: with a goal of 3 the third item finishes the task.
    if (++itemsCollected >= InitialCountToCollect) Done();
}

void CollectItemsTask::PlayerDeadEvent(DethType) {
    // Death costs the hero all he has collected, and the count is cleared before the task steps
    // back.
    itemsCollected = 0;
    Back();
}

std::string CollectItemsTask::TaskStatus() const {
    return fmt::format("{}\nItem collected {}/{}", TaskText, itemsCollected, InitialCountToCollect);
}

void CollectItemsTask::Finished() {
    if (searchGo) searchGo->Destroy();
    BaseTask::Finished();
}

void MassacreTask::TaskStart() {
    started = false;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    // Leaves before anything is set up, the base start included. `started` stays false, which
    // tells `Finished` that there is nothing to undo.
    if (!players->PlayerIsDefault()) return;
    started = true;
    BaseTask::TaskStart();
    // Makes the hub's `TaskSelectionAvailable()` false until `Finished` clears it.
    GameEventManager::Instance()->MassacreTaskActive = true;
    if (const Ref<GameItemWeapon> weapon = WeaponItem(WeaponItemID); weapon && weapon->Weapon) {
        WeaponController& arms = *players->WeaponController();
        const WeaponSlotTypes type = WeaponController::GetTargetSlot(*weapon->Weapon.Prototype().Get<Weapon>());
        weaponSlot = arms.WeaponSet.FirstSlotOfType(type);
        if (weaponSlot != WeaponSet::kNoSlot) {
            // Remembers the id that `EquipWeapon` hands back, so that `Finished` can refill the
            // slot. The set is locked last, once the lent weapon is in place and chosen.
            defaultWeaponID = arms.EquipWeapon(*weapon, weaponSlot, true);
            arms.ChooseSlot(weaponSlot);
            arms.LockWeponSet();
        }
    }
    // The handler holds a bare `this`, so it must be removed in `Finished` under the same key.
    EntityManager::Instance()->PlayerKillEvent.Add(Ref<const Tracked>(*this),
                                                   [this](HitEntity& victim) { OnPlayerKill(victim); });
    searchGo = Scenes::Current().Add("SearchProcessing_MassacreTask");
    SearchProcessing::Start<HitEntity>(*searchGo, SearchProcess<HitEntity>::DefaultCondition, MarksCount, MarksTypeNPC);
}

void MassacreTask::OnPlayerKill(HitEntity& victim) {
    // A destroyed vehicle is a `HitEntity` too, but it is no victim here.
    if (!started || dynamic_cast<VehicleStatus*>(&victim) || !HeardByItsQuest(*this)) return;
    if (++currVictimsCount < RequiredVictimsCount) return;
    // From here on only the managers are used, not the task's own fields, which `Finished` resets.
    Done();
    if (const Ref<FactionsManager> factions = FactionsManager::InstanceIfAny()) {
        // The change is the current value negated: a standing of -6 passes 6.
        factions->ChangePlayerRelations(Faction::Police, -factions->GetPlayerRelationsValue(Faction::Police));
    }
    if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny()) traffic->CalmDownCops();
    const Ref<PlayerManager> players = PlayerManager::Instance();
    EntityManager::Instance()->ReturnAllLivingRagdollsAroundPoint(players->Player->Position(), kRagdollClearRadius);
}

std::string MassacreTask::TaskStatus() const {
    return fmt::format("{}\nKilled  {}/{}", TaskText, currVictimsCount, RequiredVictimsCount);
}

void MassacreTask::Finished() {
    BaseTask::Finished();
    // Only what the start did is undone: with another hero model it did nothing.
    if (!std::exchange(started, false)) return;
    GameEventManager::Instance()->MassacreTaskActive = false;
    const Ref<PlayerManager> players = PlayerManager::Instance();
    if (WeaponItem(WeaponItemID) && weaponSlot != WeaponSet::kNoSlot) {
        WeaponController& arms = *players->WeaponController();
        // The reverse of the start: unlock first, then empty the slot, then put the former weapon
        // back. If the remembered id gives no weapon, the slot stays empty.
        arms.UnlockWeponSet();
        arms.UnEquipWeapon(weaponSlot);
        if (const Ref<GameItemWeapon> former = WeaponItem(defaultWeaponID))
            arms.EquipWeapon(*former, weaponSlot, false);
    }
    weaponSlot = WeaponSet::kNoSlot;
    // The start does not zero the count, so the next run relies on this.
    currVictimsCount = 0;
    EntityManager::Instance()->PlayerKillEvent.RemoveAll(Ref<const Tracked>(*this));
    if (searchGo) searchGo->Destroy();
}

void ComboTask::TaskStart() {
    BaseTask::TaskStart();
    // A second run of the quest starts from nothing.
    maxComboAchieved = 0;
    const Ref<ComboManager> combos = ComboManager::Instance();
    if (!combos) return;
    // Only one of the two events is listened to: the weapon's own combo, or the overall one.
    ComboDelegate& counted = WeaponDependent ? combos->WeaponComboEvent : combos->OverallComboEvent;
    counted.Add(Ref<const Tracked>(*this), [this](const ComboInfo& combo) { Check(combo); });
}

// Runs on each combo report: drops those of the wrong weapon, shows the rest on the meter and
// keeps the best multiplier.
void ComboTask::Check(const ComboInfo& combo) {
    if (!HeardByItsQuest(*this)) return;
    ComboManager& combos = *ComboManager::Instance();
    const bool fits =
        !WeaponDependent || RequiredWeapon == WeaponNameList::Any || combo.WeaponNameInList == RequiredWeapon;
    // A combo with the wrong weapon resets the meter but leaves the best result so far untouched.
    if (!fits) return combos.UpdateComboMeter(0, "", true);
    combos.UpdateComboMeter(combo.ComboMultiplier, EnumName(combo.WeaponNameInList), false);
    // Only a new best goes on to the goal check. With a goal of 5, combos of 2, 4, 3 and 7 give
    // bests of 2, 4, 4 and 7, and the last one finishes the task.
    if (combo.ComboMultiplier <= maxComboAchieved) return;
    maxComboAchieved = combo.ComboMultiplier;
    // An overshoot counts: the combo may leap past the goal.
    if (maxComboAchieved >= RequiredComboCount) Done();
}

std::string ComboTask::TaskStatus() const {
    return fmt::format("{}\nMax combo achieved with {}: X{}/{}", TaskText, EnumName(RequiredWeapon), maxComboAchieved,
                       RequiredComboCount);
}

void ComboTask::Finished() {
    BaseTask::Finished();
    if (const Ref<ComboManager> combos = ComboManager::InstanceIfAny()) {
        // Removed from both events, so there is no need to know which one the start chose.
        combos->WeaponComboEvent.RemoveAll(Ref<const Tracked>(*this));
        combos->OverallComboEvent.RemoveAll(Ref<const Tracked>(*this));
        combos->UpdateComboMeter(0, "", true);
    }
}

}  // namespace Game
