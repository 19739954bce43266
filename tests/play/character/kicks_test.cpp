/*
 * Kicks passers-by, vehicles and a loose crate, and checks the damage, the fall, the push and the
 * time until the next kick. A target is put before the hero and given a moment to be noticed, then
 * X is pressed; the blow lands about half a second later, so the tests look both before and after
 * that. Damage is read from the victim's health and push from the speed of the body. Tests that
 * kick repeatedly wait 3.5 s between rounds, longer than the button stays away.
 */
#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/cars.h"
#include "content/templates/vehicles/heavy_vehicles.h"
#include "content/templates/vehicles/two_wheelers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "game/character/abilities/super_kick.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/ragdoll/ragdoll_status.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;

/// The hero on the empty street with a passer-by in front of him.
class Kicks : public HeroScene {
protected:
    // `offset` is added in world axes and does not turn with the hero, so it puts the victim
    // before him as long as he looks along +z. The half turn makes the two face each other. The
    // cast throws if the person from the pool has no humanoid status.
    HumanoidStatusNPC& PasserBy(Vec3 offset) {
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(Content::NpcKind::Builder),
                                                           hero.Position() + offset, Yaw(180));
        return dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc);
    }

    /// Kicks what stands before him; the fastest that `body` went on the ground over the next 60 frames.
    float KickAndTakeFastest(const Rigidbody& body) {
        game.Press(Key::X);
        float fastest = 0;
        // The blow falls some frames after the key and the body slows down again afterwards, so
        // the peak over the whole second is taken. Height is left out, which keeps a drop or a hop
        // from counting as push.
        for (int frame = 0; frame < 60; ++frame) {
            game.RunFrames();
            fastest = std::max(fastest, Length(Horizontal(body.Velocity())));
        }
        return fastest;
    }
};

TEST_F(Kicks, APasserByTakesAHundredHalfASecondOnAndFliesAndTheButtonsWaitThreeSeconds) {
    HumanoidStatusNPC& victim = PasserBy({0, 0, 1.8f});
    game.Wait(300ms);
    const float health = victim.HealthStat().Current;
    // With more than 100 he outlives the kick, so what follows is the fall of a living man and not
    // a death.
    ASSERT_GT(health, 100);
    ASSERT_TRUE(game.Shows("SuperKick") && game.Shows("SuperSlap"));
    const Vec3 stood = victim.Position();

    game.Press(Key::X);
    game.Wait(300ms);
    // At 300 ms the leg is still on its way and nothing may be lost yet; by 700 ms exactly 100
    // must be gone. Together the two checks hold the blow to the middle of the movement.
    EXPECT_EQ(victim.HealthStat().Current, health);
    game.Wait(400ms);
    EXPECT_EQ(victim.HealthStat().Current, health - 100);
    ASSERT_TRUE(victim.CurrentRagdoll());
    game.Wait(600ms);
    game.Screenshot("kicked-passer-by");
    EXPECT_GT(Distance(victim.CurrentRagdoll()->GetInChildren<Rigidbody>()->Position(), stood), 3);

    // He lies out of reach now; a fresh one steps up, but the kick is not ready again before its time.
    PasserBy({0, 0, 1.8f});
    // By now 0.3 + 0.4 + 0.6 + 1 = 2.3 s have passed since the key, so a wait of three seconds is
    // still running. The loop after it allows 3 s more, which puts the button's return between 2.3
    // and 5.3 s.
    game.Wait(1s);
    EXPECT_FALSE(game.Shows("SuperKick"));
    game.WaitUntil([&] { return game.Shows("SuperKick"); }, 3s);
}

TEST_F(Kicks, AKickedPasserByGetsUpHurtAndTurnsOnTheHero) {
    HumanoidStatusNPC& victim = PasserBy({0, 0, 1.8f});
    game.Wait(300ms);
    const float health = victim.HealthStat().Current;
    game.Press(Key::X);
    game.WaitUntil([&] { return static_cast<bool>(victim.CurrentWakeUper()); }, 1s);
    // What the ragdoll keeps is what he stands up with.
    EXPECT_EQ(victim.CurrentWakeUper()->Get<RagdollStatus>()->Health.Current, health - 100);
    // The controller in charge after the kick has to be the smart one; with another the result is
    // null, and the test stops before it reads through it.
    const Ref<SmartHumanoidController> smart = victim.BaseNPC->CurrentControllerAs<SmartHumanoidController>();
    ASSERT_TRUE(smart);
    EXPECT_TRUE(std::ranges::count(smart->TargetsInSight(), Ref<HitEntity>(hero)));
    EXPECT_TRUE(smart->changeOnDummy) << "he goes back to his own ways once he has lost the hero";
}

