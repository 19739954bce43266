#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
#include "game/population/npc/base_npc.h"
#include "game/population/roads/road_point.h"
#include "game/population/traffic/traffic_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

// A token turns over each plinth: a passer-by who took his way across would walk through it.
TEST(OfferZones, PassersByWalkRoundThePlinthsAndNotThroughTheirTokens) {
    constexpr float kPlinthRadius = 1.5f;  ///< Metres.
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    int zones = 0;
    for (const char* name : {"CashOffer Zone(Clone)", "GemsOffer Zone(Clone)", "HorseOffer Zone(Clone)"}) {
        const Ref<Object> zone = Scenes::FindObject(name);
        ASSERT_TRUE(zone) << name;
        ++zones;
        const Vec3 middle = zone->Position();
        for (const Vec3 across : {kRight, kForward, Normalized(kRight + kForward)}) {
            const NavPath way = Navigation::FindPath(middle - across * 4.0f, middle + across * 4.0f);
            ASSERT_TRUE(way.IsValid()) << name;
            for (std::size_t i = 1; i < way.Corners.size(); ++i) {
                const Vec3 near = ClosestPointOnSegment(middle, way.Corners[i - 1], way.Corners[i]);
                EXPECT_GT(Distance(Horizontal(near), Horizontal(middle)), kPlinthRadius) << name;
            }
        }
    }
    EXPECT_EQ(zones, 3);
}

// A token turns over each plinth at a grown man's middle: whoever stands on one, or walks a lane across it, wears it.
// Walkers keep to the sidewalk graph's lanes and take no path round anything; others stand where the city puts them.
TEST(OfferZones, NobodyStandsOrWalksOnAPlinth) {
    constexpr float kClearance = 1.7f + 0.4f;  ///< Metres from a plinth's middle: half its width and a man's shoulder.
    GameDriver game = GameDriver::InCity();
    game.Wait(1s);
    std::vector<std::pair<std::string, Vec3>> plinths;
    for (const char* name : {"CashOffer", "GemsOffer", "HorseOffer", "DragonOffer", "DinosaurOffer"}) {
        const Ref<Object> zone = Scenes::FindObject(fmt::format("{} Zone(Clone)", name));
        ASSERT_TRUE(zone) << name;
        plinths.emplace_back(name, Horizontal(zone->Position()));
    }
    const Ref<Game::TrafficManager> traffic = Game::TrafficManager::Instance();
    ASSERT_TRUE(traffic);
    ASSERT_FALSE(traffic->SidewalkPointsList().empty());
    for (const auto& [name, middle] : plinths) {
        for (const Game::RoadPoint* from : traffic->SidewalkPointsList()) {
            for (const Game::RoadLink& link : from->RoadLinks) {
                for (int line = 1; line <= std::max(1, from->LineCount); ++line) {
                    Vec3 start, end;
                    traffic->CalcTargetSidewalkPoint(*from, *link.Link, line, start, end);
                    const Vec3 near = ClosestPointOnSegment(middle, Horizontal(start), Horizontal(end));
                    EXPECT_GT(Distance(near, middle), kClearance) << name << " is crossed by a walkers' lane";
                }
            }
        }
    }
    // Those who keep to one place are there from the start; a few seconds see the walkers about them too.
    int people = 0;
    for (int look = 0; look < 10; ++look) {
        for (const Ref<Game::BaseNPC>& person : Scenes::FindAll<Game::BaseNPC>()) {
            if (!person->Host().IsActive()) continue;
            ++people;
            for (const auto& [name, middle] : plinths) {
                EXPECT_GT(Distance(Horizontal(person->Position()), middle), kClearance)
                    << person->Host().Name() << " stands on the " << name << " plinth";
            }
        }
        game.Wait(0.5s);
    }
    EXPECT_GT(people, 0);
}

}  // namespace
}  // namespace Testing
