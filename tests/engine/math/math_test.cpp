/*
 * Checks rotations, smoothing, curves, random draws and ray tests with plain values and no scene.
 * The cases lean towards places where such formulas break: opposite or zero directions, a pitch of
 * 90 degrees, a zero time step and rays that graze a box. Results that pass through rounding are
 * compared within a tolerance, the others exactly.
 */
#include "engine/math/curve.h"
#include "engine/math/random.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

constexpr float kClose = 1e-3f;

TEST(Math, RotationsAreLeftHandedAndAppliedRollPitchYaw) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, kClose));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(kDown, kClose));
    // This one pins the order. Roll takes right to up, pitch takes up to forward, and yaw takes
    // forward back to right; another order would end elsewhere.
    EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, kClose));
    EXPECT_NEAR(Heading(kRight), 90, kClose);
    EXPECT_NEAR(SignedAngle(kForward, kLeft, kUp), -90, kClose);

    // Angles come back within 0 to 360, so -30 reads 330 and -100 reads 260.
    EXPECT_THAT(EulerAngles(Euler(-30, -100, 20)), IsNear(Vec3(330, 260, 20), 0.01f));
    EXPECT_THAT(EulerAngles(Euler(0, 180, 0)), IsNear(Vec3(0, 180, 0), 0.01f));
    // At a pitch of 90 yaw and roll turn about the same axis, so other angles may come back for
    // the same rotation. The rotations are compared instead.
    EXPECT_EQ(Angle(Euler(EulerAngles(Euler(90, 40, 10))), Euler(90, 40, 10)), 0);
}

TEST(Math, DegenerateDirectionsGiveUsableResults) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    for (const Vec3& direction : {kForward, kUp, kDown, Normalized(kOne)}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, kClose));
        EXPECT_THAT(FromToRotation(direction, -direction) * direction, IsNear(-direction, kClose));
        // Opposite directions have no single plane to turn in, so only what holds for each choice
        // is checked: the length is halfway between 1 and 3, and the result stands square to the
        // start.
        const Vec3 halfway = Slerp(direction, -3.0f * direction, 0.5f);
        EXPECT_NEAR(Length(halfway), 2, kClose);
        EXPECT_NEAR(Dot(halfway, direction), 0, kClose);
    }
}

TEST(Math, SmoothingArrivesWithoutOvershootOrNaN) {
    for (const float smoothTime : {0.0f, 0.05f, 0.5f}) {
        float value = 0, velocity = 500;
        // A step of no time must leave the value alone, also with a smooth time of 0, where a
        // careless division would give NaN.
        EXPECT_EQ(SmoothDamp(value, 10, velocity, smoothTime, 0), 0);
        // The starting velocity of 500 would carry the value far past 10. A NaN fails here too,
        // since it compares false with everything.
        for (int i = 0; i < 300; ++i) ASSERT_LE(value = SmoothDamp(value, 10, velocity, smoothTime, 0.02f), 10);
        EXPECT_NEAR(value, 10, kClose);
    }
    float velocity = 0;
    // The short way from 350 to 10 leads up through 360, so the first step has to rise.
    EXPECT_GT(SmoothDampAngle(350, 10, velocity, 0.1f, 0.02f), 350);
    // Halves go to the even neighbour: 2 + 4 = 6, where rounding up would give 3 + 4 = 7.
    EXPECT_EQ(RoundToInt(2.5f) + RoundToInt(3.5f), 6);
}

TEST(Math, CurvesFollowTangentsAndWrap) {
    // The ramp climbs 5 per unit from 1 to 3, and 3.5 lies 0.5 past its end. Loop reads it at 1.5,
    // which is 2.5; PingPong turns back to 2.5, which is 7.5.
    Curve ramp = Curve::Linear({{1, 0}, {3, 10}});
    const std::pair<Curve::Wrap, float> kBeyondTheEnd[] = {
        {Curve::Wrap::Clamp, 10}, {Curve::Wrap::Loop, 2.5f}, {Curve::Wrap::PingPong, 7.5f}};
    for (const auto& [wrap, expected] : kBeyondTheEnd) {
        ramp.Outside = wrap;
        EXPECT_NEAR(ramp.Evaluate(3.5f), expected, kClose);
    }
}

TEST(Math, IntegerDrawsCoverTheRangeWithoutItsEnd) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.Range(-1, 3));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
}

TEST(Math, ARayEntersABoxWhereItMeetsItAndFromInsideAtOnce) {
    // The box spans -1 to 1 in x and z, and 0 to 2 in y. A ray from z = -5 meets it after 4, also
    // when it runs along the face x = 1. The slanted ray reaches the edge at (1, 2) after 1.4142,
    // so distances are in world units although its direction is longer than 1.
    const Bounds box = Bounds::Around({0, 1, 0}, {2, 2, 2});
    struct Case {
        Vec3 From, Way;
        std::optional<float> Enters;
    };
    const Case kCases[] = {
        {{0, 1, -5}, kForward, 4},           {{0, 1, 0}, kBack, 0},
        {{0, 1, 5}, kForward, std::nullopt}, {{0, 3, -5}, kForward, std::nullopt},
        {{2, 3, 0}, {-1, -1, 0}, 1.4142f},   {{1, 1, -5}, kForward, 4},
        {{0, 1, -5}, kUp, std::nullopt},
    };
    for (const Case& ray : kCases) {
        const std::optional<float> enters = box.Raycast(Ray(ray.From, ray.Way));
        ASSERT_EQ(enters.has_value(), ray.Enters.has_value()) << Length(ray.From);
        if (enters) {
            EXPECT_NEAR(*enters, *ray.Enters, kClose);
        }
    }
    EXPECT_FALSE(Bounds{}.Raycast(Ray(kZero, kForward)));
}

}  // namespace
}  // namespace Testing
