/*
 * Plays out the life of the city's walkers around the hero: how they appear and keep to the
 * sidewalks, turn back when held up, flee from shots, ride, and greet him. Some tests watch the
 * people the traffic manager spawned by itself, while others place one person from the pool and
 * set his controller by hand. The controller type is the thread through most of them: Pedestrian
 * while someone strolls or rides, Smart once he is hit, scared or hostile. A controller is
 * therefore fetched by its class only after the type has been switched or waited for.
 */
#include <map>

#include "content/tables/layers.h"
#include "content/templates/people/npcs.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/physics.h"
#include "engine/scene/time.h"
#include "game/character/props/prop_pick_up_dummy.h"
#include "game/combat/weapons/ranged_weapon.h"
#include "game/combat/weapons/weapon_controller.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/items/weapon_items.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/npc/talking_object.h"
#include "game/population/pedestrians/pedestrian_humanoid_controller.h"
#include "game/population/roads/road_point.h"
#include "game/population/smart/smart_humanoid_controller.h"
#include "game/population/traffic/traffic_manager.h"
#include "support/hero_scene.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;
using Type = BaseNPC::NPCControllerType;

// The pistol is equipped into this slot and the same slot is then chosen, so both calls have to
// use one number.
constexpr int kPistolItem = 108, kSlot = 2;

/// Metres from `point` to the nearest link of the sidewalk graph.
float OffTheSidewalk(Vec3 point) {
    // Stays infinite if the graph has no links, which fails an upper limit on the distance.
    float best = kInfinity;
    for (const RoadPoint* from : TrafficManager::Instance()->SidewalkPointsList()) {
        for (const RoadLink& link : from->RoadLinks) {
            const Vec2 a = XZ(from->Point), b = XZ(link.Link->Point), p = XZ(point);
            const Vec2 along = b - a;
            // The share of the link at which the nearest spot lies, held to its two ends. For a
            // link from (0, 0) to (10, 0) and a point at (13, 4), 130 / 100 gives 1.3, held to 1,
            // so the distance is taken from (10, 0) and is 5. The small floor keeps a link of no
            // length from dividing by zero.
            const float t = std::clamp(Dot(p - a, along) / std::max(Dot(along, along), 1e-6f), 0.0f, 1.0f);
            best = std::min(best, Length(p - (a + along * t)));
        }
    }
    return best;
}

float GroundBelow(Vec3 point) {
    // Starts two metres above the point, so ground slightly higher than the feet is still found,
    // and reaches eight metres below it. With nothing hit, the point's own height comes back.
    const auto hit = Physics::Raycast(point + kUp * 2.0f, -kUp, 10, Content::Layers::kFooting);
    return hit ? hit->Point.y : point.y;
}

/// The hero among the city's walkers.
class Walkers : public HeroScene {
protected:
    std::vector<Ref<BaseNPC>> Pedestrians() const {
        std::vector<Ref<BaseNPC>> walking;
        // Empty references in the spawned list are passed over, and so is anyone who has left the
        // Pedestrian controller, for instance to flee.
        for (const Ref<BaseNPC>& npc : TrafficManager::Instance()->SpawnedNpcs()) {
            if (npc && npc->CurrentControllerType() == Type::Pedestrian) walking.push_back(npc);
        }
        return walking;
    }
    Ref<BaseNPC> Nearest(const std::vector<Ref<BaseNPC>>& people) const {
        // Stays empty for an empty list, so callers make sure beforehand that somebody is there.
        Ref<BaseNPC> nearest;
        for (const Ref<BaseNPC>& npc : people) {
            if (!nearest || Distance(npc->Position(), hero.Position()) < Distance(nearest->Position(), hero.Position()))
                nearest = npc;
        }
        return nearest;
    }
    void LookFrom(const BaseNPC& npc, Vec3 offset) {
        // Moves the hero himself. The offset turns with the person, so {2, 0, 5} lies on the same
        // side of him whichever way he faces, and the added 180 degrees turn the hero the opposite
        // way.
        StandAt(npc.Position() + npc.Host().Rotation() * offset, npc.Host().EulerAngles().y + 180);
        LookAt(npc.Position() + kUp);
    }
};

