/*
 * Checks which grid sectors are active around the viewer and what is switched on and off with
 * them. SectorManager follows the viewer and announces sectors, StashManager turns its objects on
 * or off to match, and respawners lend their object from PoolManager when they are enabled. A
 * change can come with a delay, so tests run steps or seconds before they look.
 */
#include "game/core/world/sector_manager.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/props/pseudo_dynamic_object.h"
#include "game/core/world/object_respawner.h"
#include "game/core/world/stash_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

class Grid : public SceneTest {
protected:
    Grid() {
        grid.AddOnActivateListener(nullptr, [this](const auto& sectors) { activated = sectors; });
        grid.AddOnDeactivateListener(nullptr, [this](const auto& sectors) { deactivated = sectors; });
    }

    // Moves a little at each physics step, which gives the grid a speed to go by, whereas JumpTo()
    // carries the viewer off at once and waits until the block has followed.
    void Travel(Vec3 velocity, float seconds) {
        for (int i = 0; i < RoundToInt(seconds / Time::kPhysicsStep); ++i) {
            viewer.Move(velocity * Time::kPhysicsStep);
            RunSteps();
        }
    }
    void JumpTo(Vec3 position) {
        viewer.SetPosition(position);
        RunSeconds(2.1f);
    }

    // Built before the grid and standing in sector 55: x = 90 is column 5, z = 50 is row 5, and a
    // sector's number is row times 10 plus column.
    Object& viewer = Build([](Object& root) { root.SetTag("MainCamera"); }, {90, 0, 50});
    SectorManager& grid = Spawn<SectorManager>();
    SectorManager::Sectors activated, deactivated;
};

TEST_F(Grid, NumbersItsSectorsAndTheirNeighbours) {
    const std::pair<Vec3, int> cases[] = {
        {{-500, 0, -500}, 0}, {{499, 9, 499}, 99}, {{500, 0, 0}, -1}, {{501, 0, 0}, -1}};
    for (const auto& [position, sector] : cases) EXPECT_EQ(grid.GetSector(position), sector);
    EXPECT_EQ(log.TakeErrors("Out of sector net for Position: "), 1);

    EXPECT_EQ(grid.GetSectorCenter(56), Vec3(150, 0, 50));
    EXPECT_NEAR(grid.DistanceInSectors(0, 99), 12.73f, 0.01f);
    // A corner has three neighbours, and the sector asked about comes last. In the active list
    // below, 55 closes its block and then stands there once more, so ten entries mean nine
    // sectors.
    EXPECT_THAT(grid.GetAroundSectors(0), ElementsAre(10, 1, 11, 0));
    EXPECT_THAT(grid.GetAroundSectors(100), IsEmpty());
    EXPECT_THAT(grid.GetAllActiveSectors(), ElementsAre(44, 54, 64, 45, 65, 46, 56, 66, 55, 55));
}

TEST_F(Grid, AnnouncesOnlyTheDifferenceAtAWalk) {
    // Twenty units take the viewer from x = 90 to 110, out of column 5 into 6, so one column joins
    // the block and one drops out.
    Travel({4, 0, 0}, 5);
    EXPECT_THAT(activated, UnorderedElementsAre(47, 57, 67));
    EXPECT_THAT(deactivated, UnorderedElementsAre(44, 54, 64));
    EXPECT_TRUE(grid.IsInActiveSector({250, 0, 50}));
    EXPECT_FALSE(grid.IsInActiveSector({-50, 0, 50}));
}

TEST_F(Grid, CountsTheSectorsAroundACarriedOffViewerActiveBeforeTheBlockFollows) {
    RunSteps();
    // This is sector 11, far from the old block. Column 2 is next to it, so x = -205 counts as
    // active, while x = -150 lies in column 3.
    viewer.SetPosition({-395, 0, -395});
    RunSteps();
    EXPECT_THAT(activated, IsEmpty());
    EXPECT_TRUE(grid.IsInActiveSector({-390, 0, -390}));
    EXPECT_TRUE(grid.IsInActiveSector({-205, 0, -205}));
    EXPECT_FALSE(grid.IsInActiveSector({-150, 0, -390}));
    // The old block stays active until it is told that it is not.
    EXPECT_TRUE(grid.IsInActiveSector({90, 0, 50}));
    RunSeconds(2.1f);
    EXPECT_FALSE(activated.empty());
    EXPECT_FALSE(grid.IsInActiveSector({90, 0, 50}));
}

