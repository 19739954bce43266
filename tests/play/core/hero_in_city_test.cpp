/*
 * Sends the hero through the live city and checks what answers to him: props, pickups, people,
 * sounds, water, doors and his own gear. The fixture supplies the game, the hero, the camera and a
 * street position to work from. Several tests share one pattern: change a thing, move him far
 * enough for it to be switched off, bring him back and see in what state it stands. There the
 * switching off must be awaited before the return, or the wait for an active object would end at
 * once on the old one.
 */
#include "content/art/people/hero_model.h"
#include "content/city/layout/coast.h"
#include "content/city/layout/places.h"
#include "content/templates/effects/power_effects.h"
#include "content/templates/people/ragdolls.h"
#include "content/templates/vehicles/cars.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/lighting.h"
#include "engine/render/renderer.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/audio/ambient_sound_point.h"
#include "game/core/behaviours/effect_differentiator.h"
#include "game/core/behaviours/open_door.h"
#include "game/core/environment/cloud_spawner.h"
#include "game/core/environment/material_motions.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/core/props/real_fixed_joint.h"
#include "game/core/world/object_respawner.h"
#include "game/economy/pickups/pick_up.h"
#include "game/missions/collections/collection_pick_ups_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Content;
using namespace Game;

using HeroInCity = HeroScene;

TEST_F(HeroInCity, AKickedOrRopedPropStandsAgainWhenHeComesBack) {
    const auto distance = [&](const auto& prop) { return Distance(prop->Position(), street); };
    // Takes the nearest prop by the distance projection; min needs at least one element, so the
    // city must have an active prop here.
    const Ref<PseudoDynamicObject> prop = std::ranges::min(Scenes::FindAll<PseudoDynamicObject>(), {}, distance);
    const Vec3 stood = prop->Position();
    // Both rounds use the same prop, so the second can begin only because the first ends with it
    // back at its place.
    for (const auto& [key, metres] : {std::pair{Key::X, 1.8f}, {Key::Q, 6.0f}}) {
        SCOPED_TRACE(metres);
        StandAt(stood - kForward * metres);
        LookAt(prop->Get<Collider>()->WorldBounds().Center());
        game.Hold(key, 400ms);
        game.Wait(2s);
        EXPECT_GT(Distance(prop->Position(), stood), 1);

        StandAt(PlaceNamed("Park").Position);
        game.WaitUntil([&] { return !prop->Host().IsActive(); }, 4s);
        StandAt(street);
        game.WaitUntil([&] { return prop->Host().IsActive(); }, 4s);
        EXPECT_LT(Distance(prop->Position(), stood), 0.001f);
        EXPECT_FALSE(prop->AlreadyDynamic());
    }
}

TEST_F(HeroInCity, ABeachParasolRocksInTheBreezeButNotWhileItLiesToppled) {
    const Vec3 beach = PlaceNamed("Beach").Position;
    const auto distance = [&](const auto& prop) { return Distance(prop->Position(), beach); };
    std::vector<Ref<PseudoDynamicObject>> swaying;
    for (const Ref<PseudoDynamicObject>& prop : Scenes::FindAll<PseudoDynamicObject>(Inactive::Include)) {
        if (prop->isAnimated) swaying.push_back(prop);
    }
    // This must come before min, which has no result for an empty list.
    ASSERT_FALSE(swaying.empty());
    const Ref<PseudoDynamicObject> parasol = std::ranges::min(swaying, {}, distance);
    StandAt(parasol->Position() - kForward * 5.0f);
    const Object& cloth = *parasol->Host().Find("Sway");
    const auto rocks = [&] {
        // A copy of the rotation is needed, as `cloth` follows the live object. Comparing the up
        // directions leaves out any turn about the cloth's own axis, and a change of half a degree
        // or less counts as still.
        const Quat was = cloth.LocalRotation();
        game.Wait(400ms);
        return Angle(cloth.LocalRotation() * kUp, was * kUp) > 0.5f;
    };
    EXPECT_TRUE(rocks());
    game.Screenshot("parasol");

    parasol->ReplaceOnDynamic(kForward * 200.0f, kRight * 50.0f);
    game.Wait(1s);
    EXPECT_FALSE(rocks());
    game.PlaceHero(PlaceNamed("Park").Position);
    game.WaitUntil([&] { return !parasol->Host().IsActive(); }, 4s);
    StandAt(parasol->Position() - kForward * 5.0f);
    EXPECT_FALSE(parasol->AlreadyDynamic());
    EXPECT_TRUE(rocks());
}

