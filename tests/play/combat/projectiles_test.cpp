/*
 * Fires rockets, homing rockets and fire shells taken from the pool and checks where they burst,
 * whom the blast reaches and how they end. Fire launches an unguided shell, while homing ones are
 * taken from the pool and given a target or a place by Init. A shell that has burst goes inactive,
 * which is what WaitForBurst and the other waits look for. Lost then tells what a dummy suffered
 * from the direct hit and the blast together.
 */
#include "content/templates/weapons/projectiles.h"
#include "engine/physics/physics.h"
#include "game/combat/areas/damage_over_time_area.h"
#include "game/combat/projectiles/ballistic_projectile.h"
#include "game/combat/projectiles/homing_projectile.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/stats/stats_manager.h"
#include "support/target_range.h"

namespace Testing {
namespace {

using namespace Game;
using Content::ProjectileKind;

class Projectiles : public TargetRange {
protected:
    static constexpr float kStrike = 40;  ///< The damage of a direct hit.

    /// Sent off from `offset` from the street at `velocity`, as a launcher does.
    template <class T = Projectile>
    T& Fire(ProjectileKind kind, Vec3 offset, Vec3 velocity, Ref<HitEntity> owner = {}) {
        Object& shell = PoolManager::Instance()->GetFromPool(Content::ProjectileTemplate(kind), street + offset,
                                                             LookRotation(velocity));
        shell.Get<Rigidbody>()->AddForce(velocity, ForceMode::VelocityChange);
        // Without an owner the shell counts as the hero's, so his skills apply to it.
        shell.Get<Projectile>()->Init(owner ? owner : Ref<HitEntity>(hero), Projectile::kTemplateValue, kStrike,
                                      DamageType::Explosion, 0);
        return *shell.Get<T>();
    }