TEST_F(Grid, LooksAheadAndLooksOftenAtSpeed) {
    // The viewer ends at z = -10 in sector 45, but rows 3 and 2 are announced together: the block
    // is laid around 35, one row ahead.
    Travel({0, 0, -20}, 3);
    EXPECT_THAT(activated, UnorderedElementsAre(34, 35, 36, 24, 25, 26));
    EXPECT_EQ(grid.DynamicSectorSize(), 200);
}

TEST_F(Grid, GoesQuietWhenTheViewerLeavesIt) {
    viewer.SetPosition({600, 0, 0});
    RunSteps();
    EXPECT_EQ(deactivated.size(), 9);
    EXPECT_THAT(grid.GetAllActiveSectors(), ElementsAre(-1));
    EXPECT_EQ(log.TakeErrors("Out of sector net"), 1);
}

TEST_F(Grid, SwitchesStashedObjectsWithTheirSectors) {
    Object& city = Object::Create("City");
    Object &near = city.AddChild("Near"), &far = city.AddChild("Far", {-400, 0, 0});
    Object& outside = city.AddChild("Outside", {500, 0, 0});
    near.Add<ObjectRespawner>();
    StashManager& stash = Spawn<StashManager>();
    stash.RootCity = city;
    stash.ObjectsToManage = {far, nullptr, outside};
    // Takes in "Near", which has a respawner but was not listed, and drops the empty entry.
    stash.UpdateObjects();
    EXPECT_THAT(stash.ObjectsToManage, ElementsAre(&far, &outside, &near));

    RunFrames();
    EXPECT_TRUE(near.IsActive() && !far.IsActive() && !outside.IsActive());
    JumpTo(far.Position());
    EXPECT_TRUE(!near.IsActive() && far.IsActive() && !outside.IsActive());
}

TEST_F(Grid, BringsAPropBackOnlyOnceNothingThatMovesStandsInItsPlace) {
    Object& city = Object::Create("City");
    Object& lamp = city.AddChild("Lamp", {-400, 0, 0}, Yaw(45));
    lamp.SetLayer(Layer::SmallDynamic);
    lamp.Add<BoxCollider>(Vec3{0.3f, 4, 0.3f}, kUp * 2.0f);
    lamp.Add<PseudoDynamicObject>();
    StashManager& stash = Spawn<StashManager>();
    stash.RootCity = city;
    stash.UpdateObjects();
    // A car carried off with the viewer, standing over the lamp's foot; a bench beside it stands for good.
    Object& car = Build(
        [](Object& root) {
            root.SetLayer(Layer::BigDynamic);
            // Kinematic, so the car stays where SetPosition puts it and is not pushed out by what
            // it overlaps.
            root.Add<Rigidbody>(1200.0f).SetKinematic(true);
            root.Add<BoxCollider>(Vec3{2, 1.5f, 4.5f}, kUp * 0.75f);
        },
        {-400.5f, 0, 0});
    // The bench overlaps the lamp's foot, as it spans z from 0 to 0.6 and the lamp from -0.15 to
    // 0.15. It is a resting prop without a Rigidbody and must not hold the lamp back.
    Object& bench = city.AddChild("Bench", {-400, 0, 0.3f});
    bench.SetLayer(Layer::SmallDynamic);
    bench.Add<BoxCollider>(Vec3{1.8f, 0.8f, 0.6f}, kUp * 0.4f);
    bench.Add<PseudoDynamicObject>();
    RunFrames();
    ASSERT_FALSE(lamp.IsActive());

    JumpTo({-395, 0, 5});
    EXPECT_FALSE(lamp.IsActive());
    EXPECT_TRUE(bench.IsActive());
    car.SetPosition({-410, 0, 0});
    RunSeconds(1.1f);
    EXPECT_TRUE(lamp.IsActive());

    // Switched off while it waits, it stays off.
    car.SetPosition({-400, 0, 0});
    JumpTo({90, 0, 50});
    JumpTo({-395, 0, 5});
    EXPECT_FALSE(lamp.IsActive());
    // Leaving must cancel the pending return; otherwise the lamp would appear once the car moves
    // off, although its sector is switched off.
    JumpTo({90, 0, 50});
    car.SetPosition({-410, 0, 0});
    RunSeconds(2.1f);
    EXPECT_FALSE(lamp.IsActive());
}

