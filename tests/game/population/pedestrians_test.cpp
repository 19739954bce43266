/*
 * Walks pedestrians along a small sidewalk and checks their route, their answer to obstacles, and
 * what becomes of a skater's board. SetUp spawns the managers, lays a floor and gives the traffic
 * manager the serialized points, which it turns into its own RoadPoint objects. Tests look those
 * up by position and compare addresses with the ends of the link that the controller is on.
 */
#include "content/tables/characters/factions.h"
#include "content/templates/people/npcs.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "game/character/props/prop_pick_up_dummy.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/factions/factions_manager.h"
#include "game/population/npc/base_npc.h"
#include "game/population/npc/base_status_npc.h"
#include "game/population/pedestrians/pedestrian_humanoid_controller.h"
#include "game/population/traffic/traffic_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using Content::NpcKind;
using Type = BaseNPC::NPCControllerType;

/// A straight sidewalk A - B - C going north, one lane each way, and a lone point D with no links.
std::string Sidewalk() {
    RoadPoints points;
    for (const Vec3& at : {Vec3{50, 0, 20}, Vec3{50, 0, 40}, Vec3{50, 0, 60}, Vec3{80, 0, 20}}) {
        // The vector owns the points while the links hold plain pointers to them, so everything
        // has to be serialized before the vector goes.
        points.push_back(std::make_shared<RoadPoint>());
        points.back()->Point = at;
    }
    // Links A with B and then B with C, each in both directions; the fourth point is never
    // reached, which leaves D alone.
    for (int i = 0; i < 2; ++i) {
        points[i]->RoadLinks.push_back({points[i + 1].get()});
        points[i + 1]->RoadLinks.push_back({points[i].get()});
    }
    return SerializeRoadPoints(points);
}

class Pedestrians : public SceneTest {
protected:
    void SetUp() override {
        Build([](Object& root) { root.SetTag(std::string(Camera::kMainTag)); }, {50, 0, 40});
        Spawn<SectorManager>();
        Spawn<PoolManager>();
        Spawn<FactionsManager>([](FactionsManager& manager) { manager.m_RelationManager = Content::RelationTables(); });
        Build(
            [](Object& floor) {
                floor.SetLayer(Layer::Terrain);
                // The box is 1 m thick and centred half a metre down, so its top lies at y = 0,
                // the height at which the walkers are placed.
                floor.Add<BoxCollider>(Vec3{200, 1, 200}, Vec3{0, -0.5f, 0});
            },
            {50, 0, 40});
        traffic = Spawn<TrafficManager>([](TrafficManager& manager) {
            manager.SerializedMapForVehicle = manager.SerializedMapForPedestrian = Sidewalk();
        });
        // Gives the managers a frame to start before a test asks for a point.
        RunFrames();
    }
    RoadPoint& Point(Vec3 at) const { return *traffic->FindClosestPedestrianPointFullSearch(at); }
    // The switch to the pedestrian controller already looks for a path from where he stands;
    // InitPedestrianPath then replaces it.
    BaseNPC& Walker(NpcKind kind, Vec3 at) {
        BaseNPC& npc = *PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), at).Get<BaseNPC>();
        npc.ChangeController(Type::Pedestrian);
        return npc;
    }
    static PedestrianHumanoidController& Legs(const BaseNPC& npc) {
        return *npc.CurrentControllerAs<PedestrianHumanoidController>();
    }

    Ref<TrafficManager> traffic;
    const Vec3 a{50, 0, 20}, b{50, 0, 40}, c{50, 0, 60};
};

TEST_F(Pedestrians, HeWalksHisLaneAndGoesOnToTheNextLinkWithoutStopping) {
    // Starts 1 m to the right of the line from A to B, on the side for walking north.
    BaseNPC& clerk = Walker(NpcKind::Clerk, a + Vec3{1, 0, 0});
    Legs(clerk).InitPedestrianPath(Point(a), Point(b), 1);
    RunSeconds(6);
    EXPECT_GT(clerk.Position().z, a.z + 4) << "walking north";
    EXPECT_NEAR(clerk.Position().y, 0, 0.1f) << "on the ground";
    bool stood = false;
    // Waits up to 20 s in half-second steps and stops as soon as he has passed on to the link that
    // starts at B.
    for (int i = 0; i < 40 && Legs(clerk).CurrentFromPoint() != &Point(b); ++i) RunSeconds(0.5f);
    ASSERT_EQ(Legs(clerk).CurrentFromPoint(), &Point(b));
    EXPECT_EQ(Legs(clerk).CurrentToPoint(), &Point(c)) << "not back where he came from";
    const float there = clerk.Position().z;
    // Looks four times over the next 2 s, so a short halt at the point is likely to be caught.
    for (int i = 0; i < 4; ++i) {
        RunSeconds(0.5f);
        stood = stood || !Legs(clerk).IsMoving();
    }
    EXPECT_FALSE(stood);
    EXPECT_GT(clerk.Position().z, there + 1);
}

