#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "engine/physics/rigidbody.h"
#include "game/character/abilities/super_kick.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

/// The hero on the empty street with a passer-by in front of him.
class Kicks : public HeroScene {
protected:
    HumanoidStatusNPC& PasserBy(Vec3 offset) {
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Builder),
                                                           hero.Position() + offset, Yaw(180));
        return dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
    }
};

TEST_F(Kicks, APasserByTakesAHundredHalfASecondOnAndFliesAndTheButtonsWaitThreeSeconds) {
    HumanoidStatusNPC& victim = PasserBy({0, 0, 1.8f});
    game.Wait(300ms);
    const float health = victim.HealthStat().Current;
    ASSERT_GT(health, 100);
    ASSERT_TRUE(game.Shows("SuperKick") && game.Shows("SuperSlap"));
    const Vec3 stood = victim.Position();

    game.Press(Key::X);
    game.Wait(300ms);
    EXPECT_EQ(victim.HealthStat().Current, health);
    game.Wait(400ms);
    EXPECT_EQ(victim.HealthStat().Current, health - 100);
    ASSERT_TRUE(victim.CurrentRagdoll());
    game.Wait(600ms);
    game.Screenshot("kicked-passer-by");
    EXPECT_GT(Distance(victim.CurrentRagdoll()->GetInChildren<Rigidbody>()->Position(), stood), 3);

    // He lies out of reach now; a fresh one steps up, but the kick is not ready again before its time.
    PasserBy({0, 0, 1.8f});
    game.Wait(1s);
    EXPECT_FALSE(game.Shows("SuperKick"));
    game.WaitUntil([&] { return game.Shows("SuperKick"); }, 3s);
}

TEST_F(Kicks, OneWhoCannotFallStillEndsTheKick) {
    HumanoidStatusNPC& victim = PasserBy({0, 0, 1.8f});
    victim.Ragdollable = false;
    game.Wait(300ms);
    const float health = victim.HealthStat().Current;
    game.Press(Key::X);
    game.Wait(300ms);
    EXPECT_TRUE(SuperKick::IsInKickState());
    game.Wait(400ms);
    EXPECT_EQ(victim.HealthStat().Current, health - 100);
    EXPECT_FALSE(victim.CurrentRagdoll());
    // Else he could get into no vehicle any more.
    EXPECT_FALSE(SuperKick::IsInKickState());
}

TEST_F(Kicks, ACarIsHurledAndSoIsAVehicleOfAnyOtherKind) {
    for (const auto& [name, model] : {std::pair{"car", Content::CarTemplate(Content::CarKind::Taxi)},
                                      {"helicopter", Content::HelicopterTemplate()}}) {
        SCOPED_TRACE(name);
        StandAt(street);
        DrivableVehicle& vehicle =
            *PoolManager::Instance()->GetFromPool<DrivableVehicle>(model, hero.Position() + Vec3(0, 0.1f, 3), Yaw(90));
        game.Wait(3500ms);
        ASSERT_TRUE(game.Shows("SuperKick"));
        const Vec3 stood = vehicle.Position();
        game.Press(Key::X);
        game.Wait(1500ms);
        game.Screenshot(fmt::format("kicked-{}", name));
        EXPECT_GT(Distance(vehicle.Position(), stood), 3);
        vehicle.Host().Destroy();
    }
}

}  // namespace
}  // namespace Testing
