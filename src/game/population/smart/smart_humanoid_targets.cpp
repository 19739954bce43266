/*
 * Keeps an NPC's three lists of possible targets and picks from them the one to go after. A
 * newcomer lands on the personal list, the sight list or the secondary sight list, unless he is
 * friendly. The choice goes through them in that order and stops at the first that yields anyone,
 * so a distant personal enemy beats a near one who was merely seen. It also tidies the lists as it
 * goes: dead and inactive targets it meets are dropped, and an inactive player is swapped for
 * whatever represents him now. Whether a straight line to a target is clear is a separate
 * question, answered by a linecast.
 */
#include "engine/physics/physics.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "game/core/session/game_manager.h"
#include "game/population/driver_status.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_damage_reciever.h"
#include "game/population/ragdoll/ragdoll_status.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/population/smart/npc_sensors.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Game {
namespace {

Relations RelationBetween(const HitEntity& own, const HitEntity& other) {
    return FactionsManager::Instance()->GetRelations(own.Faction, other.Faction);
}

// The player comes in two shapes: his own `Player` body, or the `DriverStatus` marked as his while
// he sits in a vehicle.
bool IsPlayerEntity(const HitEntity& target) {
    if (target.Faction == Faction::Player && dynamic_cast<const Player*>(&target)) return true;
    const auto* driver = dynamic_cast<const DriverStatus*>(&target);
    return driver && driver->IsPlayer;
}

bool IsPlayersRagdoll(const HitEntity& target) {
    const auto* ragdoll = dynamic_cast<const RagdollStatus*>(&target);
    return ragdoll && ragdoll->wakeUper && ragdoll->wakeUper->IsPlayer();
}

void Debug(const SmartHumanoidController& brain, std::string_view text) {
    if (brain.DebugLog && GameManager::ShowDebugs()) Log::Info("{}", text);
}

}  // namespace

bool SmartHumanoidController::PersonalTargetValid(const Ref<HitEntity>& target) const {
    return target && currentStatus && RelationBetween(*currentStatus, *target) != Relations::Friendly;
}

// A maniac attacks anyone who is not friendly; others need an openly hostile relation.
bool SmartHumanoidController::SensorTargetValid(const Ref<HitEntity>& target) const {
    if (!target || !currentStatus) return false;
    const Relations relations = RelationBetween(*currentStatus, *target);
    return IsFCKingManiac ? relations != Relations::Friendly : relations == Relations::Hostile;
}

// Covers whatever hangs below the NPC's own root, so he never lists a piece of himself as seen.
// Without a root only his own status is recognised.
bool SmartHumanoidController::IsPartOfMe(const HitEntity& target) const {
    return &target == currentStatus.Get() || (rootTransform && target.Host().IsWithin(*rootTransform));
}

// The target goes on the sight list as well. `RemoveTarget` never touches the personal list, so
// the hunt outlives a removal by the sensors.
void SmartHumanoidController::AddPersonalTarget(Ref<HitEntity> target) {
    if (!IsInited || !target || !currentStatus || RelationBetween(*currentStatus, *target) == Relations::Friendly)
        return;
    if (!std::ranges::count(personalTargets, target)) personalTargets.push_back(target);
    AddTarget(target, false);
}

// Duplicates are looked for only in the list being added to, so one target may stand on both sight
// lists.
void SmartHumanoidController::AddTarget(Ref<HitEntity> target, bool secondary) {
    if (!IsInited || !target || !currentStatus || RelationBetween(*currentStatus, *target) == Relations::Friendly ||
        IsPartOfMe(*target))
        return;
    auto& list = secondary ? secondaryTargetInSightSensor : targetInSightSensor;
    if (!std::ranges::count(list, target)) list.push_back(target);
}

void SmartHumanoidController::RemoveTarget(Ref<HitEntity> target, bool keepPlayer) {
    if (!IsInited || !target) return;
    if (keepPlayer && target->Faction == Faction::Player) return;
    // While he runs out, a removal costs him only the secondary entry; the main sight list stays
    // as it is.
    if (currentActionState != ActionState::RunOut) std::erase(targetInSightSensor, target);
    std::erase(secondaryTargetInSightSensor, target);
}

// `target` must not refer to an element of these three lists: erasing shifts elements, and the
// value compared against would change midway. `ChooseFrom` passes an element of its scratch list.
void SmartHumanoidController::ForgetEverywhere(const Ref<HitEntity>& target) {
    for (auto* list : {&personalTargets, &targetInSightSensor, &secondaryTargetInSightSensor})
        std::erase(*list, target);
}

