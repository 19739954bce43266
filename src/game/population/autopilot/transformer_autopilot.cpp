/*
 * Ends a robot car's chase by standing the car still, taking a robot from the pool at the car's
 * place and starting its change out of the car. The autopilot's own object goes back to the pool
 * in the same call, yet it keeps a reference to the robot and listens for its death. That death
 * sets DriverWasKilled, unless the autopilot is already working again. The link is cut on such a
 * late death, or when the robot itself returns to the pool.
 */
#include "game/population/autopilot/transformer_autopilot.h"

#include "game/character/hit_entity.h"
#include "game/character/player/player_manager.h"
#include "game/character/sensors/water_sensor.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/traffic/traffic_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/robot/car_transformer.h"
#include "game/vehicles/robot/transformer.h"

namespace Game {

void TransformerAutopilot::DropPassangers() {
    StopToDrop();
    const Ref<DrivableVehicle> vehicle = Vehicle();
    const Ref<Object> vehicleObject = vehicle ? Ref<Object>(vehicle->Host()) : nullptr;
    const Ref<CarTransformer> carTransformer = vehicleObject ? vehicleObject->Get<CarTransformer>() : nullptr;
    // Without a CarTransformer or a robot prefab the car has still been stopped, but no slot is
    // taken and this object is not returned to the pool.
    if (!carTransformer || !carTransformer->NPCRobotPrefab) return;

    const Ref<PoolManager> pools = PoolManager::Instance();
    Object& robot =
        pools->GetFromPool(carTransformer->NPCRobotPrefab, vehicleObject->Position(), vehicleObject->Rotation());
    const Ref<Transformer> robotForm = robot.Get<Transformer>();
    const Ref<TransformerAutopilot> self = *this;
    const Ref<Object> robotRef = robot;
    pools->AddBeforeReturnEvent(robot, {robotForm, [robotForm, self, robotRef](Object&) {
                                            if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny())
                                                traffic->FreeTransformerVehicleSlot();
                                            // By the time the robot goes back, this autopilot may
                                            // hold another robot or none, so it lets go only if
                                            // the two still match.
                                            if (self && self->transformer == robotRef) self->ChangeDropedCopKillEvent();
                                            if (robotForm) robotForm->DeInit();
                                        }});
    if (const Ref<WaterSensor> water = robot.GetInChildren<WaterSensor>()) water->Reset();
    if (const Ref<TrafficManager> traffic = TrafficManager::InstanceIfAny()) traffic->TakeTransformerVehicleSlot();

    // Back to the pool first: going back stops this autopilot listening to its crew, and this crew is the robot.
    pools->ReturnToPool(Host());
    transformer = robot;
    if (const Ref<HitEntity> status = robot.Get<HitEntity>())
        status->DiedEvent.Add(this, &TransformerAutopilot::DropedCopKillEvent);
    if (robotForm) {
        robotForm->currentForm = TransformerForm::Car;
        const Ref<PlayerManager> players = PlayerManager::InstanceIfAny();
        robotForm->Transform(vehicleObject, players ? players->PlayerAsTarget() : nullptr);
    }
}

void TransformerAutopilot::DropedCopKillEvent() {
    // Taken from the pool again for another car, this autopilot has no more to do with that robot.
    if (IsWorking()) {
        ChangeDropedCopKillEvent();
        return;
    }
    DriverWasKilled = true;
}

void TransformerAutopilot::ChangeDropedCopKillEvent() {
    // The first call clears transformer, so a second one, from the robot's return after a late
    // death, does nothing.
    if (!transformer) return;
    if (const Ref<HitEntity> status = transformer->Get<HitEntity>())
        status->DiedEvent.Remove(this, &TransformerAutopilot::DropedCopKillEvent);
    transformer = nullptr;
}

}  // namespace Game
