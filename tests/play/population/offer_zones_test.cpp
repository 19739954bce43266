#include "engine/navigation/navigation.h"
#include "engine/scene/scenes.h"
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

}  // namespace
}  // namespace Testing
