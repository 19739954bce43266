#include "content/city/layout/places.h"
#include "content/scenes/environment/areas.h"
#include "content/screens/hud/mini_map.h"
#include "content/templates/vehicles/cars.h"
#include "engine/physics/collider.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/items/items_manager.h"
#include "game/vehicles/garage/garage_manager.h"
#include "game/vehicles/garage/garage_sensor.h"

namespace Content::Environment {
namespace {

constexpr Vec3 kBay{5.4f, 3, 8.4f};  ///< Metres: the lit outline on the floor, and head room.

}  // namespace

void AddGarage(Scene& scene) {
    AddCarItems(scene.Get<ItemsManager>()->Host());
    const Ref<ControlableObjectRespawner> respawner =
        scene.Find("Spawn Points/Garage Vehicle")->Get<ControlableObjectRespawner>();

    const Place& bay = PlaceNamed("Garage Bay");
    Object& root = scene.Add("Garage");
    Object& volume = root.AddChild("Garage Sensor", bay.Position, bay.Rotation());
    // It hears only people and vehicles, not the ground or the walls.
    volume.SetLayer(Layer::CollisionSensor);
    volume.Add<BoxCollider>(kBay, kUp * (kBay.y / 2)).SetTrigger(true);
    GarageSensor& sensor = volume.Add<GarageSensor>();
    sensor.GarageRespawner = respawner;

    // The map shows where his own car waits.
    AddMapMark(root.AddChild("Map Mark", bay.Position), MapIcon::Garage);

    GarageManager& garage = root.Add<GarageManager>();
    garage.MainRespawner = respawner;
    garage.GarageSensor = sensor;
}

}  // namespace Content::Environment