TEST_F(Kicks, AKillingKickCountsToThePowersForThatLifeOnly) {
    HumanoidStatusNPC& weak = PasserBy({0, 0, 1.8f});
    // Less than the 100 a kick takes, so this one kills.
    weak.Health.Setup(80, 80);
    game.Wait(300ms);
    game.Press(Key::X);
    game.WaitUntil([&] { return weak.IsDead(); }, 1s);
    EXPECT_EQ(weak.KilledByAbillity, WeaponNameList::Ability);
    // Taken from the pool again, as the traffic does, he owes his next death to whatever causes it.
    weak.Init();
    // A pooled person is used again, and a mark left from his last life would credit the hero's
    // power with a death it did not cause.
    EXPECT_EQ(weak.KilledByAbillity, WeaponNameList::None);
}

TEST_F(Kicks, EveryVehicleButAMotorcycleTakesTheCarsPush) {
    // Mass plays no part, so the push shows in the speed it leaves: 700 N per kilogram for one step.
    constexpr float kStep = 0.02f, kPush = 700 * kStep;
    // The push leaves 700 * 0.02 = 14 m/s before the multiplier, so 28 m/s is expected at 2 and 21
    // m/s at 1.5. With a tolerance of 2 the one cannot be taken for the other.
    const struct {
        const char* name;
        Template model;
        float ahead;  ///< Metres, to stand side-on in the kick's reach.
        float multiplier;
    } kVehicles[] = {
        {"car", Content::CarTemplate(Content::CarKind::Taxi), 3, 2},
        {"helicopter", Content::HelicopterTemplate(), 3, 2},
        {"bicycle", Content::TwoWheelerTemplate(Content::TwoWheelerKind::Bicycle), 1.6f, 2},
        {"motorcycle", Content::TwoWheelerTemplate(Content::TwoWheelerKind::Roadster), 1.6f, 1.5f},
    };
    for (const auto& [name, model, ahead, multiplier] : kVehicles) {
        SCOPED_TRACE(name);
        StandAt(street);
        DrivableVehicle& vehicle = *PoolManager::Instance()->GetFromPool<DrivableVehicle>(
            model, hero.Position() + Vec3(0, 0.1f, ahead), Yaw(90));
        hero.stats.stamina.Setup();
        game.Wait(3500ms);
        ASSERT_TRUE(game.Shows("SuperKick"));
        EXPECT_NEAR(KickAndTakeFastest(*vehicle.MainRigidbody()), kPush * multiplier, 2);
        // Cleared away so that the next vehicle is not placed inside it.
        vehicle.Host().Destroy();
    }
}

TEST_F(Kicks, ABodyKickedByAPartOfItThatIsNoVehicleFliesAsALooseBodyEvenAsTheFirstKick) {
    constexpr float kStep = 0.02f, kPush = 700 * kStep;
    Object& crate = Scenes::Current().Add("Crate", hero.Position() + Vec3(0, 0.6f, 1.4f));
    crate.SetLayer(Layer::SmallDynamic);
    Rigidbody& body = crate.Add<Rigidbody>(20.0f);
    // The collider sits on this child while the rigidbody is on the crate above it, so the kick
    // meets a part without a body and has to find the one it belongs to.
    Object& side = crate.AddChild("Side");
    side.SetLayer(Layer::SmallDynamic);
    side.Add<BoxCollider>(Vec3(0.6f));
    game.Wait(300ms);
    ASSERT_TRUE(game.Shows("SuperKick"));
    // The multiplier is read from the defaults of `ForceMultipliers`, so the check follows them if
    // they are changed.
    EXPECT_NEAR(KickAndTakeFastest(body), kPush * ForceMultipliers{}.none, 2);
}

TEST_F(Kicks, OneWhoCannotFallStillEndsTheKick) {
    HumanoidStatusNPC& victim = PasserBy({0, 0, 1.8f});
    // With no ragdoll to come, the kick has to finish by some way other than the victim's fall.
    victim.Ragdollable = false;
    game.Wait(300ms);
    const float health = victim.HealthStat().Current;
    game.Press(Key::X);
    game.Wait(300ms);
    // Seen to be on in mid-kick, so that finding it off below means that it ended and not that it
    // never began.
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
        // Taken after the long wait, when the vehicle has settled from its 0.1 m drop, so the
        // distance below is the kick's work.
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
