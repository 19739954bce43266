#pragma once

#include <boost/describe/enum.hpp>
#include <string>

#include "game/character/player/player_die_manager.h"
#include "game/game.h"
#include "game/population/faction.h"

namespace Game {

class BaseTask;
class DrivableVehicle;
class GameItem;
class HitEntity;

BOOST_DEFINE_ENUM_CLASS(QwestPickupType, Phone, Drug, Alcohol, Ball, Book, CameraItem, Case, Cigars, CrossItem,
                        DocumentsFolder, Dynamics, FlashCard, Hamster, KeyCard, Nipple, Note_book, Paper)

/// The gameplay facts that quests and achievements hear of. Whoever sees one happen raises it on the hub's `Event`.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void PlayerDeadEvent(DethType kind) = 0;
    /// `killer` may be empty.
    virtual void NpcKilledEvent(Vec3 position, Faction faction, Ref<HitEntity> victim, Ref<HitEntity> killer) = 0;
    virtual void PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) = 0;
    virtual void PointReachedEvent(Vec3 position, Ref<BaseTask> task) = 0;
    virtual void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) = 0;
    virtual void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) = 0;
    virtual void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) = 0;
    virtual void PickUpCollectionEvent(std::string collectionName) = 0;
    virtual void GetLevelEvent(int level) = 0;
    virtual void GetShopEvent() = 0;
    virtual void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) = 0;
    virtual void BuyItemEvent(Ref<GameItem> item) = 0;
};

}  // namespace Game