TEST_F(HeroInCity, ACarDrivenIntoAPropThrowsItNoFasterThanItsCapAndItStandsAgainLater) {
    // The nearest one that a car can reach in a straight run from the south, with nothing else in the way.
    std::vector<Ref<PseudoDynamicObject>> props = Scenes::FindAll<PseudoDynamicObject>();
    std::ranges::sort(props, {}, [&](const auto& prop) { return Distance(prop->Position(), street); });
    const auto reachable = [](const Ref<PseudoDynamicObject>& prop) {
        // Sweeps a ball 2.2 metres wide along the car's run-up, 25 metres north to the prop.
        const Vec3 from = prop->Position() - kForward * 25.0f + kUp * 0.8f;
        std::vector<RaycastHit> hits = Physics::SphereCastAll(from, 1.1f, kForward, 25);
        Physics::SortNearestFirst(hits);
        const auto solid = std::ranges::find_if(hits, [](const RaycastHit& hit) { return !hit.Collider->IsTrigger(); });
        // Anything solid before the prop, even a second prop, rules it out, and so does a run that
        // meets nothing.
        return solid != hits.end() && solid->Owner->Get<PseudoDynamicObject>() == prop;
    };
    const auto found = std::ranges::find_if(props, reachable);
    ASSERT_NE(found, props.end());
    const Ref<PseudoDynamicObject> prop = *found;
    const Vec3 stood = prop->Position();
    const Vec3 runUp = stood - kForward * 25.0f;
    // The car is put at the start of the run that was swept, and he stands 2.5 metres to its left,
    // where the button to get in must show.
    PoolManager::Instance()->GetFromPool(CarTemplate(CarKind::Saloon), runUp + kUp * 0.1f);
    StandAt(runUp + kLeft * 2.5f);
    game.WaitUntil([&] { return game.Shows("GetInButton"); }, 7s);
    game.Press(Key::E);
    game.WaitUntil(PlayerInteractionsManager::HeroIsAboard, 5s);
    game.Wait(2s);
    if (game.Shows("MissionComplete")) game.Touch("MissionComplete/Card/Close");

    game.KeyDown(Key::W);
    // Measuring begins as soon as the prop is loose, because its speed may peak in the frames just
    // after the blow. Each of the 60 frames below is sampled for the same reason.
    game.WaitUntil([&] { return prop->AlreadyDynamic(); }, 8s);
    game.KeyUp(Key::W);
    const Rigidbody& body = *prop->Get<Rigidbody>();
    float fastest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames();
        fastest = std::max(fastest, Length(body.Velocity()));
    }
    game.Screenshot("prop-hit-by-car");
    EXPECT_GT(Distance(prop->Position(), stood), 1);
    EXPECT_LE(fastest, prop->MaxVelocity + 0.01f);

    game.KeyDown(Key::S);
    game.WaitUntil([&] { return game.Shows("GetOutButton"); }, 6s);
    game.KeyUp(Key::S);
    game.Press(Key::E);
    game.WaitUntil([] { return !PlayerInteractionsManager::HeroIsAboard(); }, 4s);
    game.Wait(2s);
    game.PlaceHero(PlaceNamed("Park").Position);
    game.WaitUntil([&] { return !prop->Host().IsActive(); }, 4s);
    game.PlaceHero(runUp + kLeft * 2.5f);
    game.WaitUntil([&] { return prop->Host().IsActive(); }, 4s);
    EXPECT_LT(Distance(prop->Position(), stood), 0.001f);
}

/// Whether something of that kind stands on the spot, ready to be taken.
template <class Thing>
bool Stands(const ObjectRespawner& spot) {
    for (const Ref<Thing>& thing : Scenes::FindAll<Thing>()) {
        // A thing that exists but is switched off does not count, nor does one a metre or more
        // from its spot.
        if (thing->Host().IsActive() && Distance(thing->Position(), spot.Position()) < 1) return true;
    }
    return false;
}

