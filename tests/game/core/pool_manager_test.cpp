/*
 * Checks how object pools lend, take back, refill and grow, and how clean-ups and delayed returns
 * end a use. A vacant crate sits under a "Crate_Pool" child of the manager, while a lent one has
 * no parent. The Diary component on the crate records the callbacks it gets, and tests compare
 * that record with the expected order.
 */
#include "game/core/pool/pool_manager.h"

#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

// An entry gets a suffix when the active state is wrong for its callback: Init and clean-ups are
// due while the object is on, DeInit once it is off. Comparing the entries thus checks order and
// state together.
struct Diary : Component, IInitable {
    void Init() override { Entries.push_back(Host().IsActive() ? "init" : "init while off"); }
    void DeInit() override { Entries.push_back(Host().IsActive() ? "deinit while on" : "deinit"); }
    void CleanUp(Object&) { Entries.push_back(Host().IsActive() ? "clean-up" : "clean-up while off"); }
    void ReturnAgain(Object& object) { PoolManager::Instance()->ReturnToPool(object); }

    std::vector<std::string> Entries;
};

class Pools : public SceneTest {
protected:
    int VacantCrates() { return pools.Host().Find("Crate_Pool")->ChildCount(); }

    PoolManager& pools = Spawn<PoolManager>();
    Template crate = Template::Define("Crate", [](Object& root) {
        root.Add<Diary>();
        root.AddChild("Lid").Add<Diary>();
    });
};

TEST_F(Pools, LendAnObjectPlacedAndInitialisedAndLendItAgain) {
    const Ref<Diary> diary = pools.GetFromPool<Diary>(crate, {1, 2, 3}, Yaw(90));
    EXPECT_FALSE(diary->Host().Parent());
    // Turned by 90 degrees, the crate faces along x, so (1, 2, 3) plus its forward gives (2, 2,
    // 3).
    EXPECT_THAT(diary->Position() + diary->Forward(), IsNear(Vec3(2, 2, 3), 1e-4f));
    EXPECT_EQ(pools.PrefabOf(diary), crate);
    EXPECT_EQ(VacantCrates(), 1);

    EXPECT_TRUE(pools.ReturnToPool(diary));
    EXPECT_FALSE(pools.PrefabOf(diary));
    EXPECT_EQ(diary->Position(), kZero);
    // Another crate is vacant, yet the one returned last goes out first; the test of delayed
    // returns relies on this too.
    EXPECT_EQ(pools.GetFromPool(crate.Get<Diary>()), diary);
    EXPECT_THAT(diary->Entries, ElementsAre("init", "deinit", "init"));
    EXPECT_THAT(diary->Host().Child(0).Get<Diary>()->Entries, ElementsAre());
}

TEST_F(Pools, RefillOneObjectPerPeriodAfterRunningDry) {
    RunSteps();
    pools.GetFromPool(crate);
    pools.GetFromPool(crate);
    // Thirty-one steps are time for one new crate, not two, and refilling stops at three.
    for (const int vacant : {1, 2, 3, 3}) {
        RunSteps(31);
        EXPECT_EQ(VacantCrates(), vacant);
    }
}

TEST_F(Pools, GrowOnDemandUpToTheirMaximumNotCountingDestroyedObjects) {
    pools.InitCustomConfig({.Prefab = crate, .InitialCount = 0, .MaximumCount = 2});
    pools.GetFromPool(crate);
    Object& last = pools.GetFromPool(crate);
    EXPECT_THAT([&] { pools.GetFromPool(crate); }, ThrowsMessage<std::exception>(StrEq("No such pool named Crate")));
    EXPECT_EQ(log.Count("pool, named Crate exceed maximum object count 2"), 1);

    last.Destroy();
    // The place of a destroyed object is freed while time runs, after which a third crate fits
    // under the maximum of two.
    RunSeconds(1);
    EXPECT_NO_THROW(pools.GetFromPool(crate));
}

TEST_F(Pools, RefuseWhatTheyDoNotOwn) {
    Object& stranger = crate.Instantiate();
    EXPECT_THAT([&] { pools.GetFromPool(stranger.Get<Diary>()); },
                ThrowsMessage<std::exception>(StrEq("Prefab based objects are only allowed")));
    EXPECT_FALSE(pools.ReturnToPool(stranger));
    EXPECT_FALSE(pools.ReturnToPool(Ref<Object>()));
    EXPECT_FALSE(pools.ReturnToPoolWithDelay(stranger, 1));
    EXPECT_FALSE(pools.AddBeforeReturnEvent(stranger, {nullptr, [](Object&) {}}));
}

TEST_F(Pools, RunEachCleanUpOnceNewestFirstPastFailuresAndDeadOwners) {
    Diary& diary = *pools.GetFromPool<Diary>(crate);
    Diary& doomed = Spawn<Diary>();
    pools.AddBeforeReturnEvent(diary, {&diary, &Diary::CleanUp});
    pools.AddBeforeReturnEvent(diary, {&diary, [](Object&) { throw std::runtime_error("jammed"); }});
    pools.AddBeforeReturnEvent(diary, {&diary, &Diary::ReturnAgain});
    pools.AddBeforeReturnEvent(diary, {&doomed, [](Object&) { FAIL(); }});
    pools.AddBeforeReturnEvent(diary, {nullptr, [&](Object&) { diary.Entries.push_back("newest"); }});
    pools.AddBeforeReturnEvent(diary, {&diary, &Diary::CleanUp});
    doomed.Host().Destroy();
    RunFrames();

    EXPECT_TRUE(pools.ReturnToPool(diary));
    EXPECT_TRUE(pools.ReturnToPool(diary));
    pools.ReturnToPool(pools.GetFromPool(crate));
    // Adding CleanUp again neither runs it twice nor moves it to the front, or "clean-up" would
    // come before "newest". ReturnAgain and the repeated return cause no further "deinit", and the
    // next use ends without clean-ups, as the first return spent them.
    EXPECT_THAT(diary.Entries, ElementsAre("init", "newest", "clean-up", "deinit", "init", "deinit"));
    EXPECT_EQ(log.TakeErrors("jammed"), 1);
    EXPECT_EQ(pools.ItemInUseCount(), 0);
}

TEST_F(Pools, EndOnlyTheUseThatADelayedReturnWasAskedFor) {
    Object& object = pools.GetFromPool(crate);
    pools.ReturnToPoolWithDelay(object, 1);
    pools.ReturnToPool(object);
    // The rest means something only if the same object is lent again: the first request, due at 1
    // second, must not end this use, whose own request is due at 2.
    ASSERT_EQ(&pools.GetFromPool(crate), &object);
    pools.ReturnToPoolWithDelay(object, 2);

    RunSeconds(1.5f);
    EXPECT_TRUE(object.IsActive());
    RunSeconds(1);
    EXPECT_FALSE(object.IsActive());
}

TEST_F(Pools, ListComponentsInUseOldestFirst) {
    pools.GetFromPool(Template::Define("Empty", [](Object&) {}));
    const Ref<Diary> first = pools.GetFromPool<Diary>(crate), second = pools.GetFromPool<Diary>(crate);
    pools.GetFromPool(crate);
    // Room for two of the three crates in use; the object without a Diary is passed over.
    std::array<Ref<Diary>, 2> found;
    EXPECT_EQ(pools.GetItemInUse<Diary>(found), 2);
    EXPECT_THAT(found, ElementsAre(first, second));
}

}  // namespace
}  // namespace Testing
