/*
 * Checks the weighted lists from which pedestrians, vehicles and drivers are drawn.
 * PrefabDistribution is normalized, averaged and sampled directly; CopsSpawnLists picks a list by
 * star count, and VehicleDriversWeight draws a driver for a vehicle from a distribution of its
 * own. Bare templates serve as prefabs, since mostly their identity matters.
 */
#include "game/population/traffic/spawn_vehicle_list.h"

#include "game/population/dummy_driver.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using ::testing::ElementsAre;

class SpawnLists : public SceneTest {
protected:
    Template a = Template::Define("Walker A", [](Object&) {});
    Template b = Template::Define("Walker B", [](Object&) {});
    // The only template here with a DummyDriver, which is what makes a pick acceptable as a
    // driver.
    Template seated = Template::Define("Seated", [](Object& root) { root.Add<DummyDriver>(); });
};

// The tolerance lets thirds be written as 33.33 and 66.67.
MATCHER_P2(ChanceOf, prefab, percent, "") { return arg.Prefab == prefab && std::abs(arg.Percent - percent) < 0.01f; }

std::vector<PrefabDistribution::Chance> Normalized(std::vector<PrefabDistribution::Chance> chances) {
    return PrefabDistribution{std::move(chances)}.Normalize().Chances;
}

TEST_F(SpawnLists, WeightsNormalizeMergeAndFadeWithDistance) {
    EXPECT_THAT(Normalized({{a, 30}, {b, 10}}), ElementsAre(ChanceOf(a, 75), ChanceOf(b, 25)));
    EXPECT_THAT(Normalized({{a, 1}, {b, 2}}), ElementsAre(ChanceOf(a, 33.33f), ChanceOf(b, 66.67f)));
    // Weights that add up to nothing are left alone instead of becoming NaN.
    EXPECT_THAT(Normalized({{a, 0}}), ElementsAre(ChanceOf(a, 0)));

    const PrefabDistribution half{{{a, 50}, {b, 50}}}, onlyA{{{a, 100}}}, onlyB{{{b, 100}}};
    const PrefabDistribution* both[] = {&half, &onlyA};
    // A prefab missing from a list counts as 0 there: a gets (50 + 100) / 2 = 75 and b gets (50 +
    // 0) / 2 = 25.
    EXPECT_THAT(PrefabDistribution::AverageDistribution(both).Chances, ElementsAre(ChanceOf(a, 75), ChanceOf(b, 25)));
    // Weights are inverse distances, 1 and 1/3, so a gets 1 / (4/3) = 75 percent.
    EXPECT_THAT(PrefabDistribution::AverageDistanceDistribution({{&onlyA, 1}, {&onlyB, 3}}).Chances,
                ElementsAre(ChanceOf(a, 75), ChanceOf(b, 25)));
    EXPECT_EQ(half.GetStatusForLog(), "50% - Walker A\n50% - Walker B\n");
}

TEST_F(SpawnLists, DrawsFollowTheWeightsAndNothingComesOfAnEmptyList) {
    const PrefabDistribution weighted{{{a, 80}, {b, 20}}};
    int drawnA = 0;
    for (int i = 0; i < 2000; ++i) drawnA += weighted.GetRandomPrefab() == a;
    // The standard deviation over 2000 draws is about 0.009, so 0.04 leaves more than four of them
    // before chance alone fails the test.
    EXPECT_NEAR(drawnA / 2000.0f, 0.8f, 0.04f);
    EXPECT_FALSE(PrefabDistribution{}.GetRandomPrefab());
    const PrefabDistribution weightless{{{a, 0}, {b, 0}}};
    EXPECT_EQ(weightless.GetRandomPrefab(), b) << "the last chance when none matches";
    EXPECT_FALSE(CarList().GetRandomVehicle());
}

TEST_F(SpawnLists, PoliceListsGoByStarsAndDriversByVehicle) {
    CopsSpawnLists police;
    EXPECT_FALSE(police.GetListByStar(1));
    for (int i = 0; i < 3; ++i)
        police.m_Details.push_back(DataAsset::Shared<SpawnVehicleList>(fmt::format("Stars {}", i)));
    // The index is stars - 1, held between the first and the last list: 0 stars still gives list
    // 0, and 5 stars give list 2.
    const std::pair<int, int> kStarsToList[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {5, 2}};
    for (const auto& [stars, list] : kStarsToList)
        EXPECT_EQ(police.GetListByStar(stars), police.m_Details[list]) << stars;

    Spawn<VehicleDriversWeight>([&](VehicleDriversWeight& drivers) {
        drivers.DefaultDriver = seated;
        // Vehicle b can only draw a, which has no DummyDriver, so the default steps in.
        drivers.VehicleDistributions = {{a, {{{seated, 100}}}}, {b, {{{a, 100}}}}};
        EXPECT_EQ(drivers.GetVehicleDriver(a), seated);
        EXPECT_EQ(drivers.GetVehicleDriver(b), seated) << "a pick without a seated driver gives the default one";
        EXPECT_EQ(drivers.GetVehicleDriver({}), seated);
    });
}

}  // namespace
}  // namespace Testing
