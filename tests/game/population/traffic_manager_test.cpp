/*
 * Sets up a small city of four sidewalk points and two weight objects, and asks TrafficManager who
 * may appear where and when. SetUp spawns the sector, pool and faction managers first, then the
 * traffic manager with its serialized maps, and runs a frame before a test begins. The tests cover
 * the mix of walkers per sector, the walker cap by memory, and the conditions for sending police.
 * Both weight objects hold templates that are no people, so each test first takes the resulting
 * errors from the log.
 */
#include "game/population/traffic/traffic_manager.h"

#include "content/tables/characters/factions.h"
#include "engine/render/camera.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/world/sector_manager.h"
#include "game/population/factions/factions_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using ::testing::ElementsAre;

MATCHER_P2(ChanceOf, prefab, percent, "") { return arg.Prefab == prefab && std::abs(arg.Percent - percent) < 0.01f; }

/// Sidewalk points in sectors (5, 5), (6, 5), (9, 9) and (0, 0) of the default grid round the origin.
std::string Sidewalks() {
    RoadPoints points;
    for (const Vec3& at : {Vec3{50, 0, 50}, Vec3{150, 0, 50}, Vec3{450, 0, 450}, Vec3{-450, 0, -450}}) {
        points.push_back(std::make_shared<RoadPoint>());
        points.back()->Point = at;
    }
    // Joins the points in a ring, both ways; the modulo links the last one back to the first.
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i]->RoadLinks.push_back({points[(i + 1) % points.size()].get()});
        points[(i + 1) % points.size()]->RoadLinks.push_back({points[i].get()});
    }
    return SerializeRoadPoints(points);
}

class Traffic : public SceneTest {
protected:
    void SetUp() override {
        Build([](Object& root) { root.SetTag(std::string(Camera::kMainTag)); }, {50, 0, 50});
        Spawn<SectorManager>();
        Spawn<PoolManager>();
        factions = Spawn<FactionsManager>(
            [](FactionsManager& manager) { manager.m_RelationManager = Content::RelationTables(); });
        Object& weights = Build([](Object&) {});
        traffic = Spawn<TrafficManager>([&](TrafficManager& manager) {
            manager.SerializedMapForVehicle = manager.SerializedMapForPedestrian = Sidewalks();
            manager.CiviliansWeightPoints = weights;
            manager.CopsPerStar = 2;
        });
        // Added after the manager is spawned but before the first frame runs. Each object stands
        // in the sector of one sidewalk point and offers a single template.
        for (const auto& [at, who] : {std::pair{Vec3{50, 0, 50}, a}, std::pair{Vec3{-450, 0, -450}, b}}) {
            Object& point = weights.AddChild("Weights", at);
            point.Add<CivilianWeightObject>().Distribution.Chances = {{who, 100}};
        }
        RunFrames();
    }
    // Looks up by sector, so any position within the same sector gives the same distribution. It
    // has to be one that has a distribution, as the result is dereferenced.
    const PrefabDistribution& In(Vec3 position) const {
        return *traffic->PedestrianDistribution(SectorManager::Instance()->GetSector(position));
    }

    Template a = Template::Define("Not A Person", [](Object&) {});
    Template b = Template::Define("Nor This", [](Object&) {});
    Ref<FactionsManager> factions;
    Ref<TrafficManager> traffic;
};

TEST_F(Traffic, SidewalksTakeTheirWalkersFromTheNearestWeightObjects) {
    // One error for each of the two weight objects.
    EXPECT_EQ(log.TakeErrors("contains not suitable prefab"), 2);
    EXPECT_THAT(In({50, 0, 50}).Chances, ElementsAre(ChanceOf(a, 100)));
    EXPECT_THAT(In({150, 0, 50}).Chances, ElementsAre(ChanceOf(a, 100))) << "beside a weight object";
    EXPECT_THAT(In({-450, 0, -450}).Chances, ElementsAre(ChanceOf(b, 100)));
    // Far from both, each weighs by the inverse of its distance in sectors: sqrt 32 and sqrt 162.
    const float near = 1 / std::sqrt(32.0f), far = 1 / std::sqrt(162.0f);
    // Sector (9, 9) is 4 by 4 sectors from (5, 5) and 9 by 9 from (0, 0). The weights are about
    // 0.177 and 0.079, which makes 69.2 percent a and 30.8 percent b.
    EXPECT_THAT(In({450, 0, 450}).Chances,
                ElementsAre(ChanceOf(a, 100 * near / (near + far)), ChanceOf(b, 100 * far / (near + far))));
    // Something that is no person spawns nothing, instead of being taken for one.
    EXPECT_EQ(traffic->SpawnPedestrtianAtPoint(*traffic->FindClosestPedestrianPoint({50, 0, 50})), 0);
    EXPECT_EQ(traffic->FindClosestPedestrianPointFullSearch({140, 0, 40})->Point, (Vec3{150, 0, 50}));
    EXPECT_FALSE(traffic->FindClosestPedestrianPoint({250, 0, 250})) << "no points in that sector";
}

TEST_F(Traffic, MemoryDecidesHowManyWalkersThereMayBe) {
    log.TakeErrors("contains not suitable prefab");
    // Upper limits belong to the lower step: 1000 still gives 5, and 1001 gives 15. The cap is
    // asked for again after each change of memory, with no restart of the manager.
    const std::pair<int, int> kCaps[] = {{1000, 5}, {1001, 15}, {2000, 15}, {4000, 25}, {4001, 50}};
    for (const auto& [megabytes, cap] : kCaps) {
        hardware.MemoryMegabytes = megabytes;
        EXPECT_EQ(traffic->PedestrianCap(), cap) << megabytes;
    }
}

TEST_F(Traffic, PoliceAreDueForAWantedPlayerUnlessThreeRobotCarsAreOut) {
    log.TakeErrors("contains not suitable prefab");
    RunSeconds(1.1f);
    factions->ChangePlayerRelations(Faction::Police, 4);
    EXPECT_FALSE(traffic->CheckCopsSpawn()) << "a friend of the police is nobody's quarry";
    factions->ChangePlayerRelations(Faction::Police, -6.5f);
    EXPECT_TRUE(traffic->CheckCopsSpawn());
    // CopsPerStar is 2, so at one star two taken slots use up the allowance.
    for (int i = 0; i < 2; ++i) traffic->TakeCopVehicleSlot();
    EXPECT_FALSE(traffic->CheckCopsSpawn()) << "two cars for one star";
    // Leaves one police slot free, so the refusal that follows can only come from the three
    // transformer slots.
    traffic->FreeCopVehicleSlot();
    for (int i = 0; i < 3; ++i) traffic->TakeTransformerVehicleSlot();
    EXPECT_FALSE(traffic->CheckCopsSpawn());
    traffic->FreeTransformerVehicleSlot();
    EXPECT_TRUE(traffic->CheckCopsSpawn());
    // A request for 7 ends up as 6 for the high level, while the count in force stays at 3, the
    // number that held the police back above.
    traffic->SetTransformersMaxCount(7);
    EXPECT_EQ(traffic->TransformersMaxCountOnHighLevel, 6);
    EXPECT_EQ(traffic->TransformersMaxCount(), 3);
}

}  // namespace
}  // namespace Testing
