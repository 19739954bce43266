/*
 * Fires rockets, homing rockets and fire grenades and measures what they do to targets,
 * passers-by, a car and loose props. The usual test sets out its targets, draws a launcher through
 * the hero's WeaponController and calls FireAt, which waits for a round to leave the cartridge. It
 * then polls Flying until the projectile is gone, and looks at the damage done and how far things
 * have moved. Two tests do without Draw: one hangs a launcher on a moving body, the other buys it
 * in the shop.
 */
#include "content/templates/people/npcs.h"
#include "content/templates/people/ragdolls.h"
#include "content/templates/vehicles/cars.h"
#include "engine/physics/physics.h"
#include "game/combat/areas/damage_over_time_area.h"
#include "game/combat/projectiles/ballistic_projectile.h"
#include "game/combat/projectiles/homing_projectile.h"
#include "game/combat/projectiles/range_weapon_projectile.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/economy/shop/shop_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/vehicles/vehicle_status.h"
#include "support/target_range.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kSlot = 2, kHeavySlot = 4;
constexpr int kGrenadeLauncher = 118, kHomingLauncher = 122, kRocketLauncher = 123;

const GameItemWeapon& Item(int id) { return dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(id)); }

/// The hero on the empty street with a launcher of the shop in his hands.
class Launchers : public TargetRange {
protected:
    RangeWeaponProjectile& Draw(int itemId) {
        weapons.EquipWeapon(Item(itemId), kSlot, false);
        weapons.ChooseSlot(kSlot);
        game.Wait(500ms);
        return dynamic_cast<RangeWeaponProjectile&>(*weapons.CurrentWeapon());
    }

    // Takes a world position, so callers add street to their offsets. Returns as soon as the
    // cartridge count drops, with the right button still down.
    void FireAt(const RangeWeaponProjectile& launcher, Vec3 point) {
        game.KeyDown(Key::MouseRight);
        game.Wait(600ms);
        LookAt(point);
        const int before = launcher.AmmoInCartridgeCount();
        game.KeyDown(Key::MouseLeft);
        game.WaitUntil([&] { return launcher.AmmoInCartridgeCount() < before; }, 2s);
        game.KeyUp(Key::MouseLeft);
    }

    /// Those in flight.
    template <class T>
    static int Flying() {
        // The tests take a count of zero as the sign that the shot has burst, which means little
        // unless it was seen in flight or known to be launched.
        return static_cast<int>(Scenes::FindAll<T>().size());
    }

    WeaponController& weapons = *hero.Get<WeaponController>();
};

TEST_F(Launchers, ARocketIntoACrowdHurtsLessWithDistanceThrowsBodiesCarsAndPropsAndWallsShield) {
    // An offset, which AddDummy and AddBlock place relative to the street; the car and the ragdoll
    // are given world positions, hence street + centre there.
    const Vec3 centre{0, 0, 24};
    HitEntity &near = AddDummy(centre + Vec3{1.8f, 1, 0}), &far = AddDummy(centre + Vec3{5.5f, 1, -2.5f});
    // At 5.5 from the centre this one is nearer than far, which is 5.5 to the side and 2.5 back,
    // about 6.0 in all. Taking no damage is therefore owed to the wall and not to distance.
    HitEntity& shielded = AddDummy(centre + Vec3{0, 1, 5.5f});
    AddBlock(centre + Vec3{0, 1.5f, 3.2f}, {4, 3, 0.3f});
    Object& crate = AddBlock(centre + Vec3{2, 0.55f, -2.5f}, kOne, Layer::SmallDynamic);
    crate.Add<PseudoDynamicObject>().BodyMass = 40;
    const Ref<Object> car = PoolManager::Instance()->GetFromPool(Content::CarTemplate(Content::CarKind::Taxi),
                                                                 street + centre + kLeft * 3.0f);
    Object& body = Content::HeroRagdollTemplate().Instantiate(street + centre + Vec3{3.5f, 0.3f, 1});
    const Ref<Rigidbody> hips = body.GetInChildren<Rigidbody>();
    // Sturdy enough to be thrown whole rather than wrecked.
    car->GetInChildren<VehicleStatus>()->Health.Setup(5000, 5000);
    // Things settle before their positions are noted, so dropping to the ground is not mistaken
    // for being thrown.
    game.Wait(1s);
    const Vec3 carAt = car->Position(), bodyAt = hips->Position(), crateAt = crate.Position();

    RangeWeaponProjectile& launcher = Draw(kRocketLauncher);
    EXPECT_GT(Distance(launcher.Muzzle->Position(), hero.Position()), 0.5f);
    FireAt(launcher, street + centre + kUp * 0.1f);
    game.RunFrames(6);
    // Without this, the wait for zero below could end at once with no rocket ever seen.
    ASSERT_EQ(Flying<BallisticProjectile>(), 1);
    game.Screenshot("launcher-rocket-trail");
    game.WaitUntil([&] { return Flying<BallisticProjectile>() == 0; }, 3s);
    game.Wait(250ms);
    game.Screenshot("launcher-rocket-blast");
    game.Wait(1s);
    game.Screenshot("launcher-rocket-after");

    EXPECT_GT(Lost(near), Lost(far));
    EXPECT_GT(Lost(far), 0);
    EXPECT_EQ(Lost(shielded), 0);
    EXPECT_GT(Distance(car->Position(), carAt), 1);
    EXPECT_GT(Distance(crate.Position(), crateAt), 2);
    EXPECT_GT(Distance(hips->Position(), bodyAt), 1);
    EXPECT_EQ(near.LastHitOwner.Get(), &hero);
}

