/*
 * Checks that a running search puts its marks on the pickups nearest the hero that pass its
 * filter, and clears them when those pickups are gone. Drop takes pickups from the pool, Start
 * ties the search to a host object, and Targets reads what each mark follows. The search catches
 * up as the game runs, so some game time has to pass between a change and its check.
 */
#include "game/character/player/player.h"
#include "game/core/pool/pool_manager.h"
#include "game/economy/pickups/pick_up.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/search/search_processing.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

class Search : public ::testing::Test {
protected:
    /// A pooled quest pickup of that type, `metres` ahead of the hero.
    Ref<QuestPickUp> Drop(QwestPickupType type, float metres) {
        const Template prefab = GameEventManager::Instance()->questPickUps.front();
        const Ref<QuestPickUp> pickup =
            PoolManager::Instance()->GetFromPool<QuestPickUp>(prefab, hero + kForward * metres);
        // The same prefab serves for each type, so the type has to be set after the pickup leaves
        // the pool.
        pickup->type = type;
        return pickup;
    }

    // Keeps the order of the search's marks and gives null for a mark without a target, so both
    // ranking and spare marks can be checked.
    std::vector<Ref<Object>> Targets(const SearchProcess<QuestPickUp>& search) const {
        std::vector<Ref<Object>> targets;
        for (const MarkContainer& mark : search.Marks())
            targets.push_back(UIMarkManager::Instance()->DinamicMarkTarget(mark));
        return targets;
    }

    GameDriver game = GameDriver::InCity();
    // Read once, so the distances in a test are measured from the same spot.
    Vec3 hero = game.Hero().Position();
};

TEST_F(Search, MarksGoToTheNearestFittingCandidatesAndComeOffWhenTheyAreGone) {
    // Dropped at 30, 5, 10 and 20, so marks handed out in order of creation would not pass for
    // marks sorted by distance.
    const Ref<QuestPickUp> far = Drop(QwestPickupType::Case, 30);
    const Ref<QuestPickUp> nearest = Drop(QwestPickupType::Phone, 5);
    const Ref<QuestPickUp> near = Drop(QwestPickupType::Case, 10);
    const Ref<QuestPickUp> middle = Drop(QwestPickupType::Case, 20);
    Object& host = Scenes::Current().Add("Search");
    const int marksBefore = UIMarkManager::Instance()->DinamicMarkCount();
    SearchProcess<QuestPickUp>& search = SearchProcessing::Start<QuestPickUp>(
        host, [](QuestPickUp& pickup) { return pickup.type == QwestPickupType::Case; }, 5, "Pickup");
    game.Wait(400ms);
    // The nearest one is of the wrong type; two marks are left over.
    EXPECT_THAT(Targets(search), testing::ElementsAre(Ref<Object>(near->Host()), Ref<Object>(middle->Host()),
                                                      Ref<Object>(far->Host()), nullptr, nullptr));

    for (const Ref<QuestPickUp>& pickup : {far, nearest, near, middle}) PoolManager::Instance()->ReturnToPool(pickup);
    game.Wait(400ms);
    // The marks themselves remain while the search runs; they merely have no target.
    EXPECT_THAT(Targets(search), testing::Each(testing::Eq(nullptr)));

    // The search ends with its host and must take its marks along. Two frames give the destruction
    // time to take effect.
    host.Destroy();
    game.RunFrames(2);
    EXPECT_EQ(UIMarkManager::Instance()->DinamicMarkCount(), marksBefore);
}

}  // namespace
}  // namespace Testing
