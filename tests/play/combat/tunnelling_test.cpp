/*
 * Moves the hero by hand from one side of a thin wall to the other and checks that he stays there
 * instead of being swept back to it.
 */
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

class Tunnelling : public HeroScene {};

TEST_F(Tunnelling, AHeroPutSomewhereElseByHandIsNotPulledBackToAWallOnTheWay) {
    AddBlock({0, 40, 10}, {8, 8, 0.2f});
    hero.Host().SetPosition(street + Vec3{0, 40, 0});
    game.RunFrames(3);
    const Vec3 beyond = street + Vec3{0, 40, 20};
    hero.Host().SetPosition(beyond);
    game.RunFrames(3);
    EXPECT_GT(hero.Position().z, beyond.z - 1);
}

}  // namespace
}  // namespace Testing
