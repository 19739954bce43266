/*
 * Rides the metro as a player would: the hero walks or is taken down at a station, picks another
 * on the map and comes up there. `InMetro` turns true before the map appears and false only when
 * the hero is out again, so the tests wait on it and on the map separately. The police relation is
 * set beforehand, because going down may change it. Two further tests call the manager, panel and
 * station directly, without a ride.
 */
#include <gtest/gtest.h>

#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "engine/ui/rectangle.h"
#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/ui/map/mini_map.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/metro/metro_manager.h"
#include "game/vehicles/metro/metro_panel.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

class MetroRide : public ::testing::Test {
protected:
    /// Before the entrance, facing into it.
    void StandBefore(std::string_view station) {
        const Content::Place& place = Content::PlaceNamed(station);
        // The place's heading looks out of the entrance, so half a turn makes him face it.
        game.PlaceHero(place.Position + kUp * 0.05f, place.Heading + 180);
        game.Wait(1s);
    }

    void WalkDown() {
        // W is held until the entrance takes him, then released so that he doesn't walk on with it
        // when he comes up. The map may not be showing yet when this returns.
        game.KeyDown(Key::W);
        game.WaitUntil([] { return MetroManager::Instance()->InMetro; }, 8s);
        game.KeyUp(Key::W);
    }

    /// Taps the station's icon on the metro's map.
    void ClickStation(std::string_view station) {
        const MiniMap& map = *MiniMap::Instance();
        const Rect shown = Scenes::FindObject("Metro/Column/Map")->Get<Ui::Rectangle>()->ScreenRect();
        const Vec3 fromCamera = Content::PlaceNamed(station).Position - map.Host().Position();
        // `Size` is half of what the map's camera spans, so dividing by twice that gives a
        // fraction of the picture. With a size of 500, a station 250 east of the camera is 250 /
        // 1000 = 0.25, a quarter of the width right of the centre. World z becomes the height on
        // the screen. The map must be open, or there is no rectangle to find.
        game.ClickAt(shown.Center() + Vec2{fromCamera.x, fromCamera.z} / (2 * map.Size()) * shown.Size());
    }

    float Police() const { return FactionsManager::Instance()->GetPlayerRelationsValue(Faction::Police); }

    GameDriver game = GameDriver::InCity();
};

TEST_F(MetroRide, TheHeroTakesTheMetroAcrossTheCityAndTheCopsForgetHim) {
    // The call adds to the relation, so passing the target minus the present value lands exactly
    // on -3.
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -3.0f - Police());
    StandBefore("Metro Downtown");
    game.Screenshot("metro-entrance");
    WalkDown();
    game.Wait(1500ms);
    game.Screenshot("metro-going-down");
    game.WaitUntil([&] { return game.Shows("Metro/Column/Map"); }, 12s);
    EXPECT_EQ(MetroManager::Instance()->CurrentMetro->Host().Name(), "Metro Downtown");
    // Going down has already added 4: -3 + 4 = 1.
    EXPECT_FLOAT_EQ(Police(), 1);
    // The world stands still while the map is open.
    EXPECT_EQ(Time::Scale(), 0);

    // The first tap only chooses the terminus, and the map stays open however long he waits. A
    // second tap on the same station starts the ride.
    ClickStation("Metro Park");
    EXPECT_EQ(MetroManager::Instance()->TerminusMetro->Host().Name(), "Metro Park");
    game.Wait(600ms);
    game.Screenshot("metro-map");
    EXPECT_TRUE(game.Shows("Metro/Column/Map"));
    ClickStation("Metro Park");
    game.Wait(1s);
    game.Screenshot("metro-coming-up");
    game.WaitUntil([] { return !MetroManager::Instance()->InMetro; }, 12s);
    game.Screenshot("metro-arrived");
    const Content::Place& park = Content::PlaceNamed("Metro Park");
    EXPECT_LT(Distance(game.Hero().Position(), park.Position), 3);
    EXPECT_TRUE(game.Shows("Walking/Jump"));

    // Walking on, he leaves the station's button behind.
    game.Hold(Key::W, 3s);
    game.Wait(2s);
    EXPECT_FALSE(game.Shows("GetInMetroButton"));
}

