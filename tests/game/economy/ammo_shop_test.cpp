/*
 * Checks how the ammo shop moves a weapon stand, sliding it by frames or placing it at once. The
 * stand starts at x = 0 and only that coordinate may change; a strength of -1 puts the pushed-out
 * place at x = -1.
 */
#include <gtest/gtest.h>

#include "game/economy/packs/ammo_shop.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

using AmmoShopTest = SceneTest;

TEST_F(AmmoShopTest, AStandSlidesOutAFixedStepAFrameAndSnapsBackAtOnce) {
    AmmoShop& shop = Spawn<AmmoShop>([](AmmoShop& counter) {
        counter.PushStrength = -1;
        counter.PushSpeed = 0.1f;
    });
    Object& stand = shop.Host().AddChild("Stand", {0, 2, 3});
    shop.MoveWeapon(stand, true);
    // Four steps of 0.1 towards -1 make -0.4.
    RunFrames(4);
    EXPECT_NEAR(stand.LocalPosition().x, -0.4f, 1e-4f);
    RunFrames(20);
    // It stops once closer than a tenth.
    EXPECT_GT(stand.LocalPosition().x, -1.0f);
    EXPECT_LT(stand.LocalPosition().x, -0.89f);
    EXPECT_EQ(stand.LocalPosition().y, 2);
    EXPECT_EQ(stand.LocalPosition().z, 3);

    shop.MoveWeapon(stand, false);
    RunFrames(2);
    // This interrupts a slide back towards 0. If that slide were still running, the next three
    // frames would draw the stand away from exactly -1.
    shop.MoveWeaponImmediatly(stand, true);
    RunFrames(3);
    EXPECT_EQ(stand.LocalPosition().x, -1);
}

}  // namespace
}  // namespace Testing
