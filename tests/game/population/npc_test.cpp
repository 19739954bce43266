/*
 * Puts pooled NPCs on a floor and checks how they switch controllers, pick and forget targets,
 * fight or flee, handle weapons, take damage and turn into ragdolls. A test takes an NPC from the
 * pool, usually makes him smart by an alarm, a hit or a direct switch, and then lets frames run so
 * that his brain can act on what it was told. Several tests return an NPC and take another of the
 * same kind, because state left over from an earlier life is what they look for.
 */
#include "content/tables/characters/factions.h"
#include "content/templates/people/npcs.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/core/pool/pool_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/people_on_a_floor.h"
#include "game/population/ragdoll/ragdoll_wake_uper.h"
#include "game/population/smart/npc_attack_assistants.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/population/smart/smart_humanoid_weapon_controller.h"
#include "game/vehicles/drivable_vehicle.h"
#include "game/vehicles/vehicle_status.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;
using Type = BaseNPC::NPCControllerType;

/// People from the city's pools on a floor, with the city's relations.
class Npcs : public PeopleOnAFloor {
protected:
    // The instance may have lived before: the pool hands out returned NPCs again, so nothing about
    // a fresh one may be taken for granted.
    BaseNPC& Take(NpcKind kind, Vec3 at = kZero) {
        return *PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), at).Get<BaseNPC>();
    }
    // Adds a HitEntity and nothing else, so a test that wants him met by the NPC's eyes gives him
    // a collider itself. The default place is 30 m along +z from the origin.
    HitEntity& Someone(Faction faction, Vec3 at = {0, 0, 30}) {
        return Spawn<HitEntity>([faction](HitEntity& entity) { entity.Faction = faction; }, at);
    }
    // Needs the smart controller to be the current one, because the result is dereferenced
    // unchecked.
    static SmartHumanoidController& Brain(const BaseNPC& npc) {
        return *npc.CurrentControllerAs<SmartHumanoidController>();
    }
    static void GoBack(const BaseNPC& npc) { PoolManager::Instance()->ReturnToPool(npc.Host()); }
};

TEST_F(Npcs, SwitchingToTheSameControllerKeepsItAndAMissingOneIsNamed) {
    BaseNPC& clerk = Take(NpcKind::Clerk);
    EXPECT_EQ(clerk.CurrentControllerType(), Type::Simple);
    Ref<BaseControllerNPC> smart;
    clerk.ChangeController(Type::Smart, smart);
    Ref<BaseControllerNPC> again;
    clerk.ChangeController(Type::Smart, again);
    // The second switch changes nothing but must still fill in the out parameter, with the very
    // same controller.
    EXPECT_EQ(again, smart);
    EXPECT_EQ(&smart->Host().Parent()->Get<BaseNPC>()->Host(), &clerk.Host());
    // Takes the pedestrian entry out of the NPC's own list, so that the lookup by type fails and
    // the error has to name both the type and the pooled clone.
    std::erase_if(clerk.Controllers, [](const auto& link) { return link.ControllerType == Type::Pedestrian; });
    try {
        clerk.ChangeController(Type::Pedestrian);
        ADD_FAILURE();
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(), "Controller type 'Pedestrian' for NPC 'Clerk(Clone)' not assigned!");
    }
}

TEST_F(Npcs, OnlyAnAlarmBySomeoneNotAFriendMakesHimSmart) {
    BaseNPC& officer = Take(NpcKind::PoliceOfficer);
    // A civilian is a friend of the police, so this alarm neither switches the controller nor
    // leaves a target; the list checked at the end holds the thug alone.
    officer.OnAlarm(Someone(Faction::Civilian));
    EXPECT_EQ(officer.CurrentControllerType(), Type::Simple);
    HitEntity& thug = Someone(Faction::Gang);
    officer.OnAlarm(thug);
    ASSERT_EQ(officer.CurrentControllerType(), Type::Smart);
    EXPECT_THAT(Brain(officer).PersonalTargets(), testing::ElementsAre(Ref<HitEntity>(thug)));
}