// Three spots are followed in one run to share a single long wait: the pickup and the man must be
// missing at first and back later, while the collected piece must be missing at the end. The order
// matters, as the pickup's time runs from its taking and the first look back has to fall within
// it.
TEST_F(HeroInCity, ATakenPickupOrAKilledManIsBackOnlyAfterTheWaitAndAFoundPieceNeverReturns) {
    const Vec3 gun = PlaceNamed("Park").Offset({3, 0, 3});
    const auto isGun = [&](const Ref<ObjectRespawner>& spot) {
        return spot->ObjectType == RespawnedObjectType::Pickup && Distance(spot->Position(), gun) < 0.5f;
    };
    const std::vector<Ref<ObjectRespawner>> spots = Scenes::FindAll<ObjectRespawner>(Inactive::Include);
    const auto found = std::ranges::find_if(spots, isGun);
    ASSERT_NE(found, spots.end());
    const ObjectRespawner& pickup = **found;
    const ObjectRespawner& piece = *CollectionPickUpsManager::Instance()->collectionRespauners.front();
    const Vec3 bench = PlaceNamed("Park").Offset({3, 0, 5});
    const auto isStudent = [&](const Ref<ObjectRespawner>& spot) {
        return spot->ObjectType == RespawnedObjectType::Entity && Distance(spot->Position(), bench) < 0.5f;
    };
    const auto seat = std::ranges::find_if(spots, isStudent);
    ASSERT_NE(seat, spots.end());
    const ObjectRespawner& person = **seat;
    const auto someoneAlive = [&] {
        // The dead are left out, so a body still lying at the spot does not pass for a newcomer.
        return std::ranges::any_of(Scenes::FindAll<BaseNPC>(), [&](const Ref<BaseNPC>& npc) {
            return !npc->StatusNpc->Dead && Distance(npc->Position(), person.Position()) < 3;
        });
    };
    const Vec3 away = PlaceNamed("Cargo Port").Position;

    // He starts six metres south of the thing and walks north into it. It must first be seen
    // there, or its absence afterwards would prove nothing.
    const auto take = [&]<class Thing>(const ObjectRespawner& spot) {
        StandAt(spot.Position() - kForward * 6.0f);
        game.WaitUntil([&] { return Stands<Thing>(spot); }, 4s);
        game.KeyDown(Key::W);
        game.WaitUntil([&] { return !Stands<Thing>(spot); }, 4s);
        game.KeyUp(Key::W);
    };
    // Far enough for the spot's quarter to go quiet, and back again.
    const auto comeBack = [&](const ObjectRespawner& spot) {
        game.PlaceHero(away);
        game.WaitUntil([&] { return !spot.Host().IsActive(); }, 4s);
        game.PlaceHero(spot.Position() - kForward * 6.0f);
        game.WaitUntil([&] { return spot.Host().IsActive(); }, 4s);
        // Half a second more gives the spot time to put its thing out, before absence is taken as
        // an answer.
        game.Wait(500ms);
    };

    // The type stands only in the lambda's template list and in no argument, so it has to be named
    // through operator().
    take.operator()<PickUp>(pickup);
    const float taken = Time::Now();
    take.operator()<CollectionPickup>(piece);
    // A passer-by killed at his spot is carried off when the quarter goes quiet, and nobody takes his place for a
    // while.
    StandAt(person.Position() - kForward * 6.0f);
    game.WaitUntil(someoneAlive, 4s);
    for (const Ref<BaseNPC>& npc : Scenes::FindAll<BaseNPC>()) {
        if (Distance(npc->Position(), person.Position()) < 3) npc->StatusNpc->Die(hero);
    }
    comeBack(person);
    EXPECT_FALSE(someoneAlive());
    comeBack(pickup);
    EXPECT_FALSE(Stands<PickUp>(pickup));
    // Only the rest of the time is waited for: with a respawn time of 100 and 40 seconds gone
    // since the taking, 60.
    game.Wait(Duration(taken + pickup.RespawnTime - Time::Now()));
    comeBack(pickup);
    EXPECT_TRUE(Stands<PickUp>(pickup));
    game.Screenshot("pickup-back");
    comeBack(piece);
    EXPECT_FALSE(Stands<CollectionPickup>(piece));
    // The man has no wait of his own; the time spent on the pickup and the piece must cover his.
    comeBack(person);
    EXPECT_TRUE(someoneAlive());
}

