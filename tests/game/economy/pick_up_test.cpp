/*
 * Checks which colliders may take a pickup: one that belongs to a vehicle of the player's faction
 * may, while vehicles of other factions and objects that are no vehicle may not.
 */
#include "game/economy/pickups/pick_up.h"
#include "engine/physics/collider.h"
#include "game/vehicles/vehicle_status.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class PickupTakers : public SceneTest {};

TEST_F(PickupTakers, OnlyTheHerosOwnVehicleTakesAPickup) {
    for (const auto& [faction, takes] :
         {std::pair{Faction::Player, true}, {Faction::Police, false}, {Faction::NoneFaction, false}}) {
        Object& car = Build([faction](Object& root) {
            root.Add<VehicleStatus>().Faction = faction;
            // The collider sits on a child and the status on the root, so the answer has to be
            // found by looking up the hierarchy.
            root.AddChild("Body").Add<BoxCollider>(Vec3{2, 1, 4});
        });
        EXPECT_EQ(PickUp::CanBeTakenBy(*car.Find("Body")->Get<BoxCollider>()), takes) << static_cast<int>(faction);
    }
    Object& crate = Build([](Object& root) { root.Add<BoxCollider>(Vec3{1}); });
    EXPECT_FALSE(PickUp::CanBeTakenBy(*crate.Get<BoxCollider>()));
}

}  // namespace
}  // namespace Testing
