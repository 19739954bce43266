#include "game/combat/projectiles/dont_go_through_things.h"
#include "engine/physics/physics.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

/// Counts what enters it.
class EntryCounter : public Component {
public:
    int Entries = 0;

private:
    void OnTriggerEnter(Collider&) override { ++Entries; }
};

class NoTunnelling : public SceneTest {
protected:
    /// A thin plate across the fall.
    Object& AddPlate(float height, bool isTrigger) {
        Object& plate = Build([isTrigger](Object& root) {
            root.Add<BoxCollider>(Vec3{8, 0.05f, 8}).SetTrigger(isTrigger);
            if (isTrigger) root.Add<EntryCounter>();
        });
        plate.SetPosition(kUp * height);
        return plate;
    }

    /// A small body with the guard and a point to check a metre above its origin, dropped at `speed`.
    Rigidbody& Drop(float from, float speed) {
        Rigidbody& body = *Build([](Object& root) {
                               root.Add<Rigidbody>(75).SetUsesGravity(false);
                               root.Add<SphereCollider>(0.3f, kUp);
                               root.Add<DontGoThroughThings>();
                           }).Get<Rigidbody>();
        body.Host().SetPosition(kUp * from);
        RunSteps(2);
        body.SetVelocity(kDown * speed);
        return body;
    }
};

TEST_F(NoTunnelling, AFastFallEntersAThinTriggerOnceAndIsStoppedByAThinFloor) {
    const EntryCounter& counter = *AddPlate(30, true).Get<EntryCounter>();
    AddPlate(10, false);
    const Rigidbody& body = Drop(50, 115);
    RunSteps(25);
    EXPECT_EQ(counter.Entries, 1);
    EXPECT_NEAR(body.Position().y, 10, 1);
    EXPECT_LE(Length(body.Velocity()), DontGoThroughThings::kMaxSpeedAfterStop);
}

}  // namespace
}  // namespace Testing
