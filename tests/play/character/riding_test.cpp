/*
 * Puts rides in an empty stretch of street and checks mounting, speed, dismounting and a
 * knock-down in between. The fixture clears the way, lays the ride before the hero, takes up the
 * offer and sits through the advert; each test then waits for the mounting itself to finish or
 * breaks into it.
 */
#include "content/templates/hero/rides.h"
#include "game/character/props/character_props_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/traffic/traffic_manager.h"
#include "support/adverts.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using enum HumanoidBehaiviour;

class Riding : public HeroScene {
protected:
    static constexpr float kClearAhead = 80;  ///< Metres.
    Riding() { OpenAdverts(game); }

    // Returns once the advert is over, while he may still be mounting, so callers wait before they
    // expect him to skate. A caller that mounts again destroys the returned ride first, or two
    // would lie in the street.
    Object& MountInTheStreet(HumanoidBehaiviour kind, float heading = 0) {
        StandAt(street, heading);
        // Walkers on the crossings ahead would stand in his way.
        const std::vector<Ref<BaseNPC>> walkers = TrafficManager::Instance()->SpawnedNpcs();
        // The list is a copy, so returning walkers to the pool cannot disturb the loop.
        for (const Ref<BaseNPC>& npc : walkers) {
            if (npc && Distance(npc->Position(), street) < kClearAhead)
                PoolManager::Instance()->ReturnToPool(npc->Host());
        }
        Object& ride = Object::Create("Ride");
        ride.SetPosition(hero.Position() + hero.Forward());
        Content::BuildLyingRide(ride, kind);
        game.WaitUntil([&] { return game.Shows("Walking/Ride"); }, 1s);
        game.Press(Key::E);
        WatchAdvert(game);
        return ride;
    }
};

TEST_F(Riding, EachRideCarriesHimAndIsLeftAMetreBehind) {
    for (const HumanoidBehaiviour kind : {SkateBoard, HoverBoard, Gyro, SmallBicycle}) {
        SCOPED_TRACE(static_cast<int>(kind));
        Object& ride = MountInTheStreet(kind);
        game.Wait(2s);
        EXPECT_TRUE(CharacterPropsController::IsSkating());
        game.Press(Key::F);
        // The flight key must do nothing on a ride, and its button must be gone too.
        EXPECT_FALSE(hero.IsFlying() || game.Shows("TakeOff/Fly"));

        game.Hold({Key::W, Key::LeftShift}, 3s);
        EXPECT_GT(Distance(hero.Position(), street), 30);
        LookAt(hero.Position() + kRight * 20.0f);
        game.Screenshot(fmt::format("ride-{}", static_cast<int>(kind)));
        game.Press(Key::E);
        EXPECT_THAT(ride.Position(), IsNear(hero.Position() - hero.Forward(), 0.2f));
        EXPECT_TRUE(ride.IsActive() && game.Shows("TakeOff/Fly"));
        ride.Destroy();
    }
}

TEST_F(Riding, ABoardIsAsQuickWhicheverWayHeFaces) {
    std::vector<float> metres;
    for (const float heading : {0.0f, 90.0f, 225.0f}) {
        SCOPED_TRACE(heading);
        Object& ride = MountInTheStreet(SkateBoard, heading);
        game.Wait(2500ms);
        ASSERT_TRUE(CharacterPropsController::IsSkating());
        const Vec3 start = hero.Position();
        game.Hold(Key::W, 2s);
        // Height is left out, so only ground covered counts.
        metres.push_back(Length(Horizontal(hero.Position() - start)));
        game.Press(Key::E);
        game.Wait(500ms);
        ride.Destroy();
    }
    // Without this floor, three boards that barely moved could agree with each other. The next
    // checks allow a tenth: 20 m on the first heading would accept 18 to 22 m.
    EXPECT_GT(metres[0], 10);
    EXPECT_NEAR(metres[1], metres[0], 0.1f * metres[0]);
    EXPECT_NEAR(metres[2], metres[0], 0.1f * metres[0]);
}

TEST_F(Riding, AKnockDownCancelsTheMounting) {
    const Object& ride = MountInTheStreet(SkateBoard);
    // Mounting is still under way at 1.5 s, so the fall interrupts it instead of throwing him off
    // a board he already rides.
    game.Wait(1500ms);
    hero.ReplaceOnRagdoll(true, false);
    game.WaitUntil([&] { return hero.IsLive(); }, 12s);
    game.Wait(1s);
    EXPECT_FALSE(CharacterPropsController::HasProp() || game.Shows("GetOff"));
    EXPECT_TRUE(ride.IsActive() && body.MainAnimator->CurrentState().IsName("Grounded"));
}

}  // namespace
}  // namespace Testing