TEST_F(Walkers, PeopleAppearOutOfSightAndWalkTheSidewalksOnTheGround) {
    std::map<Ref<BaseNPC>, Vec3> firstSeen;
    std::map<Ref<BaseNPC>, float> travelled;
    std::map<Ref<BaseNPC>, Vec3> last;
    int riders = 0, checked = 0;
    // Along the street, looking about.
    for (int step = 0; step < 60; ++step) {
        game.Hold(Key::W, std::chrono::milliseconds(500));
        for (const Ref<BaseNPC>& npc : Pedestrians()) {
            const Vec3 at = npc->Position();
            // The insertion succeeds only the first time someone is met, so the spawn distance is
            // checked once per person and later meetings add to his travel. The metre taken off
            // allows for the half second that may have passed since he appeared.
            if (firstSeen.emplace(npc, at).second) {
                EXPECT_GT(Distance(at, SectorManager::Instance()->DynamicWorldCenter()),
                          TrafficManager::HiddenSpawnDistance - 1)
                    << npc->Host().Name() << " came in sight";
                riders +=
                    npc->CurrentControllerAs<PedestrianHumanoidController>()->behaiviour != HumanoidBehaiviour::Walk;
            } else {
                // Height is left out, so rising or sinking in place does not count as walking.
                // `last` already holds him, as it was filled on his first meeting.
                travelled[npc] += Distance(Horizontal(at), Horizontal(last[npc]));
            }
            // Has to come before the skip below, or someone far away would keep an old position
            // and his next stretch would be measured wrongly.
            last[npc] = at;
            if (Distance(at, hero.Position()) > 60) continue;
            ++checked;
            EXPECT_LT(OffTheSidewalk(at), 6) << npc->Host().Name() << " left the sidewalks";
            EXPECT_LT(std::abs(at.y - GroundBelow(at)), 0.5f) << npc->Host().Name() << " floats or sinks";
        }
    }
    EXPECT_GE(firstSeen.size(), 8u);
    EXPECT_GT(checked, 50);
    EXPECT_GT(riders, 0) << "some ride";
    int walkedOn = 0;
    // Each comparison adds one or nothing, so this counts the people who went more than five
    // metres in all.
    for (const auto& [npc, metres] : travelled) walkedOn += metres > 5;
    EXPECT_GT(walkedOn, 3) << "they walk, not stand";

    // Gathered afresh, since people may have come, gone or changed controller during the walk.
    const std::vector<Ref<BaseNPC>> walking = Pedestrians();
    ASSERT_FALSE(walking.empty());
    const Ref<BaseNPC> near = Nearest(walking);
    LookFrom(*near, {2, 0, 5});
    game.Screenshot("pedestrians-walker");
    for (const Ref<BaseNPC>& npc : Pedestrians()) {
        if (npc->CurrentControllerAs<PedestrianHumanoidController>()->behaiviour == HumanoidBehaiviour::Walk) continue;
        LookFrom(*npc, {3, 0, 5});
        game.Screenshot("pedestrians-rider");
        break;
    }
}

TEST_F(Walkers, OneWithoutSidewalkLegsComesOnlyWhenHeIsOutForTheHero) {
    // Builds an ordinary tough and then strikes the Pedestrian link from his controllers, leaving
    // the shared template as it was.
    const Template tough = Template::Define("Tough Who Never Strolls", [](Object& root) {
        Content::NpcTemplate(NpcKind::BrickyardsTough).BuildInto(root);
        std::erase_if(root.Get<BaseNPC>()->Controllers,
                      [](const BaseNPC::NPCControllerLink& link) { return link.ControllerType == Type::Pedestrian; });
    });
    TrafficManager& traffic = *TrafficManager::Instance();
    RoadPoint& point = *traffic.FindClosestPedestrianPointFullSearch(hero.Position() + Vec3{0, 0, 70});
    // That sector's people are all of his kind.
    const int sector = SectorManager::Instance()->GetSector(point.Point);
    // A single entry leaves the sector nobody else to draw.
    const_cast<PrefabDistribution*>(traffic.PedestrianDistribution(sector))->Chances = {{tough, 100}};
    const std::size_t before = traffic.SpawnedNpcs().size();

    FactionsManager::Instance()->ChangePlayerRelations(Faction::Gang, Relations::Neutral);
    // While the gang is neutral he would have to stroll, which he cannot: nothing is spawned, one
    // error is logged and the list keeps its size. Taking the error also states that it is
    // expected.
    EXPECT_EQ(traffic.SpawnPedestrtianAtPoint(point), 0);
    EXPECT_EQ(game.Log().TakeErrors("Controller type 'Pedestrian' for NPC 'Tough Who Never Strolls(Clone)'"), 1);
    EXPECT_EQ(traffic.SpawnedNpcs().size(), before);

    // The relation is all that changes between the two attempts, so the different outcome comes
    // from it.
    FactionsManager::Instance()->ChangePlayerRelations(Faction::Gang, Relations::Hostile);
    ASSERT_EQ(traffic.SpawnPedestrtianAtPoint(point), 1);
    // Relies on the newest person standing last in the list.
    const Ref<BaseNPC> spawned = traffic.SpawnedNpcs().back();
    ASSERT_EQ(spawned->CurrentControllerType(), Type::Smart);
    EXPECT_THAT(spawned->CurrentControllerAs<SmartHumanoidController>()->TargetsInSight(),
                testing::Contains(Ref<HitEntity>(hero)));
}

