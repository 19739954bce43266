/*
 * Puts a pooled copy of a template at a spawn point when the point is switched on, its waiting
 * time is over and the spot is clear. OnEnable decides; Spawn fetches the copy and hooks
 * OnObjectReturning to its return to the pool, which frees the point and, after a kill or a
 * taking, sets the earliest next time. If something stands in an entity's way, SpawnWhenClear
 * takes over. The end of the respawn time does not itself spawn anything: the next switch-on does.
 */
#include "game/core/world/object_respawner.h"

#include "engine/physics/physics.h"
#include "game/character/entity_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/pickups/pick_up_manager.h"
#include "game/missions/collections/collection_pick_ups_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/smart/smart_humanoid_controller.h"

namespace Game {

void ObjectRespawner::OnEnable() {
    const bool isFirstTime = !std::exchange(awaked, true);
    if (!ObjectPrefab) return;
    // This has to precede the lookup below, since it may change ObjectType to a collection item.
    if (isFirstTime) PrepareOnce();

    const Ref<CollectionPickUpsManager> collections =
        ObjectType == RespawnedObjectType::CollectionItem ? CollectionPickUpsManager::InstanceIfAny() : nullptr;
    // The manager hands out the taken flags; a respawner that wakes before it asks for them.
    if (collections) collections->Initialize();
    if (!controlledObject && Time::Now() >= lostControllTime) {
        if (ObjectType == RespawnedObjectType::CollectionItem && isTaken) return;
        if (SpotIsTaken()) {
            waiting.Stop();
            waiting = StartRoutine(SpawnWhenClear());
            return;
        }
        Spawn();
    }
    if (controlledObject) {
        controlledObject->SetParent(Host().Parent());
        controlledObject->SetActive(true);
    }
    if (collections) collections->OnPickupCreate(*this, controlledObject);
    if (DebugVal) {
        Log::Info("controlledObject = {}", controlledObject ? controlledObject->Name() : "none");
        Log::Info("respawner = {}", Host().Name());
    }
}

bool ObjectRespawner::WasUsedUp(Object& object) const {
    if (ObjectType == RespawnedObjectType::Entity)
        return EntityManager::Instance()->EntityWasKilled(object.GetInChildren<HitEntity>(Inactive::Include));
    const Ref<PickUp> pickup = object.GetInChildren<PickUp>(Inactive::Include);
    return pickup && PickUpManager::Instance()->PickupWasTaked(*pickup);
}

void ObjectRespawner::PrepareOnce() {
    if (Host().ChildCount() > 0) Host().Child(0).Destroy();
    if (ObjectPrefab.Get<CollectionPickup>()) SetCollectionRespawner();
    if (DebugVal) Log::Info("isTaken = {}", isTaken);
}

bool ObjectRespawner::SpotIsTaken() const {
    constexpr LayerMask kMovers{Layer::Character, Layer::Ragdoll, Layer::HeroRagdoll, Layer::SmallDynamic,
                                Layer::BigDynamic};
    if (ObjectType != RespawnedObjectType::Entity) return false;
    // The template itself is measured, so nothing leaves the pool before the spot is clear.
    const Object& prototype = ObjectPrefab.Prototype();
    Bounds footprint;
    for (const Ref<Collider>& part : prototype.GetAllInChildren<Collider>(Inactive::Include)) {
        if (part->IsTrigger()) continue;
        const Bounds bounds = part->WorldBounds();
        // The three bits of corner pick maximum or minimum per axis: 5 is binary 101, so maximum
        // x, minimum y, maximum z. Corners go to local space so that the box can turn with the
        // spawn point.
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 point{corner & 1 ? bounds.Max.x : bounds.Min.x, corner & 2 ? bounds.Max.y : bounds.Min.y,
                             corner & 4 ? bounds.Max.z : bounds.Min.z};
            footprint.Include(prototype.PointToLocal(point));
        }
    }
    if (footprint.IsEmpty()) return false;
    const auto standing =
        Physics::OverlapBox(Position() + Rotation() * footprint.Center(), footprint.Extents(), Rotation(), kMovers);
    return std::ranges::any_of(standing, [&](const Ref<Collider>& collider) {
        return !collider->IsTrigger() && !collider->Host().IsWithin(Host());
    });
}

Routine ObjectRespawner::SpawnWhenClear() {
    constexpr float kRetry = 1;  ///< Seconds.
    do co_await Seconds{kRetry};
    while (SpotIsTaken());
    // The point may have been switched on again meanwhile and have spawned; another copy would
    // push the first out of controlledObject.
    if (controlledObject) co_return;
    Spawn();
    controlledObject->SetParent(Host().Parent());
    controlledObject->SetActive(true);
}

void ObjectRespawner::Spawn() {
    const Ref<PoolManager> pools = PoolManager::Instance();
    controlledObject = pools->GetFromPool(ObjectPrefab, Position(), Rotation());
    if (ObjectType == RespawnedObjectType::Entity) SetUpNpc(*controlledObject);
    // Without this the reference would outlive the copy's return, and OnEnable would not spawn
    // again.
    pools->AddBeforeReturnEvent(controlledObject, {this, &ObjectRespawner::OnObjectReturning});
}

void ObjectRespawner::SetUpNpc(Object& object) const {
    using Type = BaseNPC::NPCControllerType;
    const Ref<BaseNPC> npc = object.Get<BaseNPC>();
    if (!npc) return;
    npc->QuietControllerType = Type::Simple;
    npc->ChangeController(SpawnGuardNpc ? Type::Smart : Type::Simple);
    const Ref<SmartHumanoidController> smart = npc->CurrentControllerAs<SmartHumanoidController>();
    if (!smart) return;
    // A guard stays on watch; anyone else calms down in the end.
    if (!SpawnGuardNpc) smart->InitBackToDummyLogic();
    smart->IsFCKingManiac = SpawnManiacNpc || SpawnGuardNpc;
}

void ObjectRespawner::OnObjectReturning(Object& object) {
    // With a RespawnTime of 60, a kill at 100 bars spawning until 160, while a mere recycling at
    // 100 adds no wait.
    if (WasUsedUp(object)) lostControllTime = Time::Now() + RespawnTime;
    controlledObject = nullptr;
}

void ControlableObjectRespawner::SetNewObject(Template prefab, RespawnedObjectType type, bool returnCurrent) {
    if (!prefab) return;
    if (controlledObject && returnCurrent) PoolManager::Instance()->ReturnToPool(controlledObject);
    ObjectPrefab = prefab;
    if (type != RespawnedObjectType::None) ObjectType = type;
    // This follows the return, whose callback may have set a waiting time. Two periods back lies
    // in the past: at 100 with a period of 60 it gives -20, so OnEnable need not wait.
    lostControllTime = Time::Now() - 2 * RespawnTime;
    if (IsLive()) OnEnable();
}

}  // namespace Game
