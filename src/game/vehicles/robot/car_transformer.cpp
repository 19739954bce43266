/*
 * Gives the car the template robot's regeneration, full health, defence and kill reward.
 */
#include "game/vehicles/robot/car_transformer.h"

#include "game/vehicles/vehicle_status.h"

namespace Game {

void CarTransformer::Init() {
    const Ref<VehicleStatus> status = GetInChildren<VehicleStatus>(Inactive::Include);
    const HitEntity& robot = *NPCRobotPrefab.Get<HitEntity>();
    // Sharing ends first, so that the figures below are not set on a status still tied to a robot.
    status->ShareHealth(nullptr);
    status->Health.RegenPerSecond = robot.Health.RegenPerSecond;
    status->Health.Setup(robot.Health.Max, robot.Health.Max);
    status->Defence.Set(robot.Defence);
    status->ExperienceForAKill = robot.ExperienceForAKill;
}

}  // namespace Game