TEST_F(Npcs, APooledBrainForgetsTheGrudgesOfItsLastNpc) {
    BaseNPC& first = Take(NpcKind::BrickyardsTough);
    first.OnAlarm(Someone(Faction::Police));
    const Ref<SmartHumanoidController> brain = first.CurrentControllerAs<SmartHumanoidController>();
    // Makes sure there was a grudge to forget; otherwise the empty list at the end would prove
    // nothing.
    ASSERT_FALSE(brain->PersonalTargets().empty());
    GoBack(first);
    RunFrames();
    BaseNPC& second = Take(NpcKind::BrickyardsTough, {5, 0, 0});
    second.ChangeController(Type::Smart);
    EXPECT_TRUE(Brain(second).PersonalTargets().empty());
    EXPECT_EQ(Brain(second).SearchingStartTime, 0);
}

TEST_F(Npcs, AFoeHeOnlySawIsFoughtWithinSightAndOneWhoHurtHimAnywhere) {
    BaseNPC& tough = Take(NpcKind::BrickyardsTough);
    tough.ChangeController(Type::Smart);
    SmartHumanoidController& brain = Brain(tough);
    HitEntity& officer = Someone(Faction::Police, {0, 0, 60});
    brain.AddTarget(officer, false);
    RunSeconds(1);
    EXPECT_FALSE(brain.EnemyTarget()) << "too far to be seen";
    // Being out of range keeps the officer from becoming the enemy but leaves him on the list, so
    // coming within 12 m is enough to be chosen without being added again.
    EXPECT_THAT(brain.TargetsInSight(), testing::Contains(Ref<HitEntity>(officer))) << "not forgotten";
    officer.Host().SetPosition({0, 0, 12});
    RunSeconds(1);
    EXPECT_EQ(brain.EnemyTarget(), Ref<HitEntity>(officer));

    // The sniper stands 60 m off, the same distance at which the officer was passed over, so it is
    // the hit that makes the difference.
    HitEntity& sniper = Someone(Faction::Police, {0, 0, -60});
    tough.StatusNpc->OnHit(DamageType::Bullet, sniper, 1);
    // Moves the officer out of reach as well, so that he no longer competes with the sniper.
    officer.Host().SetPosition({0, 0, 80});
    RunSeconds(1);
    EXPECT_EQ(brain.EnemyTarget(), Ref<HitEntity>(sniper)) << "he goes after whoever shot him";
}

TEST_F(Npcs, HisEyesTakeInTriggersAndDrivenVehiclesButNoParkedOnes) {
    // A van, driven or parked, whose hull is what his eyes meet.
    const auto van = [this](Vec3 at) -> DrivableVehicle& {
        Object& root = Build(
            [](Object& made) {
                Object& hull = made.AddChild("Status");
                hull.SetLayer(Layer::BigDynamic);
                // The collider sits on the child that carries the status, and VehicleSource
                // records it, so a hull met by the eyes can be traced to its vehicle.
                hull.Add<VehicleSource>().SourceCollider = hull.Add<BoxCollider>(Vec3{2, 2, 4});
                hull.Add<VehicleStatus>();
                made.Add<DrivableVehicle>();
            },
            at);
        return *root.Get<DrivableVehicle>();
    };
    BaseNPC& officer = Take(NpcKind::PoliceOfficer);
    officer.ChangeController(Type::Smart);
    SmartHumanoidController& brain = Brain(officer);
    ASSERT_TRUE(brain.IsFCKingManiac);

    // Someone who shows himself only by a trigger on a layer that the eyes meet.
    HitEntity& lookout = Someone(Faction::Gang, {-4, 0, 6});
    lookout.Host().SetLayer(Layer::BigDynamic);
    lookout.Host().Add<SphereCollider>(0.5f).SetTrigger(true);
    DrivableVehicle& getaway = van({4, 0, 6});
    // The driver is over 56 m away and has no collider here, so the van has to be noticed by its
    // own hull.
    HitEntity& driver = Someone(Faction::Gang, {40, 0, 40});
    getaway.CurrentDriver = driver;
    getaway.GetVehicleStatus()->Faction = Faction::Gang;
    DrivableVehicle& parked = van({0, 0, -6});
    // Nobody is added as a target by hand in this test; these frames give the eyes time to find
    // them.
    RunFrames(3);
    EXPECT_THAT(brain.TargetsInSight(), testing::Contains(Ref<HitEntity>(lookout)));
    EXPECT_THAT(brain.TargetsInSight(), testing::Contains(getaway.GetVehicleStatus()));
    // A maniac takes anyone who is not his friend, but a parked van is nobody: he would shoot up the street.
    EXPECT_THAT(brain.TargetsInSight(), testing::Not(testing::Contains(parked.GetVehicleStatus())));
}

