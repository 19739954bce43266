/*
 * Sets off explosions, landings, blows, fire and shots on a target range and measures what they do
 * to the hero, dummies, cars and props. Positions are offsets from the street point, so dummies,
 * blocks and blasts share one frame. Most tests place their targets, trigger the effect, let game
 * time run and then compare health or distance.
 */
#include "content/templates/effects/blasts.h"

#include "content/templates/vehicles/cars.h"
#include "engine/physics/physics.h"
#include "engine/render/effects/particle_system.h"
#include "engine/render/lighting.h"
#include "game/combat/areas/damage_over_time_area.h"
#include "game/combat/effects/triggerable_vfx.h"
#include "game/combat/effects/weapon_manager.h"
#include "game/combat/explosion.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/population/body_part_damage_reciever.h"
#include "support/target_range.h"

namespace Testing {
namespace {

using namespace Game;
using Content::BlastKind;

class Blasts : public TargetRange {
protected:
    // Only fetches the explosion from the pool; callers follow with Init(), which gives it its
    // owner, damage and any entities to leave out.
    Ref<Explosion> BlastAt(Vec3 offset) {
        return PoolManager::Instance()->GetFromPool<Explosion>(Content::Blast(BlastKind::Projectile), street + offset);
    }
};

TEST_F(Blasts, DamageFallsWithDistanceCountsOnceAndStopsAtWalls) {
    const Vec3 centre{0, 1, 18};
    HitEntity &straddling = AddDummy(centre), &halfway = AddDummy(centre + kRight * 5.0f);
    // The shielded dummy is as far off as the halfway one, so only the wall between can account
    // for its loss of nothing. The spared one is nearer still, at 3 m, and relies on being named
    // in Init().
    HitEntity &shielded = AddDummy(centre + kForward * 5.0f), &spared = AddDummy(centre - kRight * 3.0f);
    AddBlock(centre + kForward * 3.0f, {3, 3, 0.3f});
    // A second collider that passes its damage on to the same dummy. Counted twice, the blast
    // would cost 400 instead of 200.
    AddBlock(centre, kOne, Layer::Character).Add<BodyPartDamageReciever>().RerouteEntity = straddling;

    const Ref<Explosion> blast = BlastAt(centre);
    blast->Init(hero, 200, 8, {spared.Host()});
    EXPECT_FLOAT_EQ(Lost(straddling), 200);
    EXPECT_NEAR(Lost(halfway), 100, 2);
    EXPECT_EQ(Lost(shielded) + Lost(spared), 0);
    EXPECT_EQ(halfway.LastHitOwner.Get(), &hero);
    // The blast is already inactive here, while its fire and smoke are pictured later, so the
    // visuals must not depend on it staying active.
    EXPECT_FALSE(blast->Host().IsActive());
    game.Wait(220ms);
    game.Screenshot("blast-fire");
    game.Wait(600ms);
    game.Screenshot("blast-smoke");
}

TEST_F(Blasts, TheHeroIsThrownUnlessHeIsProtected) {
    hero.SetRDExpInvul(true);
    // Protection covers the throw, not the damage: he loses health but stays on his feet.
    BlastAt({0, 0.5f, 3})->Init({}, 20, 8);
    EXPECT_LT(hero.Health.Current, hero.Health.Max);
    EXPECT_FALSE(hero.CurrentRagdoll());

    hero.SetRDExpInvul(false);
    BlastAt({0, 0.5f, 3})->Init({}, 20, 8);
    game.Wait(1500ms);
    ASSERT_TRUE(hero.CurrentRagdoll());
    // The blast went off on his +z side, so being thrown away from it makes this difference
    // positive.
    EXPECT_THAT(street.z - hero.GetRagdollHips()->Position().z, ::testing::AllOf(::testing::Gt(2), ::testing::Lt(15)));
}

TEST_F(Blasts, ACarIsThrownUpAndAway) {
    const Vec3 parked = street + Vec3{0, 0, 14};
    const Ref<Object> car = PoolManager::Instance()->GetFromPool(Content::CarTemplate(Content::CarKind::Taxi), parked);
    game.Wait(1s);
    // Three metres to the car's -x side and near the ground, hence the push up and towards +x that
    // is checked below.
    BlastAt({-3, 0.1f, 14})->Init({}, 10, 8);
    game.Wait(400ms);
    game.Screenshot("blast-car");
    EXPECT_GT(car->Position().y - parked.y, 0.5f);
    game.Wait(3s);
    EXPECT_THAT(car->Position().x - parked.x, ::testing::AllOf(::testing::Gt(2), ::testing::Lt(20)));
}

TEST_F(Blasts, ASuperLandingHurtsOthersAndThrowsProps) {
    HitEntity& bystander = AddDummy({-4, 1, 3});
    Object& crate = AddBlock({2, 0.55f, 2}, kOne, Layer::SmallDynamic);
    crate.Add<PseudoDynamicObject>().BodyMass = 40;
    body.useSuperheroLandings = hero.UseSuperLandingExplosion = true;
    // Called after both landing flags are set and before the drop that relies on them.
    hero.UpdateOnFallImpact();
    hero.Host().SetPosition(street + kUp * 7.0f);
    game.WaitUntil([&] { return Lost(bystander) > 0; }, 6s);
    game.Wait(200ms);
    game.Screenshot("super-landing");
    game.Wait(1s);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
    // The crate began about 2.9 m from the street point, so it must end at more than twice that
    // distance.
    EXPECT_GT(Distance(crate.Position(), street), 6);
}

TEST_F(Blasts, WithASmashTemplateABlowAtNobodyShakesTheGround) {
    // Stands about 4 m to his side, so that its loss comes from the shaken ground and not from the
    // fist.
    HitEntity& bystander = AddDummy({-4, 1, 1});
    body.SmashPrefab = Content::Blast(BlastKind::HeroSmash);
    game.Hold(Key::MouseLeft, 300ms);
    game.WaitUntil([&] { return Lost(bystander) > 0; }, 2s);
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
}

TEST_F(Blasts, EmbersTrailTheHeroOnlyWhileHeFlies) {
    const ParticleSystem& trail = *hero.GetInChildren<VFXTriggerableOnFly>()->ParticleSystems.front();
    EXPECT_FALSE(trail.IsPlaying());
    game.Press(Key::F);
    game.Hold(Key::W, 2s);
    game.Screenshot("flight-trail");
    EXPECT_TRUE(trail.IsEmitting());
    game.Press(Key::F);
    // The trail may take a moment to die out after he stops flying, so it gets up to two seconds.
    game.WaitUntil([&] { return !trail.IsPlaying(); }, 2s);
}

TEST_F(Blasts, AFirePatchSpreadsToTheHeroAndBurnsOut) {
    const auto fire = PoolManager::Instance()->GetFromPool<DamageOverTimeArea>(
        Content::FirePatch(), street + Vec3{2, 0, 2.5f}, LookRotation(kUp, kForward));
    fire->Activate();
    game.Wait(200ms);
    // The patch starts about 3.2 m away, sqrt(2² + 2.5²), and has not reached him after 0.2 s; a
    // second later it has.
    EXPECT_EQ(hero.Health.Current, hero.Health.Max);
    game.Wait(1s);
    game.Screenshot("fire-patch");
    EXPECT_LT(hero.Health.Current, hero.Health.Max);
    // Keeps him alive while the fire burns itself out.
    hero.Immortal = true;
    game.WaitUntil([&] { return !fire->IsActive(); }, 6s);
}

TEST_F(Blasts, TheMuzzleLightOutlastsTheLastShotByATenthOfASecondAndSurvivesTheGun) {
    WeaponManager& shots = *WeaponManager::Instance();
    Object& muzzle = Scenes::Current().Add("Muzzle", street + Vec3{0.8f, 1.4f, 0.5f});
    HitEntity &flesh = AddDummy({-2, 1, 5}), &metal = AddDummy({3, 1, 5});
    metal.HitEffect = HitEffectType::Sparks;
    for (int i = 0; i < 2; ++i) {
        shots.StartShootSFX(muzzle, ShotSFXType::None);
        shots.StartTraceSfx(muzzle, {}, kForward, 0);
        for (HitEntity* dummy : {&flesh, &metal}) dummy->OnHit(DamageType::Bullet, hero, 1, dummy->Position() + kBack);
        // Four frames, about 0.07 s at 60 a second, fall within the tenth of a second, so the
        // light is still on.
        game.RunFrames(4);
        EXPECT_EQ(shots.FlashLight->Intensity, 1);
    }
    game.Screenshot("hits");
    game.RunFrames(3);
    // By now seven frames, about 0.12 s, have passed since the last shot. The light is read again
    // after the muzzle is gone, so it must not be destroyed along with it.
    muzzle.Destroy();
    game.RunFrames();
    EXPECT_EQ(shots.FlashLight->Intensity, 0);
}

}  // namespace
}  // namespace Testing
