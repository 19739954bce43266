#include "content/tables/layers.h"
#include "engine/physics/physics.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

class FlightWalls : public HeroScene {};

/// Whether a step of his from `before` passed through a building at his shins, chest or head.
bool Crossed(Vec3 before, Vec3 after) {
    const Vec3 step = after - before;
    if (Length(step) < 0.01f) return false;
    return std::ranges::any_of(std::array{0.3f, 1.0f, 1.6f}, [&](float up) {
        return Physics::Raycast(before + kUp * up, step, Length(step), Content::Layers::kBuildings).has_value();
    });
}

TEST_F(FlightWalls, SprintFlightIntoTheBlocksNeverStepsThroughAWall) {
    const Vec3 start = street + kForward * 25.0f;
    for (const float height : {4.0f, 12.0f, 25.0f}) {
        for (const Vec3& heading : {Vec3{-1, 0, -0.5f}, Vec3{1, 0, 0.5f}, Vec3{-1, 0, 0.5f}}) {
            SCOPED_TRACE(fmt::format("{} m up, towards {} {}", height, heading.x, heading.z));
            if (!body.IsSuperFlying()) {
                StandAt(start);
                game.Hold(Key::F, 1s);
            }
            ASSERT_TRUE(body.IsSuperFlying());
            hero.Host().SetPosition(start + kUp * height);
            hero.Health.Setup();
            game.Wait(300ms);
            LookAt(hero.Position() + kUp + Normalized(heading) * 100.0f);

            game.KeyDown(Key::W);
            game.KeyDown(Key::LeftShift);
            for (int frame = 0; frame < 200; ++frame) {
                const Vec3 before = hero.Position();
                const bool wasLimp = static_cast<bool>(hero.CurrentRagdoll());
                game.RunFrames();
                if (wasLimp || hero.CurrentRagdoll()) continue;
                ASSERT_FALSE(Crossed(before, hero.Position())) << "frame " << frame;
            }
            game.KeyUp(Key::W);
            game.KeyUp(Key::LeftShift);
            game.Wait(500ms);
        }
    }
}

TEST_F(FlightWalls, TakingOffUnderADeckOverTheSeaRisesNoHigherThanItsPlanks) {
    // A deck like the pier's, at street level over open water, with a metre of room under it above the waves.
    constexpr float kUnderside = -0.21f, kTop = 0.14f;
    const Vec3 sea{-438, 0, -28};
    AddBlock(WithY(sea - street, (kUnderside + kTop) / 2), {6, kTop - kUnderside, 6});
    StandAt(WithY(sea, -2.8f));
    game.Hold(Key::F, 1s);
    ASSERT_TRUE(body.IsSuperFlying());
    const Collider& capsule = *hero.Host().GetInChildren<CapsuleCollider>();
    for (int frame = 0; frame < 180; ++frame) {
        game.RunFrames();
        ASSERT_LT(capsule.WorldBounds().Max.y, kUnderside + 0.02f) << "frame " << frame;
    }
    // He has come up as far as there is room for him.
    EXPECT_GT(capsule.WorldBounds().Max.y, kUnderside - 0.2f);
}

}  // namespace
}  // namespace Testing
