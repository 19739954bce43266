#pragma once

#include "game/core/singleton.h"

namespace Game {

class ControlableObjectRespawner;
class GameItemVehicle;
class GarageSensor;

/// Remembers the player's own vehicle, and keeps it standing in the garage.
class GarageManager : public Component, public Singleton<GarageManager, Lookup::Search> {
public:
    static constexpr auto VehicleKey = "MainVehicle";  ///< Holds the item's ID.

    Ref<ControlableObjectRespawner> MainRespawner;
    Ref<Game::GarageSensor> GarageSensor;

    /// Brings the stored vehicle back, unless `checkSpawnAvaible` and the garage is not free.
    void ResetVehicle(bool checkSpawnAvaible = true);
    /// What the shop calls when the player chooses a vehicle.
    void SetVehicle(const GameItemVehicle& item);

private:
    void OnCreate() override { ReplaceInstance(); }
    void OnStart() override { ResetVehicle(false); }
};

}  // namespace Game