    /// Where it was last seen in flight.
    Vec3 WaitForBurst(const Projectile& shell, Duration patience) {
        // Updated only while the shell is active, because an inactive shell is back in the pool
        // and its position need not be that of the burst. The answer can therefore lag by one step
        // of flight. If patience runs out, the latest position is returned all the same.
        Vec3 last = shell.Position();
        game.WaitUntil(
            [&] {
                if (!shell.Host().IsActive()) return true;
                last = shell.Position();
                return false;
            },
            patience);
        return last;
    }
};

TEST_F(Projectiles, ARocketBurstsAtAThinWallAndTheWallShieldsWhatIsBehind) {
    const Vec3 wall{0, 1.5f, 30};
    // At 50 units a second a rocket covers about 0.83 in a sixtieth of a second, so it could step
    // right over a wall 0.1 thick.
    AddBlock(wall, {6, 4, 0.1f});
    HitEntity &beside = AddDummy(wall + Vec3{4.5f, 0, -2}), &behind = AddDummy(wall + Vec3{0, 0, 2.5f});
    const auto& rocket = Fire<BallisticProjectile>(ProjectileKind::Rocket, {0, 1.5f, 3}, kForward * 50.0f);
    game.Wait(150ms);
    game.Screenshot("rocket-flight");
    // The tolerance leaves room for one such step, since the last position seen in flight lies
    // short of the wall.
    EXPECT_NEAR(WaitForBurst(rocket, 2s).z, street.z + wall.z, 1.2f);
    EXPECT_GT(Lost(beside), 0);
    // Off to the side there is no direct hit, and the distance takes something off the blast.
    EXPECT_LT(Lost(beside), rocket.ExplosionDamage);
    EXPECT_EQ(Lost(behind), 0);
    game.Wait(300ms);
    game.Screenshot("rocket-blast");
}

TEST_F(Projectiles, ThePlayersBlastSkillStrengthensHisRocketsButNobodyElses) {
    StatsMas& skill = *hero.stats.upgradeValues->GetStatMas(StatsList::ExplosionDamageMult);
    // Adds what is missing to reach 1.5: from 1 it adds 0.5.
    skill.bonusvalue += 1.5f - hero.stats.GetPlayerStat(StatsList::ExplosionDamageMult);
    HitEntity& gunner = AddDummy({-8, 1, 0});
    const float blast = Content::ProjectileTemplate(ProjectileKind::Rocket).Get<Projectile>()->ExplosionDamage;
    std::vector<float> blasts;
    // The cast gives both entries one pointer type, without which the list could not be deduced.
    for (HitEntity* owner : {static_cast<HitEntity*>(&hero), &gunner}) {
        HitEntity& target = AddDummy({0, 1, 20});
        Fire(ProjectileKind::Rocket, {0, 6, 20}, kDown * 30.0f, *owner);
        game.Wait(500ms);
        // Takes off the direct hit, which leaves the blast alone.
        blasts.push_back(Lost(target) - kStrike);
        target.Host().Destroy();
        // Lets the old target disappear before the next one is put on the same spot.
        game.RunFrames();
    }
    // The shell bursts a hand's breadth above the target, which takes a little off.
    EXPECT_NEAR(blasts[1], blast, 0.03f * blast);
    // Both shells lose the same share to the distance, so it cancels out: 147 against 98 is still
    // 1.5.
    EXPECT_NEAR(blasts[0] / blasts[1], 1.5f, 0.01f);
}

TEST_F(Projectiles, AHomingRocketChasesItsTargetAndBurstsWhereItWasSentIfNothingIsThere) {
    HitEntity& target = AddDummy({12, 1, 25});
    Object& launcher = Scenes::Current().Add("Launcher", street + Vec3{0, 1.5f, 2});
    const auto take = [&] {
        return PoolManager::Instance()->GetFromPool<HomingProjectile>(
            Content::ProjectileTemplate(ProjectileKind::HomingRocket), launcher.Position(), launcher.Rotation());
    };
    const Ref<HomingProjectile> chaser = take();
    chaser->Init(target, hero, Projectile::kTemplateValue, 40, DamageType::Bullet, 0);
    // Moved right across the street after the launch, so a rocket that flew to the old place would
    // miss.
    target.Host().SetPosition(street + Vec3{-10, 1, 30});
    game.Wait(400ms);
    game.Screenshot("homing-rocket");
    game.WaitUntil([&] { return !chaser->Host().IsActive(); }, 5s);
    // More than the direct hit of 40 plus half the blast, so the rocket must have burst on or
    // close to the target.
    EXPECT_GT(Lost(target), 40 + chaser->ExplosionDamage * 0.5f);

    HitEntity& bystander = AddDummy({4, 1, 20});
    const Ref<HomingProjectile> toPlace = take();
    // Aimed at a point in the air rather than at an entity, with nothing there to collide with.
    toPlace->Init(street + Vec3{0, 3, 20}, hero, Projectile::kTemplateValue, 40, DamageType::Bullet, 0);
    EXPECT_NEAR(Distance(WaitForBurst(*toPlace, 5s), street + Vec3{0, 3, 20}), 0, 0.05f);
    EXPECT_GT(Lost(bystander), 0);
}

TEST_F(Projectiles, NoShellFliesForEverAndARocketWhoseTargetIsGoneMakesForWhereItWas) {
    // Sent up first, so that it ages while the homing rocket is being tested.
    const auto& stray = Fire(ProjectileKind::Rocket, {0, 3, 2}, kUp * 50.0f);
    HitEntity& target = AddDummy({10, 1, 30});
    const Ref<HomingProjectile> chaser = PoolManager::Instance()->GetFromPool<HomingProjectile>(
        Content::ProjectileTemplate(ProjectileKind::HomingRocket), street + Vec3{0, 1.5f, 2});
    chaser->Init(target, hero, Projectile::kTemplateValue, kStrike, DamageType::Explosion, 0);
    game.Wait(600ms);
    // Worked out before the target is destroyed. It includes the offset at which shooters aim,
    // since the rocket makes for that point and not for the feet.
    const Vec3 lastSeen = target.Position() + target.NPCShootVectorOffset();
    target.Host().Destroy();
    EXPECT_NEAR(Distance(WaitForBurst(*chaser, 5s), lastSeen), 0, 0.05f);
    game.Wait(5s);
    // Still flying after more than 5 s, which shows that the later return to the pool comes from
    // its age and not from an early burst.
    EXPECT_TRUE(stray.Host().IsActive());
    WaitForBurst(stray, 20s);
    EXPECT_FALSE(stray.Host().IsActive()) << "back in its pool";
}

TEST_F(Projectiles, AFireShellLeavesAPatchThatHurtsOnceASecondAndThenGoesOut) {
    HitEntity& victim = AddDummy({0, 1, 12});
    const auto& shell = Fire(ProjectileKind::FireShell, {0, 1.5f, 2}, {0, 2, 12});
    game.WaitUntil([&] { return !shell.Host().IsActive(); }, 3s);
    // The damage of the landing is set aside, so that the patch can be measured alone.
    const float blast = Lost(victim);
    EXPECT_GT(blast, 0);
    const auto fires = Scenes::FindAll<DamageOverTimeArea>();
    ASSERT_EQ(fires.size(), 1u);
    const DamageOverTimeArea& fire = *fires.front();
    EXPECT_TRUE(fire.IsActive());
    game.Wait(1500ms);
    game.Screenshot("fire-shell-patch");
    // Two tics a second apart fit into 1.5 s only if the first falls within the first half second.
    EXPECT_NEAR(Lost(victim) - blast, 2 * fire.DamagePerTic, 0.5f);
    game.WaitUntil([&] { return !fire.IsActive(); }, 10s);
    const float burnt = Lost(victim);
    game.Wait(2s);
    // Exact equality is meant: once the fire is out, not even one more tic may land.
    EXPECT_EQ(Lost(victim), burnt);
}

}  // namespace
}  // namespace Testing