// `range` comes back as a squared distance, or infinity when nobody was chosen.
Ref<HitEntity> SmartHumanoidController::FindNearesEnemyTarget(float& range) {
    range = kInfinity;
    Ref<HitEntity> best;
    if (personalTargets.empty() && targetInSightSensor.empty() && secondaryTargetInSightSensor.empty()) {
        Debug(*this, "Вокруг ни души");
        return best;
    }
    // Short-circuiting makes the order strict: a list is looked at only if the ones before it
    // chose nobody.
    if (!ChooseFrom(personalTargets, 1, best, range) && !ChooseFrom(targetInSightSensor, 2, best, range))
        ChooseFrom(secondaryTargetInSightSensor, 3, best, range);

    // Armour shields the driver, so the vehicle's own status becomes the target. `range` keeps the
    // distance to the driver.
    if (const auto* driver = dynamic_cast<DriverStatus*>(best.Get()); driver && driver->InArmoredVehicle) {
        if (const auto vehicle = driver->GetInParents<DrivableVehicle>(Inactive::Include)) {
            if (const auto status = vehicle->GetInChildren<VehicleStatus>()) best = status;
        }
    }
    Debug(*this, best ? "Выбрал целью " + best->Host().Name() : std::string("Не нашел подходящей цели"));
    return best;
}

// Lowers `range` and replaces `best` only for a nearer candidate, and tells whether it did so.
// With foes 5 and 3 units away, 25 beats infinity and then 9 beats 25.
bool SmartHumanoidController::ChooseFrom(std::vector<Ref<HitEntity>>& list, int tier, Ref<HitEntity>& best,
                                         float& range) {
    const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
    // The list may change on the way: an inactive player is replaced by what stands in for him. The scratch lists
    // keep their room from one choice to the next.
    std::vector<Ref<HitEntity>>& candidates = tier == 1   ? personalTargetsToAttack
                                              : tier == 2 ? targetsToAttack
                                                          : secondaryTargetsToAttack;
    // The loop below walks this copy, because adding and forgetting targets would invalidate
    // iterators into `list`. It dereferences candidates unchecked, so the predicates have to
    // reject null ones.
    candidates.clear();
    std::ranges::copy_if(list, std::back_inserter(candidates),
                         tier == 1 ? personaltargetsToAttackPredicate : targetsToAttackPredicate);
    std::erase_if(list, std::logical_not{});
    const float reach = SightReach();
    bool chose = false;
    for (const Ref<HitEntity>& target : candidates) {
        if (!target->IsLive() || !target->Host().IsActive()) {
            const bool standsInForPlayer = IsPlayerEntity(*target) || (tier == 1 && IsPlayersRagdoll(*target));
            if (standsInForPlayer && players) {
                // The replacement joins the live lists, not `candidates`, so this tier first
                // weighs him at the next choice. A personal one also joins the sight list and may
                // be picked by tier 2 in the same call.
                const Ref<HitEntity> replacement = players->PlayerAsTarget();
                if (replacement && replacement != target) {
                    if (tier == 1)
                        AddPersonalTarget(replacement);
                    else
                        AddTarget(replacement, tier == 3);
                }
            }
            // Getting in or out makes the player inactive only for a moment. He is passed over
            // this time but stays listed, so the chase goes on afterwards.
            const bool boarding = target->Faction == Faction::Player && dynamic_cast<Player*>(target.Get()) &&
                                  players && players->IsGettingInOrOut();
            if (!boarding) ForgetEverywhere(target);
            continue;
        }
        if (target->IsDead()) {
            ForgetEverywhere(target);
            continue;
        }
        const Vec3 point =
            target->MainCollider ? target->MainCollider->ClosestPointOnBounds(Position()) : target->Position();
        // Squares are compared throughout, which spares the root. A reach of 40 admits up to 1600;
        // with no `sight` the reach is infinite and nobody is filtered out.
        const float squared = SqrLength(point - Position());
        // One who only saw a foe goes after him while he can see him: a player out of sight stays on the lists, to
        // be taken up again when he comes back, but nobody crosses the city for a man he glimpsed. Whoever hurt or
        // alarmed him he hunts wherever he goes.
        if (tier != 1 && squared > reach * reach) continue;
        if (squared < range) {
            range = squared;
            best = target;
            chose = true;
        }
    }
    return chose;
}

float SmartHumanoidController::SightReach() const { return sight ? sight->Reach() : kInfinity; }

// The line runs between the two shoot points. Big dynamic bodies do not block the view of a
// vehicle or driver, nor small ones that of a ragdoll part. A hit on the target or on the NPC
// himself also counts as a clear view.
bool SmartHumanoidController::TargetInSightLine(const HitEntity& target) const {
    if (!currentStatus || !AnimationController) return false;
    LayerMask mask = AnimationController->GroundLayerMask;
    if (dynamic_cast<const VehicleStatus*>(&target) || dynamic_cast<const DriverStatus*>(&target))
        mask = mask & ~bigDynamicLM;
    if (dynamic_cast<const RagdollDamageReciever*>(&target)) mask = mask & ~smallDynamicLM;
    const Vec3 from = rootTransform->Position() + currentStatus->NPCShootVectorOffset();
    const Vec3 to = target.Position() + target.NPCShootVectorOffset();
    const auto hit = Physics::Linecast(from, to, mask);
    return !hit || hit->Owner->IsWithin(target.Host()) || hit->Owner->IsWithin(*rootTransform);
}

}  // namespace Game
