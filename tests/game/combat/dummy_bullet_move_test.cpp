/*
 * Checks that a bullet advances along its own forward axis by speed times frame time, starting
 * from wherever it stands at that moment. The distances rest on the step length: 50 steps at speed
 * 10 cover 10 units, so a step lasts 0.02 s. A helper component overwrites the position in one
 * test to show that the bullet keeps no start point of its own.
 */
#include "game/combat/projectiles/dummy_bullet_move.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

/// Puts its bullet back at the muzzle in every frame hook, as a gun that carries it along would.
class Muzzle : public Component {
public:
    Ref<Object> Bullet;
    Vec3 Place;

private:
    void OnFrame() override { Bullet->SetPosition(Place); }
};

class DummyBullets : public SceneTest {
protected:
    /// Turned to fly along +x.
    DummyBulletMove& Fire(Vec3 from, float speed) {
        DummyBulletMove& bullet = Spawn<DummyBulletMove>([speed](DummyBulletMove& move) { move.speed = speed; }, from);
        bullet.Host().SetRotation(Yaw(90));
        return bullet;
    }
};

TEST_F(DummyBullets, FlyAlongTheirForwardAxisBySpeedTimesFrameTimeAndStandAtTimeScaleZero) {
    const DummyBulletMove& bullet = Fire({1, 2, 3}, 10);
    RunSteps(50);
    EXPECT_THAT(bullet.Position(), IsNear(Vec3{11, 2, 3}, 0.01f));

    Time::SetScale(0);
    RunSteps(20);
    Time::SetScale(1);
    EXPECT_THAT(bullet.Position(), IsNear(Vec3{11, 2, 3}, 0.01f));
}

TEST_F(DummyBullets, MoveFromWhereTheFrameLeftThem) {
    DummyBulletMove& bullet = Fire(kZero, 10);
    Muzzle& muzzle = Spawn<Muzzle>([&](Muzzle& gun) {
        gun.Bullet = bullet.Host();
        gun.Place = {0, 1, 0};
    });
    RunSteps(3);
    // Three steps have run, yet x shows one step of travel, because the muzzle put the bullet back
    // at x = 0 before the last move.
    EXPECT_THAT(bullet.Position(), IsNear(Vec3{10 * Time::kPhysicsStep, 1, 0}, 0.001f));
    muzzle.SetEnabled(false);
    RunSteps(1);
    EXPECT_THAT(bullet.Position(), IsNear(Vec3{20 * Time::kPhysicsStep, 1, 0}, 0.001f));
}

}  // namespace
}  // namespace Testing