TEST_F(Launchers, ARocketAmongPasserByThrowsThemDownAndHurtsTheNearestMost) {
    const Vec3 centre = street + Vec3{0, 0, 20};
    struct Person {
        Ref<HumanoidStatusNPC> Status;
        float Lost = 0;
        bool Down = false;  ///< Knocked over, or killed.
    };
    std::vector<Person> people;
    // Listed from nearest to farthest, about 1.2, 2.2, 3.4 and 5.1 from the centre; the last check
    // relies on front and back being the two extremes.
    for (const auto& [kind, offset] : {std::pair{Content::NpcKind::Clerk, Vec3{1.2f, 0, 0}},
                                       {Content::NpcKind::Tourist, Vec3{-2, 0, 1}},
                                       {Content::NpcKind::Builder, Vec3{3, 0, 1.5f}},
                                       {Content::NpcKind::Student, Vec3{-4.5f, 0, 2.5f}}}) {
        Object& npc = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), centre + offset, Yaw(180));
        people.push_back({dynamic_cast<HumanoidStatusNPC&>(*npc.Get<BaseNPC>()->StatusNpc)});
    }
    game.Wait(300ms);
    // The handlers keep references into people, so they are added once the vector has stopped
    // growing; another push_back could move its elements.
    for (Person& person : people) {
        person.Status->DamageEvent.Add(&*person.Status,
                                       [&person](float damage, Ref<HitEntity>) { person.Lost += damage; });
    }

    RangeWeaponProjectile& launcher = Draw(kRocketLauncher);
    FireAt(launcher, centre);
    game.RunFrames(6);
    game.Screenshot("launcher-crowd-trail");
    game.WaitUntil(
        [&] {
            // Noted with |= on each poll, because someone who was knocked over may be up again,
            // without a ragdoll, by the time of the checks.
            for (Person& person : people) person.Down |= person.Status->CurrentRagdoll() || person.Status->IsDead();
            return Flying<BallisticProjectile>() == 0;
        },
        3s);
    // Keeps watching for 60 more frames, as people may go down after the rocket itself is gone.
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 12) game.Screenshot("launcher-crowd-blast");
        for (Person& person : people) person.Down |= person.Status->CurrentRagdoll() || person.Status->IsDead();
        game.RunFrames();
    }
    game.Screenshot("launcher-crowd-after");

    for (const Person& person : people) {
        SCOPED_TRACE(person.Status->Host().Name());
        EXPECT_GT(person.Lost, 0);
        EXPECT_TRUE(person.Down);
    }
    EXPECT_GT(people.front().Lost, people.back().Lost) << "the nearest is hurt the most";
}

TEST_F(Launchers, AimedAtAWallWithinAMetreTheShotBurstsAtOnce) {
    HitEntity& wall = AddDummy({0, 1, 1.55f});
    const RangeWeaponProjectile& launcher = Draw(kRocketLauncher);
    const float blast = launcher.Projectile.Get<Projectile>()->ExplosionDamage;
    FireAt(launcher, wall.Position());
    // No frame is run after FireAt, so the rocket must have burst by the time the round was
    // counted off.
    EXPECT_EQ(Flying<BallisticProjectile>(), 0);
    EXPECT_GT(Lost(wall), blast * 0.9f);
    EXPECT_LT(hero.Health.Current, hero.Health.Max) << "so near, the blast reaches whoever fired";
}

TEST_F(Launchers, TheHomingLauncherFiredByHandFliesStraightAndStrikes) {
    HitEntity& target = AddDummy({0, 1.5f, 30});
    RangeWeaponProjectile& launcher = Draw(kHomingLauncher);
    FireAt(launcher, target.Position());
    game.RunFrames(8);
    const auto rockets = Scenes::FindAll<HomingProjectile>();
    ASSERT_EQ(rockets.size(), 1u);
    EXPECT_FALSE(rockets.front()->IsHoming());
    game.Screenshot("launcher-homing");
    game.WaitUntil([&] { return Flying<HomingProjectile>() == 0; }, 3s);
    EXPECT_GT(Lost(target), launcher.Damage);
}