TEST_F(Walkers, OneHeldUpForFourSecondsTurnsBackAndWalksAway) {
    Ref<BaseNPC> walker;
    game.WaitUntil(
        [&] {
            for (const Ref<BaseNPC>& npc : Pedestrians()) {
                const auto controller = npc->CurrentControllerAs<PedestrianHumanoidController>();
                // He must be on foot and already moving, or his standing still later would not
                // show that the hero stopped him. If several qualify, the last one is kept.
                if (controller->behaiviour == HumanoidBehaiviour::Walk && controller->IsMoving()) walker = npc;
            }
            return static_cast<bool>(walker);
        },
        60s);
    const auto controller = walker->CurrentControllerAs<PedestrianHumanoidController>();
    // Kept by value, as it is compared with his facing after he has turned.
    const Vec3 heading = walker->Host().Forward();
    // The hero steps into his way and stays there.
    const float blocked = Time::Now();
    // The hero stands 1.2 metres ahead on the walker's own line, facing him.
    StandAt(walker->Position() + heading * 1.2f, walker->Host().EulerAngles().y + 180);
    EXPECT_FALSE(controller->IsMoving()) << "he stops before the hero";
    game.WaitUntil([&] { return controller->IsMoving(); }, 8s);
    EXPECT_GE(Time::Now() - blocked, PedestrianHumanoidController::StayTimeout) << "he waits a while first";
    const float near = Distance(walker->Position(), hero.Position());
    game.Wait(2s);
    // Below zero means he has turned by more than a right angle; straight back would give -1.
    EXPECT_LT(Dot(walker->Host().Forward(), heading), 0) << "he faces the way he came";
    EXPECT_GT(Distance(walker->Position(), hero.Position()), near + 1) << "and walks off";
}

TEST_F(Walkers, ShotsNearThemMakeTheCowardsFlee) {
    game.WaitUntil([&] { return Pedestrians().size() >= 6; }, 60s);
    const Ref<BaseNPC> near = Nearest(Pedestrians());
    StandAt(near->Position() + near->Host().Forward() * 8.0f, near->Host().EulerAngles().y + 180);
    WeaponController& weapons = *hero.Get<WeaponController>();
    // Casting to a reference throws if the item is no weapon, so a wrong item number stops the
    // test here.
    const auto& item = dynamic_cast<GameItemWeapon&>(*ItemsManager::Instance()->GetItem(kPistolItem));
    weapons.EquipWeapon(item, kSlot, false);
    weapons.ChooseSlot(kSlot);
    game.Wait(500ms);
    // The right button stays down through both shots and is let go only after the flight has been
    // checked.
    game.KeyDown(Key::MouseRight);
    game.Wait(600ms);
    // Aims two metres to one side along x, because the shots are meant to pass near him and not to
    // hit.
    LookAt(near->Position() + Vec3{2, 0, 0});
    const float before = Distance(near->Position(), hero.Position());
    game.Press(Key::MouseLeft);
    game.Wait(300ms);
    game.Press(Key::MouseLeft);
    // The smart brain is asked for only once it is the current controller; the second after that
    // gives it time to settle on an action.
    game.WaitUntil([&] { return near->CurrentControllerType() == Type::Smart; }, 3s);
    const Ref<SmartHumanoidController> brain = near->CurrentControllerAs<SmartHumanoidController>();
    game.Wait(1s);
    EXPECT_EQ(brain->CurrentActionState(), ActionState::RunOut);
    game.KeyUp(Key::MouseRight);
    LookAt(near->Position() + kUp);
    game.Screenshot("pedestrians-flee");
    game.Wait(2s);
    EXPECT_GT(Distance(near->Position(), hero.Position()), before + 4) << "he ran away";
}

