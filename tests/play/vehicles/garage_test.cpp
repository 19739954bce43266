/*
 * Chooses vehicles through the garage manager, as the shop does, and checks what ends up standing
 * in the bay. Choose makes the request, while Standing and Stands read the result back from the
 * garage's respawner. The swap is not immediate, so the tests wait between the two, and the hero
 * has to be near enough for the bay's sector to be active.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "engine/scene/scenes.h"
#include "engine/ui/text.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/object_respawner.h"
#include "game/core/world/sector_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/vehicle_items.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/garage/garage_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using Content::CarKind;

class Garage : public ::testing::Test {
protected:
    Garage() { GoToTheGarage(); }

    // Also needed after a relaunch, to bring the bay's sector back to life before anything in it
    // is looked at.
    void GoToTheGarage() {
        game.PlaceHero(bay.Offset({-6, 0.05f, -2}), bay.Heading + 60);
        game.WaitUntil([&] { return SectorManager::Instance()->IsInActiveSector(bay.Position); }, 10s);
        game.Wait(1s);
    }

    /// What the shop does when the player chooses a vehicle.
    void Choose(CarKind kind) {
        const Ref<ItemsManager> catalogue = ItemsManager::Instance();
        catalogue->Init();
        GarageManager::Instance()->SetVehicle(*catalogue->GetItem(Content::CarItemId(kind)).As<GameItemVehicle>());
    }

    Ref<Object> Standing() const { return GarageManager::Instance()->MainRespawner->GetControlledObject(); }
    // Three things must hold: something stands there, it came from this kind's template, and it is
    // less than a metre from the bay. The empty case is tested first because the other two need an
    // object.
    bool Stands(CarKind kind) const {
        const Ref<Object> vehicle = Standing();
        return vehicle && PoolManager::Instance()->PrefabOf(vehicle) == Content::CarTemplate(kind) &&
               Distance(vehicle->Position(), bay.Position) < 1;
    }

    const Content::Place& bay = Content::PlaceNamed("Garage Bay");
    GameDriver game = GameDriver::InCity();
};

TEST_F(Garage, TheChosenVehicleStandsInTheGarageAlsoAfterARestart) {
    EXPECT_FALSE(Standing());
    Choose(CarKind::Sports);
    game.Wait(1s);
    ASSERT_TRUE(Stands(CarKind::Sports));
    game.Screenshot("garage-chosen");
    // Far from the shop, so the log says where it waits, and the map marks the garage.
    const auto told = [] {
        for (const Ref<Ui::Text>& line : InGameLogManager::Instance()->ShownLines())
            if (line->Value.ends_with("waits in the garage")) return true;
        return false;
    };
    EXPECT_TRUE(game.Eventually(told, 2s));
    const Ref<Object> mark = Scenes::FindObject("Garage/Map Mark");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->Get<MarkForMiniMap>());
    EXPECT_LT(Distance(mark->Position(), bay.Position), 1);

    const Ref<Object> first = Standing();
    // Choosing the kind that already stands there must leave the same object in place, not swap in
    // a fresh one of equal looks.
    Choose(CarKind::Sports);
    game.Wait(1500ms);
    EXPECT_EQ(Standing(), first);

    game.Relaunch();
    GoToTheGarage();
    EXPECT_TRUE(Stands(CarKind::Sports));
    game.Screenshot("garage-after-restart");
}

TEST_F(Garage, SomeoneInTheGarageHoldsANewVehicleBackUntilHeLeaves) {
    Choose(CarKind::Saloon);
    game.Wait(1s);
    ASSERT_TRUE(Stands(CarKind::Saloon));

    // In the seat of the old one: it stays until he is out and away.
    game.PlaceHero(bay.Offset({-3.5f, 0.05f, 0}), bay.Heading + 90);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 6s);
    // Asked for once and not again: the request has to outlast his ride and his standing about,
    // and is fulfilled at the end without another call.
    Choose(CarKind::Offroader);
    game.Wait(2s);
    EXPECT_TRUE(Stands(CarKind::Saloon));

    game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
    game.Press(Key::E);
    game.WaitUntil([&] { return game.Shows("Walking/Jump"); }, 8s);
    // He stands in the garage beside it.
    game.Wait(1500ms);
    EXPECT_FALSE(Stands(CarKind::Offroader));
    // Seven metres from the bay is far enough to free it; the 3.5 metres he boarded from were not
    // meant to be.
    game.PlaceHero(bay.Offset({-7, 0.05f, 0}), bay.Heading + 90);
    game.WaitUntil([&] { return Stands(CarKind::Offroader); }, 3s);
    game.Screenshot("garage-replaced");
}

}  // namespace
}  // namespace Testing