TEST_F(Launchers, AFireGrenadeLeavesAPatchThatBurnsOnceASecondAndGoesOut) {
    HitEntity& victim = AddDummy({1, 1, 14});
    RangeWeaponProjectile& launcher = Draw(kGrenadeLauncher);
    FireAt(launcher, street + Vec3{0, 0, 13});
    game.WaitUntil([&] { return Flying<EffectAreaProjectile>() == 0; }, 3s);
    const auto fires = Scenes::FindAll<DamageOverTimeArea>();
    ASSERT_EQ(fires.size(), 1u);
    const DamageOverTimeArea& fire = *fires.front();
    // Splits the burst's own damage from the burning, so it must be read before the first tic.
    const float blast = Lost(victim);
    game.Wait(1100ms);
    game.Screenshot("launcher-fire-patch");
    // At one tic a second, 1100 ms holds two, at about 0 and 1 seconds: a DamagePerTic of 10 would
    // give 20, within 0.5.
    EXPECT_NEAR(Lost(victim) - blast, 2 * fire.DamagePerTic, 0.5f);
    // The burning ends first; the object itself is given up to 6 more seconds to switch off.
    game.WaitUntil([&] { return !fire.IsActive(); }, 10s);
    game.Wait(6s);
    EXPECT_FALSE(fire.Host().IsActive()) << "back in its pool";
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(Launchers, ALauncherOnAMovingCarrierAddsItsSpeedAndRefusesToHomeOnItsOwner) {
    Object& carrier = AddBlock({0, 6, 0}, {2, 1, 4}, Layer::BigDynamic);
    Rigidbody& body = carrier.Add<Rigidbody>(500);
    body.SetUsesGravity(false);
    body.SetVelocity({0, 0, 12});
    // Hung on the carrier rather than equipped, so no WeaponController sets it up: owner, spare
    // rounds and base body are given by hand below.
    Object& mount = Item(kRocketLauncher).Weapon.Instantiate(carrier);
    mount.SetLocalPosition(kUp * 1.5f);
    auto& launcher = *mount.Get<RangeWeaponProjectile>();
    HitEntity& gunner = AddDummy({0, 9, -4});
    launcher.SetWeaponOwner(gunner);
    launcher.AmmoOutOfCartridgeCount = 5;
    launcher.Init();
    launcher.BaseRigidbody = body;
    game.RunFrames();

    // Fired across the direction of travel to keep the two speeds apart: a ProjectileSpeedRate of
    // 30 would give (30, 0, 12), where 12 is the carrier's.
    launcher.Attack(gunner, kRight);
    game.Wait(50ms);
    const auto shells = Scenes::FindAll<BallisticProjectile>();
    ASSERT_EQ(shells.size(), 1u);
    EXPECT_THAT(shells.front()->Get<Rigidbody>()->Velocity(), IsNear(Vec3{launcher.ProjectileSpeedRate, 0, 12}, 0.5f));

    game.Wait(std::chrono::milliseconds(static_cast<int>(launcher.AttackDelay * 1000)));
    // Asking is pulling the trigger, and it begins to reload.
    EXPECT_EQ(launcher.GetRangedAttackState(), RangedAttackState::Recharge);
    // The reload waited for here was begun by the state query above, so that line is a step and
    // not just a check. A RechargeDelay of 2 s gives 2100 ms, 100 of it margin.
    game.Wait(std::chrono::milliseconds(static_cast<int>(launcher.RechargeDelay * 1000 + 100)));
    const int loaded = launcher.AmmoInCartridgeCount();
    launcher.HomingAttack(gunner, Ref<HitEntity>(gunner));
    EXPECT_EQ(launcher.AmmoInCartridgeCount(), loaded - 1) << "spent all the same";
    EXPECT_EQ(Scenes::FindAll<HomingProjectile>().size(), 0u);
}

}  // namespace
}  // namespace Testing

namespace Testing {
namespace {

TEST_F(Launchers, ABoughtRocketLauncherTakesTheHeavySlotAndFiresFromIt) {
    PlayerInfoManager::SetMoney(100000);
    GameItemWeapon& item = *ItemsManager::Instance()->GetItem(kRocketLauncher).As<GameItemWeapon>();
    // The heavy slot is bought with gems; granted here.
    ShopManager::Instance()->Give(*weapons.WeaponSet.Slots[kHeavySlot].BuyToUnlock, true);
    // Follows the unlocking, since the purchase itself is expected to put the launcher into the
    // heavy slot, with no call to EquipWeapon.
    ShopManager::Instance()->Buy(item);
    ASSERT_EQ(weapons.WeaponSet.WeaponInSlot(kHeavySlot), item.Weapon);
    weapons.ChooseSlot(kHeavySlot);
    game.Wait(500ms);
    const auto& launcher = dynamic_cast<const RangeWeaponProjectile&>(*weapons.CurrentWeapon());
    HitEntity& target = AddDummy({0, 1, 20});
    FireAt(launcher, target.Position());
    // The wait ends at the first loss and the check follows at once, so the damage must arrive in
    // one go to exceed the launcher's own figure.
    game.WaitUntil([&] { return Lost(target) > 0; }, 3s);
    EXPECT_GT(Lost(target), launcher.Damage);
}

}  // namespace
}  // namespace Testing