TEST_F(Walkers, EachRideCarriesItsRiderAndAHitRiderLeavesItBehind) {
    const std::pair<NpcKind, HumanoidBehaiviour> kRiders[] = {{NpcKind::HoverRider, HumanoidBehaiviour::HoverBoard},
                                                              {NpcKind::GyroRider, HumanoidBehaiviour::Gyro},
                                                              {NpcKind::Cyclist, HumanoidBehaiviour::SmallBicycle},
                                                              {NpcKind::Skater, HumanoidBehaiviour::SkateBoard}};
    TrafficManager& traffic = *TrafficManager::Instance();
    RoadPoint& from = *traffic.FindClosestPedestrianPointFullSearch(hero.Position());
    RoadPoint& to = *from.RoadLinks.front().Link;
    Vec3 start, end;
    // Fills `start` and `end` with the ends of the first lane between the two points; each rider
    // is placed at one and turned towards the other.
    traffic.CalcTargetSidewalkPoint(from, to, 1, start, end);
    // Beside the sidewalk, a little way along it.
    StandAt(Lerp(start, end, 0.5f) + Normalized(Cross(kUp, end - start)) * 4.0f, Heading(start - end));
    for (const auto& [kind, ride] : kRiders) {
        SCOPED_TRACE(static_cast<int>(kind));
        BaseNPC& npc = *PoolManager::Instance()
                            ->GetFromPool(Content::NpcTemplate(kind), start, LookRotation(end - start))
                            .Get<BaseNPC>();
        // The controller has to be current before its legs can be fetched, and the legs need a
        // path before the rider can set off.
        npc.ChangeController(Type::Pedestrian);
        PedestrianHumanoidController& legs = *npc.CurrentControllerAs<PedestrianHumanoidController>();
        legs.InitPedestrianPath(from, to, 1);
        ASSERT_EQ(legs.behaiviour, ride);
        ASSERT_TRUE(legs.behvObject && legs.behvObject->IsActive());
        const Vec3 before = npc.Position();
        bool pictured = false;
        // Eight glances of 250 ms give each rider two seconds, in which he must cover more than
        // three metres. The last glance takes the picture even if he never came near.
        for (int glance = 0; glance < 8; ++glance) {
            game.Wait(250ms);
            LookAt(npc.Position() + kUp);
            // As he passes, near enough to see him and his ride.
            if (!pictured && (Distance(npc.Position(), hero.Position()) < 8 || glance == 7)) {
                game.Screenshot(fmt::format("pedestrians-ride-{}", static_cast<int>(ride)));
                pictured = true;
            }
        }
        ASSERT_EQ(npc.CurrentControllerType(), Type::Pedestrian);
        EXPECT_GT(Distance(npc.Position(), before), 3) << "he rides on";
        EXPECT_LT(std::abs(legs.behvObject->Position().y - GroundBelow(legs.behvObject->Position())), 0.15f)
            << "the prop keeps to the ground";
        // Only the skater goes on to be hit. The other riders return to the pool, and props lying
        // within three metres of them are destroyed, so the street is clear for the next rider.
        if (ride != HumanoidBehaiviour::SkateBoard) {
            PoolManager::Instance()->ReturnToPool(npc.Host());
            for (const Ref<PropPickUpDummy>& lying : Scenes::FindAll<PropPickUpDummy>()) {
                if (Distance(lying->Position(), npc.Position()) < 3) lying->Host().Destroy();
            }
            continue;
        }
        // Noted before the hit, because the blow takes him off the Pedestrian controller that
        // holds the board.
        const Vec3 left = legs.behvObject->Position();
        npc.StatusNpc->OnHit(DamageType::MeleeHit, hero, 1);
        EXPECT_EQ(npc.CurrentControllerType(), Type::Smart);
        game.Wait(500ms);
        Ref<PropPickUpDummy> dropped;
        for (const Ref<PropPickUpDummy>& lying : Scenes::FindAll<PropPickUpDummy>()) {
            // Half a metre around the spot where he was hit tells his board from other props lying
            // about.
            if (Distance(lying->Position(), left) < 0.5f) dropped = lying;
        }
        ASSERT_TRUE(dropped) << "the board stays behind";
        EXPECT_EQ(dropped->type, ride);
        LookAt(dropped->Position());
        game.Screenshot("pedestrians-dropped-board");
    }
}

TEST_F(Walkers, ACalmCitizenGreetsTheHeroAsHeComesNear) {
    // Nine metres off and turned by 180 degrees, so that the hero's walk along z brings him up to
    // the clerk's face.
    Object& clerk = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(NpcKind::Clerk),
                                                         hero.Position() + Vec3{0, 0, 9}, Yaw(180));
    BaseNPC& npc = *clerk.Get<BaseNPC>();
    // The pool may hand back a clerk that walked for the traffic; whoever takes one sets him up, as spawners do.
    npc.QuietControllerType = Type::Simple;
    npc.ChangeController(Type::Simple);
    ASSERT_EQ(npc.CurrentControllerType(), Type::Simple);
    // Raised for every phrase, so that the greeting does not hang on luck.
    for (TalkingObject::Phrase& phrase : npc.NPCPhrases->Phrases) phrase.ChanceToProc = 1;
    const Ref<AudioSource> voice = npc.NPCPhrases->Get<AudioSource>();
    game.Wait(1s);
    // Checked after a full second at the starting distance, so that the voice heard later can be
    // put down to his coming nearer.
    EXPECT_FALSE(voice->IsPlaying()) << "not from afar";
    game.Hold(Key::W, 1200ms);
    game.WaitUntil([&] { return voice->IsPlaying(); }, 2s);
    game.Screenshot("pedestrians-greeting");
}

}  // namespace
}  // namespace Testing