TEST_F(HeroInCity, AZonesLoopSwellsInsideSinksAtItsEdgeAndStopsOutside) {
    const AmbientSoundPoint& park = *Scenes::FindObject("Ambience/City/Park")->Get<AmbientSoundPoint>();
    const AudioSource& birds = *park.AmbientPoints.front().AudioSource;
    const auto volumeAt = [&](float shareOfRadius) {
        // The share is of the switching distance: for 100 metres, 0.95 puts him 95 metres off,
        // just inside, and 1.05 just outside.
        game.PlaceHero(park.Position() + kBack * (park.SwitchingDistance * shareOfRadius));
        game.Wait(6s);
        return birds.Volume;
    };
    EXPECT_GT(volumeAt(0.5f), 0.8f);
    EXPECT_LT(volumeAt(0.95f), 0.2f);
    // At the edge the loop is faint but still running, which sets it apart from the full stop
    // outside.
    EXPECT_TRUE(birds.IsPlaying());
    volumeAt(1.05f);
    EXPECT_FALSE(birds.IsPlaying());
}

TEST_F(HeroInCity, CloudsDriftAndWaterScrollsWhileHeStandsStill) {
    game.Wait(3s);
    const Object& cloud = Scenes::Find<CloudSpawner>()->GetInChildren<Renderer>()->Host();
    const Material& sea = Scenes::Find<WaterAnimator>()->Get<Renderer>()->OwnMaterial();
    const Vec3 cloudWas = cloud.Position();
    const float seaWas = sea.Offset.y;
    game.Wait(1s);
    EXPECT_GT(Distance(cloud.Position(), cloudWas), 0.5f);
    EXPECT_NE(sea.Offset.y, seaWas);
}

TEST_F(HeroInCity, TheViewTakesTheWatersColourUntilItSurfaces) {
    const Lighting& lighting = Lighting::Current();
    const float sight = lighting.FogEnd;
    StandAt(FromXZ(Coast().front().Out(Coast().front().ShoreWidth() + 25), kSeaLevel));
    ASSERT_TRUE(hero.IsInWater);

    game.MoveMouseBy({0, 900}, 1s);
    game.Wait(500ms);
    game.Screenshot("under-water");
    // Unless the camera is truly below the surface, the checks that follow would say nothing, so
    // the test ends here.
    ASSERT_LT(camera.Position().y, kSeaLevel - 0.1f);
    EXPECT_EQ(camera.Clearing, Camera::Clear::SolidColor);
    EXPECT_LT(lighting.FogEnd, sight);

    game.MoveMouseBy({0, -600}, 1s);
    game.Screenshot("surfaced");
    EXPECT_EQ(camera.Clearing, Camera::Clear::Sky);
    EXPECT_EQ(lighting.FogEnd, sight);
}

TEST_F(HeroInCity, TheMainDoorOpensAndGivesTheFlyButtonBack) {
    const Object& door = *Scenes::FindObject("City/Props/main door");
    StandAt(door.Position() - door.Right() * 4.0f, Heading(door.Right()));
    Object& takeOff = *Scenes::FindObject("UI")->FindDeep("TakeOff");
    // The button is switched off by hand, so the last wait can end only if something turns it on
    // again.
    takeOff.SetActive(false);
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return door.Get<ClipPlayer>()->IsPlaying("OpenDoorBack"); }, 3s);
    game.Wait(300ms);
    game.Screenshot("main-door");
    game.WaitUntil([&] { return takeOff.IsActive(); }, 3s);
}

