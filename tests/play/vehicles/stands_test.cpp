#include <gtest/gtest.h>

#include <set>

#include "engine/scene/scenes.h"
#include "engine/serial/enum_names.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// The vehicle that stands nearest to `spot`, within a few metres of it.
Ref<DrivableVehicle> StandingAt(Vec3 spot) {
    Ref<DrivableVehicle> nearest;
    float best = 4;
    for (const Ref<DrivableVehicle>& vehicle : Scenes::FindAll<DrivableVehicle>()) {
        const float away = Distance(Horizontal(vehicle->Position()), Horizontal(spot));
        if (vehicle->Host().IsActive() && away < best) best = away, nearest = vehicle;
    }
    return nearest;
}

// A player finds every kind of vehicle that waits to be taken by its mark on the map, and once he stands beside it,
// the way in is offered and takes him aboard.
TEST(VehicleStands, EachKindIsOnTheMapAndTakesAHeroWhoComesUpToIt) {
    GameDriver game = GameDriver::InCity();
    // Some stand in the gangs' quarters, whose toughs would make a fight of every visit.
    for (const Faction faction :
         {Faction::Gang, Faction::Rednecks, Faction::Mafia, Faction::Yakuza, Faction::BossMafia})
        FactionsManager::Instance()->ChangePlayerRelations(faction, Relations::Friendly);
    const Ref<Object> stands = Scenes::FindObject("Vehicle Stands");
    ASSERT_TRUE(stands);
    std::set<VehicleType> boarded;
    for (const Ref<Object>& stand : stands->Children()) {
        const Vec3 spot = stand->Position();
        SCOPED_TRACE(fmt::format("the stand at {:.0f}, {:.1f}, {:.0f}", spot.x, spot.y, spot.z));
        const Ref<MarkForMiniMap> mark = stand->Get<MarkForMiniMap>();
        ASSERT_TRUE(mark && mark->IsDrawing() && mark->IconObject() && mark->IconObject()->IsActive());

        game.PlaceHero(spot + kBack * 10.0f);
        Ref<DrivableVehicle> vehicle;
        game.WaitUntil([&] { return static_cast<bool>(vehicle = StandingAt(spot)); }, 10s);
        game.Wait(1s);
        // Beside it, as a player who walked up stands.
        game.PlaceHero(vehicle->Position() + vehicle->Host().Right() * -2.5f, vehicle->Host().EulerAngles().y + 90);
        const bool offered = game.Eventually([&] { return game.Shows("GetInButton"); }, 5s);
        if (!offered) game.Screenshot(fmt::format("stand-not-offered-{}", stand->SiblingIndex()));
        ASSERT_TRUE(offered);
        game.Press(Key::E);
        const bool aboard = game.Eventually(PlayerInteractionsManager::HeroIsAboard, 10s);
        if (!aboard) game.Screenshot(fmt::format("stand-not-aboard-{}", stand->SiblingIndex()));
        ASSERT_TRUE(aboard);
        boarded.insert(vehicle->GetVehicleType());
        game.Wait(3s);
        // Taking a kind for the first time unlocks an achievement, whose panel holds the game.
        if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");
        game.Screenshot(fmt::format("stand-aboard-{}", stand->SiblingIndex()));
        // Leaving is tested with each kind: here he only has to be on foot for the next.
        PlayerInteractionsManager::Instance()->InstantExitVehicle();
        game.WaitUntil([] { return !PlayerInteractionsManager::HeroIsAboard(); }, 8s);
        game.Wait(1s);
    }
    for (const VehicleType kind :
         {VehicleType::Copter, VehicleType::Tank, VehicleType::Mech, VehicleType::Bicycle, VehicleType::Motorbike}) {
        EXPECT_TRUE(boarded.contains(kind)) << Engine::EnumName(kind);
    }
}

// Where stands of different kinds share a place, their marks keep apart on the map: zoomed in as far as it goes, at
// least half of each shows beside the other.
TEST(VehicleStands, MarksOfDifferentKindsDoNotHideEachOther) {
    GameDriver game = GameDriver::InCity();
    const MiniMap& map = *MiniMap::Instance();
    const Ref<Object> stands = Scenes::FindObject("Vehicle Stands");
    ASSERT_TRUE(stands);
    const auto marks = stands->Children();
    for (std::size_t i = 0; i < marks.size(); ++i) {
        for (std::size_t j = i + 1; j < marks.size(); ++j) {
            const MarkForMiniMap &a = *marks[i]->Get<MarkForMiniMap>(), &b = *marks[j]->Get<MarkForMiniMap>();
            if (a.IconImage == b.IconImage) continue;
            const float across =
                std::max(a.IconScale, b.IconScale) + map.MinOrthographicSize / MarkForMiniMap::ScaleCounterReduction;
            const Vec3 p = marks[i]->Position(), q = marks[j]->Position();
            EXPECT_GE(Distance(Horizontal(p), Horizontal(q)), across / 2)
                << "the marks at " << p.x << ", " << p.z << " and " << q.x << ", " << q.z;
        }
    }
}

}  // namespace
}  // namespace Testing
