/*
 * Ties the stored choice of vehicle to the garage: `SetVehicle` writes the item's ID to the
 * profile and asks the sensor to spawn it, and `ResetVehicle` turns that ID back into a prefab for
 * the respawner.
 */
#include "game/vehicles/garage/garage_manager.h"

#include "game/core/profile/base_profile.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/vehicle_items.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/vehicles/garage/garage_sensor.h"

namespace Game {

void GarageManager::ResetVehicle(bool checkSpawnAvaible) {
    if (checkSpawnAvaible && !GarageSensor->CheckSpawnAvaible()) return;
    const int id = BaseProfile::HasKey(VehicleKey) ? BaseProfile::ResolveValue<int>(VehicleKey, GameItem::kNoItem)
                                                   : GameItem::kNoItem;
    const Ref<ItemsManager> catalogue = ItemsManager::Instance();
    if (!catalogue) return;
    catalogue->Init();
    // A missing key gives `kNoItem`; an ID that leads to no vehicle item, or to one without a
    // prefab, leaves the respawner as it was.
    const Ref<GameItemVehicle> item = catalogue->GetItem(id).As<GameItemVehicle>();
    if (item && item->VehiclePrefab) MainRespawner->SetNewObject(item->VehiclePrefab, RespawnedObjectType::None, true);
}

void GarageManager::SetVehicle(const GameItemVehicle& item) {
    if (MainRespawner->ObjectPrefab == item.VehiclePrefab) return;
    // Stored before the spawn is tried, so the choice holds even if the garage is blocked now.
    BaseProfile::StoreValue(item.ID, VehicleKey);
    GarageSensor->SpawnNewVehicle(item.VehiclePrefab);
    // Chosen in the shop, it appears far from him: the log says where, once the game's screen is back.
    if (const Ref<InGameLogManager> log = InGameLogManager::InstanceIfAny())
        log->RegisterNewMessage(MessageType::SitInCar, fmt::format("{} waits in the garage", item.ShopVariables.Name));
}

}  // namespace Game
