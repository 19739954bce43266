#pragma once

#include "game/missions/achievements/achievement.h"
#include "game/missions/collections/collection_types.h"
#include "game/vehicles/vehicle_specific.h"

// The kinds of achievements. Names, pictures, rewards, the cars and the deaths they ask for are scene data.

namespace Game {

/// People the player killed; vehicles do not count.
class KillAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 100;

    void Init() override;
    void NpcKilledEvent(Vec3 position, Faction faction, Ref<HitEntity> victim, Ref<HitEntity> killer) override;
};

class DieAchievment : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;

    void Init() override;
    void PlayerDeadEvent(DethType kind) override;
};

/// The level reached.
class GetLevellAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 20;

    void Init() override;
    void GetLevelEvent(int level) override;
};

/// Purchases in the shop.
class GetStoreAchievement : public Achievement {
public:
    static constexpr int ACHIEVTARGERT = 10;

    void Init() override;
    void GetShopEvent() override;
};

/// Dying once in each of the ways on the list.
class SuicideAchievment : public Achievement {
public:
    std::vector<DethType> dethYouNeed;  ///< Still to come; one goes with each kind of death met.

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void PlayerDeadEvent(DethType kind) override;

private:
    std::string ListKey() const { return achievementName + "deathYouNeed"; }
};

/// Taking the wheel of each model on the list.
class CarThiefAchievement : public Achievement {
public:
    std::vector<VehicleList> carsList;  ///< Still to be stolen.

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;

private:
    std::string ListKey() const { return achievementName + "CarsList"; }
};

/// A tank sinks.
class DrownTankAchievement : public Achievement {
public:
    void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) override;
};

/// Ten minutes at the wheel of a taxi, over as many rides and runs of the game as it takes.
class TaxiDriverAchievement : public Achievement {
public:
    static constexpr float StartTime = 600;  ///< Seconds.

    float timeLeft = StartTime;
    bool isTimerOn = false;

    void Init() override;
    void SaveAchiev() override;
    void LoadAchiev() override;
    void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) override;
    void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) override;
    void PlayerDeadEvent(DethType kind) override;

private:
    void OnAfterAnimation() override;
    void OnDestroy() override { isTimerOn = false; }
};

/// Every piece of one set of collectibles.
class CollectionAchievement : public Achievement {
public:
    CollectionTypes collectionType = CollectionTypes::Quorab;

    void Init() override;
    void PickUpCollectionEvent(std::string collectionName) override;

private:
    void OnCountsReady();
    void OnElementTaken(CollectionTypes type);
};

class GetQuorabCollectionAchievement : public CollectionAchievement {
public:
    GetQuorabCollectionAchievement() { collectionType = CollectionTypes::Quorab; }
};

class GetZantavioCollectionAchievement : public CollectionAchievement {
public:
    GetZantavioCollectionAchievement() { collectionType = CollectionTypes::Zantavio; }
};

class GetOvalithCollectionAchievement : public CollectionAchievement {
public:
    GetOvalithCollectionAchievement() { collectionType = CollectionTypes::Ovalith; }
};

}  // namespace Game