// The builder's two cases bracket his limit: at 0.31 of his health he still fights and at exactly
// 0.3 he runs. The tough fights on even at 0.1, while the clerk runs at full health.
TEST_F(Npcs, WhetherHeFightsOrFleesGoesByHisKindAndHisHealth) {
    const struct {
        NpcKind kind;
        float health;  ///< Share of his most.
        ActionState does;
    } kCases[] = {
        {NpcKind::Builder, 1, ActionState::Enemy},     {NpcKind::Builder, 0.31f, ActionState::Enemy},
        {NpcKind::Builder, 0.3f, ActionState::RunOut}, {NpcKind::BrickyardsTough, 0.1f, ActionState::Enemy},
        {NpcKind::Clerk, 1, ActionState::RunOut},
    };
    for (const auto& [kind, health, does] : kCases) {
        SCOPED_TRACE(fmt::format("{} at {}", static_cast<int>(kind), health));
        BaseNPC& npc = Take(kind);
        // Works from a share of Max, so the cases hold whatever the kind's health is: with a Max
        // of 100, 0.3 would give 30.
        npc.StatusNpc->Health.Setup(health * npc.StatusNpc->Health.Max, 0);
        npc.ChangeController(Type::Smart);
        Brain(npc).AddPersonalTarget(Someone(Faction::Rednecks, {0, 0, 8}));
        RunSeconds(0.6f);
        EXPECT_EQ(Brain(npc).CurrentActionState(), does);
        // Each case cleans up after itself, so the NPC of one case isn't standing about in the
        // next.
        GoBack(npc);
        RunFrames();
    }
}

TEST_F(Npcs, ACowardRunsFlatOutForTwoSecondsAndThenAtHisRunningPace) {
    BaseNPC& clerk = Take(NpcKind::Clerk);
    HitEntity& thug = Someone(Faction::Gang, {0, 0, 6});
    // The hit does two jobs: it switches him from his simple controller to the smart one and gives
    // him someone to run from.
    clerk.Get<BaseStatusNPC>()->OnHit(DamageType::MeleeHit, thug, 1);
    ASSERT_EQ(clerk.CurrentControllerType(), Type::Smart);
    SmartHumanoidController& brain = Brain(clerk);
    RunSeconds(1);
    EXPECT_EQ(brain.CurrentActionState(), ActionState::RunOut);
    // Measured 1 s into the flight, inside the two fast seconds; the next reading, at 2.6 s, falls
    // after them and must show the plain running speed.
    EXPECT_FLOAT_EQ(brain.MoveSpeed(), brain.RunSpeed * SmartHumanoidController::RunOutSpeedCounter);
    RunSeconds(1.6f);
    EXPECT_FLOAT_EQ(brain.MoveSpeed(), brain.RunSpeed);
    // He started 6 m from the thug, so any greater distance means that he ran away and not past
    // him.
    EXPECT_GT(Distance(clerk.Position(), thug.Position()), 6);
}

TEST_F(Npcs, WithEmptyGunsHeFightsWithHisFistsAndAPooledSetRefillsThem) {
    BaseNPC& tough = Take(NpcKind::BrickyardsTough);
    tough.ChangeController(Type::Smart);
    SmartHumanoidWeaponController& hands = *Brain(tough).WeaponController;
    // The cast to a reference throws if he isn't holding a ranged weapon, which fails the test at
    // once.
    auto& gun = dynamic_cast<RangedWeapon&>(*hands.CurrentWeapon());
    const int reserve = gun.AmmoOutOfCartridgeCount;
    ASSERT_GT(reserve, 0);
    // Both the reserve and the loaded cartridge are emptied, since rounds in either could still
    // count as ammunition.
    gun.AmmoOutOfCartridgeCount = 0;
    gun.SetAmmoInCartridgeCount(0);
    EXPECT_FALSE(hands.CheckCurrentWeaponAmmoExist());
    EXPECT_TRUE(hands.ActivateWeaponByType(WeaponArchetype::Melee));
    EXPECT_FALSE(hands.ActivateWeaponByType(WeaponArchetype::Ranged));
    // The refused switch to the empty gun must leave the fists in hand.
    EXPECT_EQ(hands.CurrentArchetype(), WeaponArchetype::Melee);

    GoBack(tough);
    RunFrames();
    BaseNPC& next = Take(NpcKind::BrickyardsTough);
    next.ChangeController(Type::Smart);
    // The reserve was read before the gun was emptied, so a set that came back unfilled would show
    // 0 here.
    EXPECT_EQ(dynamic_cast<RangedWeapon&>(*Brain(next).WeaponController->CurrentWeapon()).AmmoOutOfCartridgeCount,
              reserve);
}

