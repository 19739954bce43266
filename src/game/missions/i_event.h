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
/// A listener overrides those it cares about; the rest pass it by.
class IEvent {
public:
    virtual ~IEvent() = default;

    virtual void PlayerDeadEvent(DethType kind) {}
    /// `killer` may be empty.
    virtual void NpcKilledEvent(Vec3 position, Faction faction, Ref<HitEntity> victim, Ref<HitEntity> killer) {}
    virtual void PickedQwestItemEvent(Vec3 position, QwestPickupType type, Ref<BaseTask> relatedTask) {}
    virtual void PointReachedEvent(Vec3 position, Ref<BaseTask> task) {}
    virtual void PointReachedByVehicleEvent(Vec3 position, Ref<BaseTask> task, Ref<DrivableVehicle> vehicle) {}
    virtual void GetIntoVehicleEvent(Ref<DrivableVehicle> vehicle) {}
    virtual void GetOutVehicleEvent(Ref<DrivableVehicle> vehicle) {}
    virtual void PickUpCollectionEvent(std::string collectionName) {}
    virtual void GetLevelEvent(int level) {}
    virtual void GetShopEvent() {}
    virtual void VehicleDrawingEvent(Ref<DrivableVehicle> vehicle) {}
    virtual void BuyItemEvent(Ref<GameItem> item) {}
};

}  // namespace Game