TEST_F(HeroInCity, AGardenGateLetsHimThroughButNotThroughItsPosts) {
    std::vector<Ref<OpenDoor>> gates;
    for (const Ref<OpenDoor>& door : Scenes::FindAll<OpenDoor>()) {
        if (door->Host().Find("Posts")) gates.push_back(door);
    }
    ASSERT_FALSE(gates.empty());
    const Object& gate = gates.front()->Host();
    const Object& post = *gate.Find("Posts");
    // Towards a post, and through the middle, from either side.
    for (const float along : {-3.0f, 3.0f}) {
        for (const float aside : {1.08f, 0.0f}) {
            SCOPED_TRACE(fmt::format("from {} m, {} m aside", along, aside));
            const Vec3 start = gate.Position() + gate.Right() * along + gate.Forward() * aside;
            StandAt(start, Heading(gate.Right() * -along));
            game.Hold(Key::W, 2s);
            // This is the distance beyond the gate, counted positive in his direction of travel.
            // Coming from 3 and ending at -2 gives 2, through; coming from -3 and ending at -0.5
            // gives -0.5, stopped short.
            const float passed = Dot(hero.Position() - gate.Position(), gate.Right()) * (along > 0 ? -1.0f : 1.0f);
            if (aside == 0) {
                EXPECT_GT(passed, 1) << "he should walk through the open gate";
            } else {
                EXPECT_LT(passed, -0.3f) << "he walked through a stone post";
                game.Screenshot("gate-post");
            }
        }
    }
    EXPECT_TRUE(post.Get<Collider>());
}

TEST_F(HeroInCity, HisSpareHookSwingsAsHeRunsAndHangsWhenHeStops) {
    const Object& hook = *hero.Host().FindDeep("Spare Hook");
    game.KeyDown(Key::W);
    game.WaitUntil([&] { return Angle(hook.Up(), kUp) > 20; }, 3s);
    game.Wait(1s);
    game.Screenshot("spare-hook");
    game.KeyUp(Key::W);
    // The swing needs time to die down: more than 20 degrees was seen on the run, and less than 8
    // must be left.
    game.Wait(4s);
    EXPECT_LT(Angle(hook.Up(), kUp), 8);
}

TEST_F(HeroInCity, TheScrapCraneKeepsHoldOfItsMagnet) {
    const RealFixedJoint& arm = *Scenes::Find<RealFixedJoint>();
    StandAt(PlaceNamed("Scrapyard").Offset({0, 0, -3}), 10);
    LookAt(arm.Position());
    for (int i = 0; i < 5; ++i) {
        game.Wait(4s);
        EXPECT_LT(Distance(arm.Hand->Position(), arm.Target->Position()), 0.02f);
        // The forearm must stay above the hand, so holding the magnet with the arm folded the
        // other way is not enough.
        EXPECT_GT(arm.Forearm->Position().y, arm.Hand->Position().y);
    }
    game.Screenshot("scrap-crane");
}

TEST_F(HeroInCity, ACaughtRagdollShowsItsPowerAndABubbleLeavesAPopBehind) {
    const Template victim = Template::Define("CaughtRagdoll", [](Object& root) {
        // The template stays inactive so that each copy gets its type and spawn mark before it is
        // switched on for the first time.
        root.SetActive(false);
        const Skeleton skeleton = AddHeroModel(root);
        AddCaughtEffects(root, skeleton[HumanBone::Hips]);
        AddRagdoll(root, skeleton);
    });
    Ref<EffectDifferentiator> caught;
    for (int type = 0; type < 4; ++type) {
        // Types 0 to 3 stand at -3.3, -1.1, 1.1 and 3.3, evenly to both sides of the street
        // position.
        caught = victim.Instantiate(street + Vec3{type * 2.2f - 3.3f, 0.5f, 3}, Yaw(160)).Get<EffectDifferentiator>();
        caught->type = static_cast<RagdollType>(type);
        caught->isActualSpawm = true;
        caught->Host().SetActive(true);
        EXPECT_TRUE(caught->effects[type]->IsActive());
    }
    game.Wait(450ms);
    game.Screenshot("caught");

    // After the loop `caught` still holds the last copy made, the one of type 3.
    const Object& pop = *caught->DisableEffects.front();
    caught->Host().SetActive(false);
    game.Wait(200ms);
    // The pop must be active though its host has just been switched off, and a second later be
    // found under that host again.
    EXPECT_TRUE(pop.IsActive());
    game.Wait(1s);
    EXPECT_TRUE(pop.IsWithin(caught->Host()));
}

}  // namespace
}  // namespace Testing
