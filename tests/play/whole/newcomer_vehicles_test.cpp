#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "engine/scene/scenes.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/ui/map/mark_for_mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "play/whole/by_hand.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// Walks there with the key and the mouse, turning on the spot first when the way lies off to a side.
bool WalkTo(GameDriver& game, Vec3 point, float within) {
    const Player& hero = game.Hero();
    bool walking = false;
    for (int step = 0; step < 15 * 30 && Across(hero.Position(), point) >= within; ++step) {
        const Vec3 way = Flat(point - hero.Position());
        const float off = std::abs(SignedAngle(Flat(Camera::Main()->Host().Forward()), way, kUp));
        if (walking != (off < 25)) {
            walking = !walking;
            walking ? game.KeyDown(Key::W) : game.KeyUp(Key::W);
        }
        if (off > 4) {
            Glance(game, way);
        } else {
            game.Wait(66ms);
        }
    }
    game.KeyUp(Key::W);
    game.Wait(300ms);
    return Across(hero.Position(), point) < within + 0.5f;
}

/// The one of that model that waits nearest to the spot, within a stroll of it.
Ref<DrivableVehicle> Standing(std::string_view model, Vec3 near) {
    Ref<DrivableVehicle> nearest;
    float best = 50;
    for (const Ref<DrivableVehicle>& vehicle : Scenes::FindAll<DrivableVehicle>()) {
        const float away = Across(vehicle->Position(), near);
        if (vehicle->Host().IsActive() && vehicle->Host().Name().starts_with(model) && away < best)
            best = away, nearest = vehicle;
    }
    return nearest;
}

// A newcomer who has found the yard by its marks on the map comes to its gate along the street, walks in, takes the
// tank and then the walking mech that wait inside, and last the helicopter on the yard's pad, and lifts off in it.
TEST(Newcomer, WalksInAtTheYardsGateAndTakesTheTankTheMechAndTheHelicopter) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& gate = Content::PlaceNamed("Military Gate");
    const Vec3 yard = Content::PlaceNamed("Military Yard").Position;
    const auto marked = [&](Vec3 at) {
        for (const Ref<MarkForMiniMap>& mark : Scenes::FindAll<MarkForMiniMap>()) {
            if (mark->IsDrawing() && Across(mark->Host().Position(), at) < 12) return true;
        }
        return false;
    };

    Player& hero = game.Hero();
    game.PlaceHero(gate.Offset({0, 0, 16}), gate.Heading + 180);
    game.Wait(2s);
    game.Screenshot("yard-gate");
    for (const Vec3 way : {gate.Offset({0, 0, 3}), gate.Offset({0, 0, -6})}) {
        ASSERT_TRUE(WalkTo(game, way, 1.5f))
            << "he stands at " << hero.Position().x << ", " << hero.Position().z << ", health " << hero.Health.Current;
    }

    for (const std::string_view model : {"Avalanche Tank", "Bigfoot Mech", "Heron Helicopter"}) {
        SCOPED_TRACE(model);
        const Ref<DrivableVehicle> vehicle = Standing(model, yard);
        ASSERT_TRUE(vehicle) << "it stands in the yard";
        EXPECT_TRUE(marked(vehicle->Position())) << "its mark on the map";
        const Object& body = vehicle->Host();
        // Round its front to its left side, where a player who has walked up looks for the way in.
        const Vec3 side = body.Position() - body.Right() * 3.0f;
        if (Dot(hero.Position() - body.Position(), body.Right()) > 0) {
            ASSERT_TRUE(WalkTo(game, side + body.Forward() * 6.0f, 1.5f));
        }
        ASSERT_TRUE(WalkTo(game, side, 1.0f));
        const bool offered = game.Eventually([&] { return game.Shows("GetInButton"); }, 5s);
        game.Screenshot(fmt::format("yard-offer-{}", model));
        ASSERT_TRUE(offered) << "the way in is offered";
        game.Press(Key::E);
        const bool aboard = game.Eventually(PlayerInteractionsManager::HeroIsAboard, 10s);
        ASSERT_TRUE(aboard) << "he is still " << (hero.IsLive() ? "alive" : "dead") << ", health "
                            << hero.Health.Current;
        game.Wait(2s);
        if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");
        game.Screenshot(fmt::format("yard-aboard-{}", model));
        game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
        if (model.starts_with("Heron")) break;
        game.Press(Key::E);
        game.WaitUntil([] { return !PlayerInteractionsManager::HeroIsAboard(); }, 8s);
        game.Wait(1500ms);
        ASSERT_TRUE(hero.IsLive());
    }
    // The rotor spins up before it lifts.
    const Ref<DrivableVehicle> helicopter = PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    const float pad = helicopter->Position().y;
    game.KeyDown(Key::Space);
    const bool lifted = game.Eventually([&] { return helicopter->Position().y > pad + 10; }, 25s);
    game.KeyUp(Key::Space);
    game.Screenshot("yard-lift-off");
    EXPECT_TRUE(lifted);
}

// The other helicopter stands on the hospital's roof: a player who comes to the hospital flies up to it, walks up to
// its side and is offered the way in.
TEST(Newcomer, FliesUpOntoTheHospitalsRoofAndIsOfferedItsHelicopter) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& pad = Content::PlaceNamed("Helipad");
    game.PlaceHero(Content::PlaceNamed("Hospital").Offset({0, 0, 20}), pad.Heading + 180);
    game.Wait(2s);
    Player& hero = game.Hero();
    FlyTo(game, pad.Position,
          [&] { return Across(hero.Position(), pad.Position) < 8 && hero.Position().y > pad.Position.y - 1; });
    const Ref<DrivableVehicle> helicopter = Standing("Heron Helicopter", pad.Position);
    ASSERT_TRUE(helicopter);
    EXPECT_LT(Across(helicopter->Position(), pad.Position), 3);
    const Object& body = helicopter->Host();
    ASSERT_TRUE(WalkTo(game, body.Position() - body.Right() * 3.0f, 1.0f));
    const bool offered = game.Eventually([&] { return game.Shows("GetInButton"); }, 5s);
    game.Screenshot("hospital-roof-offer");
    EXPECT_TRUE(offered);
}

}  // namespace
}  // namespace Testing
