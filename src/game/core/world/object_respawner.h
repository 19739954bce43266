#pragma once

#include "game/game.h"

namespace Game {

enum class RespawnedObjectType { None = -1, Entity, Pickup, CollectionItem };

/// A spawn point. Each time it is switched on it sees to it that a pooled copy of its template stands there, unless
/// the last one was taken or killed too recently. Its first child is a placeholder, which it destroys.
class ObjectRespawner : public Component {
public:
    Template ObjectPrefab;
    RespawnedObjectType ObjectType = RespawnedObjectType::Entity;
    float RespawnTime = 60;       ///< Seconds from the taking or killing.
    bool SpawnGuardNpc = false;   ///< An NPC is smart from the start, and stays so.
    bool SpawnManiacNpc = false;  ///< A smart NPC attacks unprovoked.
    bool isTaken = false;         ///< Its collection item was found, and never comes back.
    bool DebugVal = false;        ///< Logs every switch-on.

    void SetCollectionRespawner() { ObjectType = RespawnedObjectType::CollectionItem; }
    void SetIsTaken(bool taken) { isTaken = taken; }

protected:
    void OnEnable() override;

    Ref<Object> controlledObject;
    float lostControllTime = 0;  ///< The earliest time for the next spawn.

private:
    /// Whether the player took or killed it, as against its being recycled.
    virtual bool WasUsedUp(Object& object) const;

    void PrepareOnce();
    /// Nobody sees a car or a man appear around him: while someone or something that moves stands where the copy
    /// would, it waits.
    bool SpotIsTaken() const;
    Routine SpawnWhenClear();
    void Spawn();
    /// An NPC stands calm, or on guard.
    void SetUpNpc(Object& object) const;
    void OnObjectReturning(Object& object);

    bool awaked = false;
    RoutineHandle waiting;
};

/// A spawn point whose template changes in play, such as the garage's.
class ControlableObjectRespawner : public ObjectRespawner {
public:
    /// Ends any wait. `None` keeps the type; without `returnCurrent` a standing object stays for now.
    void SetNewObject(Template prefab, RespawnedObjectType type, bool returnCurrent);
    Ref<Object> GetControlledObject() const { return controlledObject; }
};

}  // namespace Game