TEST_F(Npcs, AnOldCorpseGoingBackLeavesTheNewBodyOfARespawnedNpc) {
    BaseNPC& clerk = Take(NpcKind::Clerk);
    auto& status = dynamic_cast<HumanoidStatusNPC&>(*clerk.StatusNpc);
    status.Die();
    RunFrames();
    const Ref<RagdollMark> mark = Scenes::Find<RagdollMark>();
    ASSERT_TRUE(mark);
    // The mark may sit on any part of the ragdoll, while the pool deals in whole objects, so the
    // root is what gets returned later.
    const Ref<Object> corpse = mark->Host().Root();
    ASSERT_FALSE(clerk.Host().IsActive());

    BaseNPC& again = Take(NpcKind::Clerk);
    // The rest depends on getting the same instance: status then belongs both to the old corpse
    // and to the respawned clerk.
    ASSERT_EQ(&again, &clerk);
    const Ref<Object> knockedDown = status.ReplaceOnRagdoll(true, DamageType::Collision, false);
    ASSERT_TRUE(knockedDown);
    // The old corpse goes back while the new ragdoll is out. Its return must not clear the
    // status's current ragdoll, which by now is a different object.
    PoolManager::Instance()->ReturnToPool(corpse);
    EXPECT_EQ(status.CurrentRagdoll(), knockedDown);
}

TEST_F(Npcs, WhoeverIsLeftAsACorpseGoesBackToHisPoolOnceAndTheCorpseStays) {
    const Ref<PoolManager> pools = PoolManager::Instance();
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "killed" : "thrown out dead, as a driver");
        BaseNPC& clerk = Take(NpcKind::Clerk);
        auto& status = dynamic_cast<HumanoidStatusNPC&>(*clerk.StatusNpc);
        int returns = 0;
        // Counts how often the clerk himself goes back; the corpse is a separate pooled object and
        // isn't counted.
        pools->AddBeforeReturnEvent(clerk, {&status, [&](Object&) { ++returns; }});
        if (killed) {
            status.Die();
        } else {
            // Turns him into a corpse without Die(), so the return to the pool has to follow from
            // the replacement itself.
            ASSERT_TRUE(status.ReplaceOnRagdoll(false, DamageType::Instant, false));
        }
        const Ref<RagdollMark> mark = Scenes::Find<RagdollMark>();
        ASSERT_TRUE(mark);
        const Ref<Object> corpse = mark->Host().Root();
        // Running on for three frames gives a mistaken second return the chance to show up in the
        // count.
        RunFrames(3);
        EXPECT_EQ(returns, 1);
        EXPECT_FALSE(pools->PrefabOf(clerk.Host())) << "his body is free for the next one";
        EXPECT_TRUE(pools->PrefabOf(*corpse)) << "the corpse lies for its time";
        // Clears the corpse away so that the search for a RagdollMark in the second pass can't
        // find the first one.
        pools->ReturnToPool(corpse);
    }
}

TEST_F(Npcs, AHeavyThingFromBehindCountsThreeAndTwoFoldAndKnocksHimDown) {
    BaseNPC& clerk = Take(NpcKind::Clerk);
    auto& status = dynamic_cast<HumanoidStatusNPC&>(*clerk.StatusNpc);
    std::vector<float> damage;
    status.DamageEvent.Add(&status, [&](float amount, Ref<HitEntity>) { damage.push_back(amount); });
    RunSeconds(0.5f);
    // Facing +z, he is struck in the back by something moving along +z at 2 m/s.
    Object& crate = Build(
        [](Object& root) {
            root.SetLayer(Layer::BigDynamic);
            auto& body = root.Add<Rigidbody>(2000);
            body.SetUsesGravity(false);
            // Without gravity or rotation the crate slides straight on at the height of his back,
            // so the blow stays square and its speed stays near 2 m/s until contact.
            body.SetFrozenRotation(FrozenAxes::All());
            root.Add<BoxCollider>(Vec3{1.5f, 1.2f, 1});
        },
        clerk.Position() + Vec3{0, 0.9f, -1.2f});
    // The crate's front face starts 0.7 m behind his centre, which it covers in 0.35 s, well
    // within the second that follows.
    crate.Get<Rigidbody>()->SetVelocity({0, 0, 2});
    RunSeconds(1);
    // One collision counts once, even if the crate goes on pushing.
    ASSERT_EQ(damage.size(), 1u);
    // 2 m/s, threefold for a heavy thing and twofold from behind, gives 12; the tolerance accepts
    // 10.5 to 13.5.
    EXPECT_NEAR(damage.front(), 2 * 3 * 2, 1.5f);
    EXPECT_TRUE(status.CurrentRagdoll());
    EXPECT_FALSE(clerk.Host().IsActive());
}

