/*
 * Holds the aiming limits of helicopter and tank guns against small tables of cases, then covers
 * how a helicopter controller reports the end of its de-initialisation. The gun cases need only a
 * bare object or default limits, so no vehicle is driven.
 */
#include "game/vehicles/helicopter/helicopter_controller.h"
#include "game/vehicles/helicopter/helicopter_gun_controller.h"
#include "game/vehicles/tank/tank_gun_controller.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

class HeavyVehicles : public SceneTest {};

TEST_F(HeavyVehicles, TheHelicoptersGunsNeverFireBehindIt) {
    Object& helicopter = Build([](Object&) {});
    helicopter.SetRotation(Yaw(90));
    constexpr struct {
        Vec3 Aim, Expected;  ///< In the helicopter's own axes.
    } kCases[] = {
        {{0, 0, 1}, {0, 0, 1}},
        {{0, 0, -1}, {0, 0, 1}},
        {{0.6f, -0.8f, 0}, {0.6f, -0.8f, 0}},
        {{-0.6f, 0, -0.8f}, {-0.6f, 0, 0.8f}},
    };
    for (const auto& [aim, expected] : kCases) {
        // The aim goes in and comes out in world axes, so the table's local vectors are turned
        // both ways around the yaw of 90. A backward aim only has its z mirrored: (-0.6, 0, -0.8)
        // becomes (-0.6, 0, 0.8).
        const Vec3 shot = HelicopterGunController::LimitedAim(helicopter, helicopter.DirectionToWorld(aim),
                                                              HelicopterGunController::MinigunXMaxAngle,
                                                              HelicopterGunController::MinigunYMaxAngle);
        EXPECT_THAT(helicopter.DirectionToLocal(shot), IsNear(expected, 1e-5f));
    }
}

TEST_F(HeavyVehicles, TheBarrelPitchesAtMostTwentyFiveUpAndTenDown) {
    const TurretAim limits;
    constexpr struct {
        float Pitch, Expected;  ///< Local degrees; 0 to 180 is downwards.
    } kCases[] = {{0, 0}, {5, 5}, {30, 10}, {170, 10}, {350, 350}, {300, 335}, {190, 335}};
    // Angles wrap, so 180 decides which limit applies: 170 stops at 10, while 190 stops at 335,
    // which is 25 upwards.
    for (const auto& [pitch, expected] : kCases) EXPECT_FLOAT_EQ(limits.ClampPitch(pitch), expected) << pitch;
}

TEST_F(HeavyVehicles, AHelicopterWithoutACabinIsLetGoAtOnce) {
    HelicopterController& controller = Spawn<HelicopterController>();
    int finished = 0;
    // Counting calls, rather than setting a flag, also catches a second report from the later
    // FinishDeInit.
    controller.DeInit([&] { ++finished; });
    EXPECT_EQ(finished, 1);
    RunSeconds(3);
    controller.FinishDeInit();
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace Testing
