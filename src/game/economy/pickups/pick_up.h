#pragma once

#include "engine/audio/audio_clip.h"
#include "game/combat/weapons/weapon_types.h"
#include "game/core/pool/initable.h"
#include "game/core/slow_update_proc.h"
#include "game/game.h"
#include "game/missions/collections/collection_types.h"
#include "game/missions/i_event.h"

namespace Game {

class GameItemWeapon;

/// A small thing in the street that turns on the spot until the hero takes it, on foot or in his own vehicle. It goes
/// back to its pool once taken, or once its sector has gone quiet.
class PickUp : public Component {
public:
    static constexpr float kSectorCheckPeriod = 2;  ///< Seconds between looks at the active sectors.
    static constexpr float kTurnPerFrame = 1;       ///< Degrees.

    Ref<Object> RotateCenter;  ///< What turns; nothing does without it.

    /// Its effect; the base tells the manager and puts the pickup away.
    virtual void TakePickUp();
    /// Back to its pool, or destroyed when no pool owns it.
    void ReturnPickup();
    /// Whether that collider is the hero's or belongs to a vehicle of his.
    static bool CanBeTakenBy(const Collider& other);

protected:
    void OnEnable() override { taken = false; }

private:
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void CheckSector();

    SlowUpdateProc slowUpdateProc{this, &PickUp::CheckSector, kSectorCheckPeriod};
    bool taken = false;  ///< A second collider of the hero may touch it in the same step.
};

class MoneyPickup : public PickUp {
public:
    void TakePickUp() override;
};

class BulletsPickup : public PickUp {
public:
    AmmoTypes BulletType = AmmoTypes::None;

    void TakePickUp() override;
};

enum class HealthPackType { Random = -1, Small, Medium, Large };

/// Heals a share of the maximum, and stays where it lies while the hero is unhurt.
class HealthPickup : public PickUp {
public:
    Game::HealthPackType HealthPackType = Game::HealthPackType::Small;

    /// The share of the maximum that each size heals.
    static float HealthShare(Game::HealthPackType type);
    void TakePickUp() override;
};

class EnergyPickup : public PickUp {
public:
    float enegryCountInPickUp = 35;  ///< Stamina.

    void TakePickUp() override;
};

/// A gun lying about: a new one is given and put on; one that he has already brings a stack of its rounds.
class WeaponPickup : public PickUp {
public:
    int GameItemWeaponId = 0;
    Ref<GameItemWeapon> WeaponItem;  ///< Looked up on taking.

    void TakePickUp() override;
};

/// What a victim drops for a quest's task; taking it tells the task.
class QuestPickUp : public PickUp, public IInitable {
public:
    static constexpr float QuestItemSpawnY = 1;  ///< Metres above the victim.

    QwestPickupType type = QwestPickupType::Phone;
    Ref<BaseTask> RelatedTask;

    void TakePickUp() override;
    void Init() override {}
    void DeInit() override { RelatedTask = nullptr; }
};

/// One piece of a set that the city hides; each is worth a good sum.
class CollectionPickup : public PickUp {
public:
    static constexpr int kReward = 2000;

    CollectionTypes CollectionType = CollectionTypes::Quorab;
    AudioClip collectionPickupSound;  ///< Without one, it is taken in silence.
    std::string m_ShowedName;

    void TakePickUp() override;
};

}  // namespace Game