TEST_F(MetroRide, ChoosingAnotherStationOnlyMovesTheChoiceAndThreeStarsStay) {
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, -6.0f - Police());
    StandBefore("Metro Old Town");
    WalkDown();
    game.WaitUntil([&] { return game.Shows("Metro/Column/Map"); }, 12s);
    // At -6 the relation is just outside the range that gets the bonus, so it is left as it was.
    EXPECT_FLOAT_EQ(Police(), -6);
    ClickStation("Metro Park");
    // A tap on a different station replaces the choice instead of confirming it, so he is still
    // below. Only the repeated tap further down sends him off.
    ClickStation("Metro Downtown");
    EXPECT_EQ(MetroManager::Instance()->TerminusMetro->Host().Name(), "Metro Downtown");
    EXPECT_TRUE(MetroManager::Instance()->InMetro);
    ClickStation("Metro Downtown");
    game.WaitUntil([] { return !MetroManager::Instance()->InMetro; }, 12s);
    EXPECT_LT(Distance(game.Hero().Position(), Content::PlaceNamed("Metro Downtown").Position), 3);
}

TEST_F(MetroRide, BackLeavesTheStationWithoutARide) {
    StandBefore("Metro Park");
    WalkDown();
    game.WaitUntil([&] { return game.Shows("Metro/Column/Header/Back"); }, 12s);
    game.Press(Key::Escape);
    game.WaitUntil([] { return !MetroManager::Instance()->InMetro; }, 12s);
    // Leaving must set the clock going again, since the open map had stopped it.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_LT(Distance(game.Hero().Position(), Content::PlaceNamed("Metro Park").Position), 3);
    EXPECT_TRUE(game.Shows("Walking/Jump"));
}

TEST_F(MetroRide, TheStationsButtonTakesHimDownFromTheStreet) {
    StandBefore("Metro Old Town");
    game.WaitUntil([&] { return game.Shows("GetInMetroButton"); }, 3s);
    game.Screenshot("metro-button");
    game.Press(Key::E);
    // Checked without a wait: the button takes him in at once, and only the map needs time to
    // appear.
    EXPECT_TRUE(MetroManager::Instance()->InMetro);
    game.WaitUntil([&] { return game.Shows("Metro/Column/Map"); }, 14s);
}

// The cases pin both edges: sizes from 2 to 5.9 gain 4, while 0, 1 and 6 gain nothing. A positive
// 2 also rises, to 6.
TEST_F(MetroRide, WithOneOrTwoStarsThePoliceRelationRisesByFour) {
    // Relation before, after. The stars are counted from the relation's size, whichever its sign.
    constexpr std::pair<float, float> kCases[] = {{-3, 1},  {-2, 2},  {-4, 0}, {-5.5f, -1.5f}, {-5.9f, -1.9f},
                                                  {-6, -6}, {-1, -1}, {2, 6},  {0, 0},         {6, 6}};
    for (const auto [before, after] : kCases) {
        // Each case starts from what the last one left: after the first, at 1, reaching -2 takes a
        // change of -3.
        FactionsManager::Instance()->ChangePlayerRelations(Faction::Police, before - Police());
        MetroManager::Instance()->ChangePoliceRelationOnEnter();
        EXPECT_FLOAT_EQ(Police(), after) << before;
    }
}

TEST_F(MetroRide, ADeadHeroGetsNoMapAndArrivalsClearTheStairs) {
    game.Hero().Die();
    game.Hero().GoDie();
    MetroPanel::Instance()->Open();
    // Gives the panel two frames in which it could still show itself.
    game.RunFrames(2);
    EXPECT_FALSE(MetroPanel::Instance()->Host().IsActive());

    const Ref<Metro> station = MetroManager::Instance()->Metros.front();
    // Set down right on the station's entry point, where it stands in the way of anyone coming up.
    const auto car = PoolManager::Instance()->GetFromPool<DrivableVehicle>(
        Content::CarTemplate(Content::CarKind::Saloon), station->EnterPoint->Position() + kUp * 0.3f);
    game.RunFrames(2);
    station->RemoveObstructive();
    // The car is switched off rather than destroyed, so its handle can still be asked.
    EXPECT_FALSE(car->Host().IsActive());
}

}  // namespace
}  // namespace Testing
