#include "content/templates/vehicles/vehicle_guns.h"
#include "game/combat/projectiles/dummy_bullet_move.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

using FreshRun = SceneTest;

// Built first in a run, before any gun in hand, the helicopter's minigun once left no traces.
TEST_F(FreshRun, AVehicleMinigunLeavesTracesWhicheverGunIsBuiltFirstAndItsRoundFliesOnAlone) {
    const RangedWeapon& minigun =
        *Content::VehicleGun(Content::VehicleGunKind::Minigun).Prototype().Get<RangedWeapon>();
    ASSERT_TRUE(minigun.Tracer);

    Object& round = minigun.Tracer.Instantiate(kZero);
    ASSERT_TRUE(round.Get<DummyBulletMove>());
    RunSeconds(1);
    EXPECT_NEAR(Dot(round.Position(), round.Forward()), round.Get<DummyBulletMove>()->speed, 0.2f);
}

}  // namespace
}  // namespace Testing