TEST_F(Npcs, HisShootingStateFiresOncePerPassOfItsLoop) {
    BaseNPC& tough = Take(NpcKind::BrickyardsTough);
    tough.ChangeController(Type::Smart);
    SmartHumanoidWeaponController& hands = *Brain(tough).WeaponController;
    auto& gun = dynamic_cast<RangedWeapon&>(*hands.CurrentWeapon());
    // With next to no delay the gun is ready again by each update, so the assistant alone limits
    // the number of shots.
    gun.AttackDelay = 0.001f;
    hands.Attack(Someone(Faction::Police));
    NPCShootingAssistant shooting;
    Animator& animator = *tough.NPCAnimator;
    shooting.OnStateEnter(animator, {}, 1);
    const int loaded = gun.AmmoInCartridgeCount();
    // The whole part of the time counts finished loops: four readings fall in the first pass, four
    // in the second and one in the third, so nine updates give three shots.
    for (const float time : {0.1f, 0.5f, 0.95f, 0.97f, 1.2f, 1.5f, 1.95f, 1.99f, 2.3f}) {
        shooting.OnStateUpdate(animator, {.NormalizedTime = time}, 1);
        RunFrames();
    }
    EXPECT_EQ(loaded - gun.AmmoInCartridgeCount(), 3);
}

TEST_F(Npcs, ARobotSmashesTheGroundUnlessThePlayerOrARobotStandsBeforeIt) {
    BaseNPC& robot = Take(NpcKind::HostileRobot);
    robot.ChangeController(Type::Smart);
    SmartHumanoidAnimationController& legs = *Brain(robot).AnimationController;
    const Animator& animator = *robot.NPCAnimator;
    SmartHumanoidAnimationController::Input blow{.LookPos = robot.Position() + kForward};
    blow.AttackState.MeleeAttackState = MeleeAttackState::PunchRight1;
    legs.Move(blow);
    // Nothing stands before the robot yet, so the punch asked for is turned into a smash.
    EXPECT_TRUE(animator.GetBool("DoSmash"));
    EXPECT_FALSE(animator.GetBool("DoMelee"));

    Build(
        [](Object& root) {
            // The player is known by his tag, so a bare box 2 m ahead will do for him.
            root.SetTag("Player");
            root.Add<BoxCollider>(Vec3{1, 2, 1});
        },
        robot.Position() + Vec3{0, 1, 2});
    // Lets the new box take its place in the scene before the robot looks ahead again.
    RunFrames();
    legs.Move(blow);
    EXPECT_FALSE(animator.GetBool("DoSmash"));
    EXPECT_TRUE(animator.GetBool("DoMelee"));
    EXPECT_EQ(animator.GetInteger("Melee"), static_cast<int>(MeleeAttackState::PunchRight1));
}

TEST_F(Npcs, PausedHisBodyKeepsStillAndSane) {
    BaseNPC& tough = Take(NpcKind::RustsideTough);
    // An enemy 8 m away gets him moving, so the pause catches a body with a speed to keep or
    // spoil.
    tough.OnAlarm(Someone(Faction::Police, {0, 0, 8}));
    RunSeconds(1);
    const Vec3 before = tough.Position();
    // At scale 0 the time step is zero, and a speed worked out as distance over time would become
    // 0 / 0, which is NaN.
    Time::SetScale(0);
    RunFrames(10);
    // Restored before the checks, so that a failure doesn't leave the clock stopped; no frame runs
    // in between, so the position is still the paused one.
    Time::SetScale(1);
    EXPECT_FALSE(std::isnan(tough.Position().x) || std::isnan(tough.NPCRigidbody->Velocity().x));
    EXPECT_THAT(tough.Position(), IsNear(before, 0.01f));
}

}  // namespace
}  // namespace Testing