// Lets a test decide whether the object counts as used up, which is what makes the respawner wait.
struct Larder : ControlableObjectRespawner {
    bool WasUsedUp(Object&) const override { return IsEaten; }
    bool IsEaten = false;
};

class SpawnPoints : public SceneTest {
protected:
    /// Ends the standing object's use, lets time pass and comes back.
    bool IsBackAfter(float seconds) {
        // The pool refuses an empty reference by returning false, so this also works in a round
        // where nothing stands.
        pools.ReturnToPool(larder.GetControlledObject());
        larder.Host().SetActive(false);
        RunSeconds(seconds);
        larder.Host().SetActive(true);
        return static_cast<bool>(larder.GetControlledObject());
    }

    // Declared before the larder, which already lends its cake from the pool while it is being
    // spawned.
    PoolManager& pools = Spawn<PoolManager>();
    Larder& larder = Spawn<Larder>(
        [](Larder& made) {
            made.ObjectPrefab = Template::Define("Cake", [](Object&) {});
            made.ObjectType = RespawnedObjectType::Pickup;
            made.RespawnTime = 3;
            made.Host().AddChild("Placeholder");
        },
        kRight);
};

TEST_F(SpawnPoints, WaitOnlyForWhatWasUsedUp) {
    EXPECT_EQ(larder.GetControlledObject()->Position(), kRight);
    EXPECT_TRUE(IsBackAfter(0.1f));
    EXPECT_EQ(larder.Host().ChildCount(), 0);

    larder.IsEaten = true;
    // RespawnTime is 3 and runs on across both absences: 2 seconds are too few, 1.1 more make 3.1.
    EXPECT_FALSE(IsBackAfter(2));
    EXPECT_TRUE(IsBackAfter(1.1f));

    larder.SetCollectionRespawner();
    larder.SetIsTaken(true);
    EXPECT_FALSE(IsBackAfter(4));
}

TEST_F(SpawnPoints, SwapTheirObjectWithoutAWait) {
    const Template pie = Template::Define("Pie", [](Object&) {});
    larder.IsEaten = true;
    // The new object comes at once although the old one counts as used up. The cake goes back to
    // its pool, leaving one object in use, and None keeps the type as it was.
    larder.SetNewObject(pie, RespawnedObjectType::None, true);
    EXPECT_EQ(pools.PrefabOf(larder.GetControlledObject()), pie);
    EXPECT_EQ(pools.ItemInUseCount(), 1);
    EXPECT_EQ(larder.ObjectType, RespawnedObjectType::Pickup);
}

TEST_F(SpawnPoints, WaitTillNobodyStandsWhereTheirVehicleWouldAppear) {
    const Template van = Template::Define("Parked Van", [](Object& root) {
        root.SetLayer(Layer::BigDynamic);
        // Around the larder at x = 1 the van fills x from 0 to 2 and z from -2.5 to 2.5. The
        // walker is clear of it at x = 2.8 and in the way at z = 2.2.
        root.Add<BoxCollider>(Vec3{2, 2, 5}, kUp);
    });
    Object& walker = Build([](Object& root) {
        root.SetLayer(Layer::Character);
        root.Add<CapsuleCollider>();
    });
    // Beside the bay he leaves room for it; at its far end he does not.
    for (const auto& [at, spawns] : {std::pair{kRight * 2.8f + kUp, true}, {kRight + kForward * 2.2f + kUp, false}}) {
        walker.SetPosition(at);
        larder.SetNewObject(van, RespawnedObjectType::Entity, true);
        RunSeconds(2);
        EXPECT_EQ(static_cast<bool>(larder.GetControlledObject()), spawns) << at.x << ", " << at.z;
    }
    // SetNewObject() is not called again: the waiting respawner has to notice by itself that the
    // bay is clear.
    walker.SetPosition(kLeft + kUp);
    RunSeconds(1.1f);
    ASSERT_TRUE(larder.GetControlledObject());
    EXPECT_EQ(larder.GetControlledObject()->Position(), kRight);
    EXPECT_TRUE(larder.GetControlledObject()->IsActive());
}

}  // namespace
}  // namespace Testing
