/*
 * Ties the C++ classes of quests, tasks and rewards to the strings that name them in stored quest
 * data. The strings belong to the data format, so a class may be renamed in C++ while its string
 * has to stay the same. Nothing here refers to the constants by name: constructing them during
 * static initialisation is their whole purpose.
 */
#include "engine/serial/serializer.h"
#include "game/missions/quests/tasks.h"

// The names by which the quest data records its classes.

namespace Game {
namespace {

using Engine::Serial::Stored;

const Stored<Qwest> kQwest("Game.GlobalComponent.Qwest.Qwest");
const Stored<BaseTask> kBaseTask("Game.GlobalComponent.Qwest.BaseTask");
const Stored<ReachPointTask> kReachPoint("Game.GlobalComponent.Qwest.ReachPointTask");
const Stored<DriveToPointTask> kDriveToPoint("Game.GlobalComponent.Qwest.DriveToPointTask");
const Stored<LeaveACarAtPointTask> kLeaveACar("Game.GlobalComponent.Qwest.LeaveACarAtPointTask");
const Stored<StealAVehicleTask> kStealAVehicle("Game.GlobalComponent.Qwest.StealAVehicleTask");
const Stored<CollectItemsTask> kCollectItems("Game.GlobalComponent.Qwest.CollectItemsTask");
const Stored<MassacreTask> kMassacre("Game.GlobalComponent.Qwest.MassacreTask");
const Stored<ComboTask> kCombo("Game.GlobalComponent.Qwest.ComboTask");
const Stored<BuyGameItemTask> kBuyGameItem("Game.GlobalComponent.Qwest.BuyGameItemTask");
const Stored<CounterTask> kCounter("Game.GlobalComponent.Qwest.CounterTask");
const Stored<TeleportPlayerToPositionTask> kTeleport("Game.GlobalComponent.Qwest.TeleportPlayerToPositionTask");
// Rewards are not tasks, yet they are recorded under the same prefix.
const Stored<UniversalReward> kReward("Game.GlobalComponent.Qwest.UniversalReward");
const Stored<FactionRelationReward> kRelationReward("Game.GlobalComponent.Qwest.FactionRelationReward");

}  // namespace
}  // namespace Game