TEST_F(Pedestrians, BlockedForFourSecondsHeTurnsBackAlongTheSameLink) {
    BaseNPC& clerk = Walker(NpcKind::Clerk, a + Vec3{1, 0, 0});
    Legs(clerk).InitPedestrianPath(Point(a), Point(b), 1);
    // One frame lets him take his place first, since the wall is put 3 m ahead of where he then
    // stands.
    RunFrames();
    const Vec3 wall = clerk.Position() + Vec3{0, 1, 3};
    Build([](Object& box) { box.Add<BoxCollider>(Vec3{4, 2, 0.5f}); }, wall);
    RunSeconds(3);
    // After 3 s he has stopped at the wall but still means to reach B; by 6 s the four seconds are
    // over and the ends of the link have changed places.
    EXPECT_FALSE(Legs(clerk).IsMoving());
    EXPECT_EQ(Legs(clerk).CurrentToPoint(), &Point(b)) << "not before four seconds";
    EXPECT_LT(clerk.Position().z, wall.z);
    RunSeconds(3);
    EXPECT_EQ(Legs(clerk).CurrentFromPoint(), &Point(b));
    EXPECT_EQ(Legs(clerk).CurrentToPoint(), &Point(a));
}

TEST_F(Pedestrians, WithoutAPathHeStartsFromTheNearestLinkedPointOrStandsStill) {
    BaseNPC& clerk = Walker(NpcKind::Clerk, b + Vec3{1, 0, 1});
    EXPECT_EQ(Legs(clerk).CurrentFromPoint(), &Point(b));
    // B has links both ways and either is a fair choice, so the test accepts both.
    EXPECT_TRUE(Legs(clerk).CurrentToPoint() == &Point(a) || Legs(clerk).CurrentToPoint() == &Point(c));
    EXPECT_EQ(Legs(clerk).CurrentLine(), 1);
    Legs(clerk).InitPedestrianPath(Point(c), Point(b), 1);
    EXPECT_EQ(Legs(clerk).CurrentFromPoint(), &Point(c)) << "a later path replaces it";

    // The nearest point leads nowhere: he has no path and stays where he is.
    const Vec3 lonely{80, 0, 21};
    BaseNPC& grandad = Walker(NpcKind::Grandad, lonely);
    EXPECT_FALSE(Legs(grandad).CurrentFromPoint());
    RunSeconds(3);
    // Height is left out, so settling on the floor doesn't count as walking.
    EXPECT_LT(Distance(Horizontal(grandad.Position()), Horizontal(lonely)), 0.5f);
}

TEST_F(Pedestrians, AHitSkaterDropsHisBoardWhereHeRodeAndTurnsSmart) {
    BaseNPC& skater = Walker(NpcKind::Skater, a + Vec3{1, 0, 0});
    PedestrianHumanoidController& legs = Legs(skater);
    legs.InitPedestrianPath(Point(a), Point(b), 1);
    const Ref<CapsuleCollider> capsule = skater.RootModel->Get<CapsuleCollider>();
    const Vec3 walking = Vec3{0, 0.85f, 0};
    // On the board the capsule's centre is at 0.67 instead of 0.85, so it has to be put back when
    // he gets off.
    EXPECT_EQ(capsule->Center(), (Vec3{0, 0.67f, 0}));
    ASSERT_TRUE(legs.behvObject);
    EXPECT_TRUE(legs.behvObject->IsActive());
    RunSeconds(3);
    EXPECT_GT(skater.Position().z, a.z + 4) << "rolling north";
    // Read before the hit, because afterwards the dropped board must lie where the ridden one was.
    const Vec3 board = legs.behvObject->Position();

    HitEntity& thug = Spawn<HitEntity>([](HitEntity& entity) { entity.Faction = Faction::Gang; }, b);
    // This one hit has to switch the controller, restore the capsule and leave the board behind.
    skater.StatusNpc->OnHit(DamageType::MeleeHit, thug, 1);
    EXPECT_EQ(skater.CurrentControllerType(), Type::Smart);
    EXPECT_EQ(capsule->Center(), walking) << "off the board he stands as before";
    RunFrames();
    const Ref<PropPickUpDummy> dropped = Scenes::Find<PropPickUpDummy>();
    ASSERT_TRUE(dropped) << "the board stays behind";
    EXPECT_EQ(dropped->type, HumanoidBehaiviour::SkateBoard);
    EXPECT_LT(Distance(dropped->Position(), board), 0.01f);
    EXPECT_FALSE(dropped->Get<DroppedProp>()->WasTaken());
}

TEST_F(Pedestrians, ADroppedBoardNobodyTakesGoesAfterItsTime) {
    Object& board = Build([](Object& root) { root.Add<DroppedProp>().LifeTime = 5; });
    // The reference turns empty once the object is destroyed, so it can be asked after the board
    // has gone: still there at 4 s, gone by 6 s with a life of 5 s.
    const Ref<Object> kept = board;
    RunSeconds(4);
    EXPECT_TRUE(kept);
    RunSeconds(2);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace Testing
