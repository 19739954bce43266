/*
 * Runs quests through the city's own GameEventManager and checks how they start, advance, step
 * back, fail and pay. Add links the given tasks in order and places the quest on the map; a test
 * then starts it and moves it on, either by raising events directly or by moving the hero and
 * pressing keys. Listening tasks and Counting achievements record which events get through to
 * them. Much of what is checked happens inside StartQwest itself, since a task may finish or step
 * back the moment it begins.
 */
#include "content/city/layout/places.h"
#include "content/templates/vehicles/cars.h"
#include "engine/ui/text.h"
#include "game/character/entity_manager.h"
#include "game/character/player/player.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/combat/combos/combo_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/economy/items/game_item.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/pickups/pick_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/achievements/achievement.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_nodes.h"
#include "game/missions/quests/qwest_points.h"
#include "game/missions/quests/qwest_timer_manager.h"
#include "game/missions/quests/tasks.h"
#include "game/missions/qwest_profile.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// Counts what it hears, and is done on a point that names it.
class Listening : public BaseTask {
public:
    // Others gathers the four events that a plain quest's task is not expected to hear, so a
    // single zero covers them together.
    int Deaths = 0, Kills = 0, Purchases = 0, Others = 0;
    // Starts at a kind the test does not raise, so finding None afterwards shows that the event
    // arrived with its kind withheld.
    DethType LastDeath = DethType::Shooting;

    void PlayerDeadEvent(DethType kind) override { ++Deaths, LastDeath = kind; }
    void NpcKilledEvent(Vec3, Faction, Ref<HitEntity>, Ref<HitEntity>) override { ++Kills; }
    void BuyItemEvent(Ref<GameItem>) override { ++Purchases; }
    void GetShopEvent() override { ++Others; }
    void GetLevelEvent(int) override { ++Others; }
    void PickUpCollectionEvent(std::string) override { ++Others; }
    void VehicleDrawingEvent(Ref<DrivableVehicle>) override { ++Others; }
    // Tasks are compared by address, so a test can finish one of several Listening tasks while the
    // others ignore the event.
    void PointReachedEvent(Vec3, Ref<BaseTask> task) override {
        if (task.Get() == this) Done();
    }
};

/// Counts what the achievements hear.
class Counting : public Achievement {
public:
    // Purchases counts the shop event and the buy event alike. A total of 1 after both were raised
    // shows that one of them got through, not both.
    int Deaths = 0, Purchases = 0, Levels = 0;
    DethType LastDeath = DethType::None;

    void PlayerDeadEvent(DethType kind) override { ++Deaths, LastDeath = kind; }
    void GetShopEvent() override { ++Purchases; }
    void BuyItemEvent(Ref<GameItem>) override { ++Purchases; }
    void GetLevelEvent(int) override { ++Levels; }
};

class Quests : public ::testing::Test {
protected:
    /// A quest of those tasks, linked in order and waiting on the map.
    Qwest& Add(std::string name, std::vector<std::shared_ptr<BaseTask>> tasks, float seconds = 0) {
        // Written as i + 1 < size because size - 1 would wrap round for an empty list. Three tasks
        // give two rounds, 0 with 1 and 1 with 2, and the outer ends keep whatever links they had.
        for (std::size_t i = 0; i + 1 < tasks.size(); ++i) {
            tasks[i]->NextTask = *tasks[i + 1];
            tasks[i + 1]->PrevTask = *tasks[i];
        }
        // The list is moved away here, so the links above have to be made first. The tasks
        // themselves stay where they are, and a test can go on looking at them through its own
        // pointers.
        auto quest = std::make_shared<Qwest>(std::move(tasks));
        // Assignment runs from right to left: the title takes the moved text and the name copies
        // it from there, so both end up the same.
        quest->Name = quest->QwestTitle = std::move(name);
        quest->TimerValue = seconds;
        quest->StartPosition = {0, 0.14f, -150};
        // The hub's list shares ownership, which keeps the returned reference valid after the
        // local pointer is gone.
        hub.allQwests.push_back(quest);
        hub.PlaceQuestOnMap(*quest);
        return *quest;
    }

    template <class Task>
    std::shared_ptr<Task> Make() {
        return std::make_shared<Task>();
    }

    // Goes by the quest's address and not by its name, so another quest of the same name would not
    // count.
    bool IsActive(const Qwest& quest) const {
        return std::ranges::find(hub.ActiveQwests, &quest, &Ref<Qwest>::Get) != hub.ActiveQwests.end();
    }

    // The order of these members matters: the city has to be running before the hub can be
    // fetched, and the hub is needed for its events. Each test builds them anew.
    GameDriver game = GameDriver::InCity();
    GameEventManager& hub = *GameEventManager::Instance();
    IEvent& events = *hub.Event;
};

TEST_F(Quests, EachEventReachesTheGroupsThatHearItAndATimedQuestHearsAlone) {
    auto plain = Make<Listening>(), timed = Make<Listening>();
    Qwest& first = Add("Plain", {plain});
    Qwest& second = Add("Timed", {timed}, 60);
    Counting& achievement = hub.Host().AddChild("Counting").Add<Counting>();
    hub.activeAchievements.push_back(achievement);

    hub.StartQwest(first);
    events.PlayerDeadEvent(DethType::Drowing);
    EXPECT_EQ(plain->Deaths, 1);
    // The task learns that the player died but is given None as the kind, while the achievement
    // gets the real one.
    EXPECT_EQ(plain->LastDeath, DethType::None);
    EXPECT_EQ(achievement.LastDeath, DethType::Drowing);

    events.GetShopEvent();
    events.BuyItemEvent(nullptr);
    events.GetLevelEvent(3);
    events.PickUpCollectionEvent("Quorab");
    events.VehicleDrawingEvent(nullptr);
    EXPECT_EQ(plain->Purchases, 1);
    EXPECT_EQ(plain->Others, 0);
    EXPECT_EQ(achievement.Purchases, 1);
    EXPECT_EQ(achievement.Levels, 1);

    hub.StartQwest(second);
    EXPECT_EQ(hub.CurrentTimeQwest.Get(), &second);
    // With a timed quest current, the kill goes to its task and passes the plain quest by,
    // although that one was started earlier.
    events.NpcKilledEvent(kZero, Faction::Gang, nullptr, nullptr);
    EXPECT_EQ(plain->Kills, 0);
    EXPECT_EQ(timed->Kills, 1);
    // Nothing else starts meanwhile.
    Qwest& third = Add("Third", {Make<Listening>()});
    hub.StartQwest(third);
    EXPECT_FALSE(IsActive(third));
}

TEST_F(Quests, PausingTheGameSavesTheAchievements) {
    Counting& achievement = hub.Host().AddChild("Counting").Add<Counting>();
    // The name is also the profile key under which the state is saved, so it has to be set before
    // the game is minimised.
    achievement.achievementName = "Test Counting";
    achievement.achiveParams.achiveCounter = 3;
    hub.allAchievements.push_back(achievement);
    // Checked beforehand, so that the value found later can only have been written by the pause.
    EXPECT_FALSE(BaseProfile::HasKey("Test Counting"));
    game.Minimise(1s);
    EXPECT_EQ(BaseProfile::ResolveValue("Test Counting", SaveLoadAchievmentStruct{}).achiveCounter, 3);
}

TEST_F(Quests, TheQuestDataComesBackWholeAndOnlyDueQuestsArePlaced) {
    QwestList list;
    for (const char* name : {"Root", "Follow-up", "Later"}) {
        // Each quest holds a small circle of references: the first task leads on to the counter,
        // and the counter leads back to it both as previous and as return task.
        auto reach = std::make_shared<ReachPointTask>();
        auto counter = std::make_shared<CounterTask>();
        reach->NextTask = *counter;
        counter->PrevTask = *reach;
        counter->ReturnTask = *reach;
        counter->TaskChecksCount = 3;
        auto quest = std::make_shared<Qwest>(std::vector<std::shared_ptr<BaseTask>>{reach, counter});
        quest->Name = name;
        quest->Rewards = {.MoneyReward = 5, .RelationRewards = {{{Faction::Police, 2}}}};
        list.push_back(quest);
    }
    // Root, Follow-up and Later form a line linked in both directions, so the text has to carry
    // references to quests that come earlier and later in the list.
    list[1]->ParentQwest = *list[0];
    list[0]->QwestTree.push_back(*list[1]);
    list[2]->ParentQwest = *list[1];
    list[1]->QwestTree.push_back(*list[2]);
    const std::string text = VorlaSerializier::JSONSerialize(list);
    // TasksList holds base pointers, so the type name in the text is what tells the reader to
    // build a CounterTask.
    EXPECT_NE(text.find(R"("$type":"Game.GlobalComponent.Qwest.CounterTask")"), std::string::npos);

    const auto read = VorlaSerializier::JSONDeserialize<QwestList>(text);
    ASSERT_EQ(read.size(), 3u);
    // A cast to a reference throws if the task came back as another type, so the lines below can
    // rely on it.
    const auto& counter = dynamic_cast<const CounterTask&>(*read[2]->TasksList[1]);
    // Addresses are compared here and below: a reference has to lead to the very object in the
    // list that was read, and an equal copy would not do.
    EXPECT_EQ(counter.ReturnTask.Get(), read[2]->TasksList[0].get());
    EXPECT_EQ(read[0]->TasksList[0]->NextTask.Get(), read[0]->TasksList[1].get());
    EXPECT_EQ(read[2]->ParentQwest.Get(), read[1].get());
    EXPECT_EQ(read[1]->QwestTree.at(0).Get(), read[2].get());
    EXPECT_EQ(read[0]->Rewards.RelationRewards->at(0).Faction, Faction::Police);

    // A done root's follow-up is due, and the one after it is not yet.
    QwestProfile::SetQwestStatus({{"Root", true}, {"Gone", true}});
    int hubs = 0;
    // The counter is captured by reference, so the three loads in this test define Loading Hub 1,
    // 2 and 3.
    const auto loaded = [&hubs](std::string data) -> GameEventManager& {
        const Template hub = Template::Define(fmt::format("Loading Hub {}", ++hubs),
                                              [data](Object& root) { root.Add<GameEventManager>().QwestData = data; });
        return *hub.Instantiate().Get<GameEventManager>();
    };
    GameEventManager& second = loaded(text);
    ASSERT_EQ(second.availableQwests.size(), 1u);
    EXPECT_EQ(second.availableQwests[0]->Name, "Follow-up");

    // Broken data is reported and leaves the city without quests.
    for (const char* broken : {"{", R"({"$content":[7],"$type":"Nowhere"})"}) {
        // The first text breaks off after one character. The second is well-formed JSON, but it
        // names an unknown type.
        EXPECT_TRUE(loaded(broken).allQwests.empty()) << broken;
        EXPECT_EQ(game.Log().TakeErrors("the quest data cannot be read"), 1) << broken;
    }
}

TEST_F(Quests, TheMakerTurnsTheNodeTreeIntoQuestDataAndRefusesABrokenLink) {
    Object& root = Object::Create("Authoring");
    root.Add<GameEventManager>();
    QwestMaker& maker = root.Add<QwestMaker>();
    Object& container = root.AddChild("Quests");
    Object& first = container.AddChild("First");
    first.Add<QwestNode>().QwestTitle = "The first";
    first.AddChild("Go", {5, 0, 5}).Add<ReachPointTaskNode>().TaskText = "Go";
    // An inactive task node still becomes a task, whereas the inactive quest node further down is
    // left out. That is why two tasks and two quests are expected.
    Object& dormant = first.AddChild("Dormant");
    CounterTaskNode& counter = dormant.Add<CounterTaskNode>();
    counter.Counts = 2;
    // This link is between nodes. The maker has to turn it into a link between the tasks built
    // from them, which is checked through ReturnTask below.
    counter.ReturnTask = first.Find("Go")->Get<TaskNode>();
    dormant.SetActive(false);
    // A quest node under another quest's node becomes a quest of its own, with the outer one as
    // its parent.
    first.AddChild("Next").Add<QwestNode>();
    Object& skipped = container.AddChild("Skipped");
    skipped.Add<QwestNode>();
    skipped.SetActive(false);

    maker.Rebuild();
    const std::string data = root.Get<GameEventManager>()->QwestData;
    const auto quests = VorlaSerializier::JSONDeserialize<QwestList>(data);
    ASSERT_EQ(quests.size(), 2u);
    // The name comes from the object, "First", and not from the title "The first".
    EXPECT_EQ(quests[0]->Name, "First");
    EXPECT_EQ(quests[1]->ParentQwest.Get(), quests[0].get());
    ASSERT_EQ(quests[0]->TasksList.size(), 2u);
    // Standing one after the other in the tree does not link the tasks; here nothing follows the
    // first.
    EXPECT_EQ(quests[0]->TasksList[0]->NextTask.Get(), nullptr);
    const auto& read = dynamic_cast<const CounterTask&>(*quests[0]->TasksList[1]);
    EXPECT_EQ(read.ReturnTask.Get(), quests[0]->TasksList[0].get());
    EXPECT_EQ(dynamic_cast<const ReachPointTask&>(*quests[0]->TasksList[0]).PointPosition, (Vec3{5, 0, 5}));

    // The stray node lies outside the Quests container, so no task matches it and the link cannot
    // be carried over.
    counter.ReturnTask = root.AddChild("Stray").Add<ReachPointTaskNode>();
    EXPECT_THAT([&] { maker.Rebuild(); }, ::testing::ThrowsMessage<std::runtime_error>(
                                              ::testing::HasSubstr("TaskNode-Task corresponding failed")));
    // The failed run must not touch the stored data, so the result of the first Rebuild is still
    // there.
    EXPECT_EQ(root.Get<GameEventManager>()->QwestData, data);
}

TEST_F(Quests, ACounterSendsTheQuestBackUntilItsLastCheckAndExtraTimeAddsUp) {
    auto first = Make<Listening>(), second = Make<Listening>();
    auto counter = Make<CounterTask>();
    // The first two checks send the quest back to the first task and the third lets it pass, so
    // the quest ends with the third lap.
    counter->TaskChecksCount = 3;
    counter->ReturnTask = *first;
    second->AdditionalTimer = 45;
    counter->AdditionalTimer = 2.9f;
    Qwest& quest = Add("Laps", {first, second, counter}, 30);
    hub.StartQwest(quest);
    QwestTimerManager& timer = *QwestTimerManager::Instance();
    // Two events make a lap. The counter needs none of its own: it does its check as soon as the
    // second task is done.
    const auto lap = [&] {
        events.PointReachedEvent(kZero, *first);
        events.PointReachedEvent(kZero, *second);
    };
    lap();
    // 30 at the start, 45 for the second task and 2.9 for the counter make 77.9. The narrow
    // tolerance also shows that the fraction is kept, since adding 2 instead of 2.9 would miss it.
    EXPECT_NEAR(timer.RemainingTime(), 30 + 45 + 2.9f, 0.1f);
    EXPECT_EQ(quest.currentTask.Get(), first.get());
    lap();
    EXPECT_TRUE(IsActive(quest));
    lap();
    EXPECT_FALSE(IsActive(quest));
    EXPECT_FALSE(timer.IsCounting());
    EXPECT_TRUE(QwestProfile::QwestStatus().contains("Laps"));
}

TEST_F(Quests, AStepBackFromTheFirstTaskFailsTheQuestWithoutPayingIt) {
    auto drive = Make<DriveToPointTask>();
    // The only task has no previous one, so a step back has nowhere to go and the quest fails
    // before StartQwest returns.
    Qwest& quest = Add("On Foot", {drive}, 20);
    // A reward large enough to notice, so that a failure that paid out would show in the money
    // below.
    quest.Rewards.MoneyReward = 1000;
    const int money = PlayerInfoManager::Money();
    // He is not driving, so the task steps back at once.
    hub.StartQwest(quest);
    EXPECT_FALSE(IsActive(quest));
    EXPECT_FALSE(hub.TimeQwestActive());
    EXPECT_FALSE(QwestTimerManager::Instance()->IsCounting());
    EXPECT_EQ(PlayerInfoManager::Money(), money);
    EXPECT_FALSE(QwestProfile::QwestStatus().contains("On Foot"));
    // Exactly one entry: the failed quest is on offer again, and it is not listed twice.
    EXPECT_EQ(std::ranges::count(hub.availableQwests, &quest, &Ref<Qwest>::Get), 1);
}

TEST_F(Quests, TasksThatGoRoundWithoutWaitingGiveTheQuestUp) {
    auto counter = Make<CounterTask>();
    counter->TaskChecksCount = 1'000'000;
    // The counter returns to itself and does its checks without waiting for an event, so a million
    // rounds would run inside StartQwest. The hub has to notice this and stop the quest.
    counter->ReturnTask = *counter;
    Qwest& quest = Add("Spin", {counter}, 10);
    hub.StartQwest(quest);
    // One error for the whole affair, not one for each round.
    EXPECT_EQ(game.Log().TakeErrors("\"Spin\" goes round its tasks"), 1);
    EXPECT_FALSE(IsActive(quest));
    EXPECT_FALSE(hub.TimeQwestActive());
    EXPECT_EQ(std::ranges::count(hub.availableQwests, &quest, &Ref<Qwest>::Get), 1);
}

TEST_F(Quests, AQuestDoneAsItStartsLeavesNoMarkNoCountdownAndNoBlock) {
    auto teleport = Make<TeleportPlayerToPositionTask>();
    teleport->targetPosition = {0, 0.14f, -140};
    Qwest& quest = Add("Hop", {teleport}, 15);
    // The teleport is done as soon as it begins, so the quest is over before StartQwest returns.
    // Whatever the start sets up must not be left behind: no mark, no current timed quest and no
    // running countdown.
    hub.StartQwest(quest);
    EXPECT_FALSE(IsActive(quest));
    EXPECT_FALSE(hub.MarkedQwest);
    EXPECT_FALSE(hub.TimeQwestActive());
    EXPECT_FALSE(QwestTimerManager::Instance()->IsCounting());
    Qwest& next = Add("Next", {Make<Listening>()});
    // A timed quest still taken as current would keep this one from starting.
    hub.StartQwest(next);
    EXPECT_TRUE(IsActive(next));
}

TEST_F(Quests, AnotherQuestsPointWaitsWhileATimedQuestRuns) {
    auto reach = Make<ReachPointTask>();
    reach->PointPosition = {0, 0.14f, -120};
    Qwest& walk = Add("Walk", {reach});
    Qwest& race = Add("Race", {Make<Listening>()}, 60);
    // The walk has to start first, because no other quest starts while a timed one is running.
    hub.StartQwest(walk);
    hub.StartQwest(race);
    game.PlaceHero(reach->PointPosition);
    game.Wait(500ms);
    EXPECT_EQ(walk.currentTask.Get(), reach.get());
    ASSERT_TRUE(reach->point);
    // The hero stood on the point for half a second, yet it is still there and still belongs to
    // its task, so it can be reached later.
    EXPECT_EQ(reach->point->Task.Get(), reach.get());

    hub.QwestFailed(race);
    // With the race over, he steps away and back, so that he enters the point anew instead of
    // merely standing in it.
    game.PlaceHero(reach->PointPosition + Vec3{0, 0, 6});
    game.PlaceHero(reach->PointPosition);
    game.Wait(500ms);
    EXPECT_FALSE(IsActive(walk));
}

TEST_F(Quests, ACombatTaskCountsAnOvershootAndStartsAfreshButNotForAnotherTimedQuest) {
    auto combo = Make<ComboTask>();
    combo->WeaponDependent = false;
    combo->RequiredComboCount = 3;
    Qwest& quest = Add("Combo", {combo});
    // Lets the quest be started again below, after it has been completed once.
    quest.RepeatableQuest = true;
    ComboManager& combos = *ComboManager::Instance();
    hub.StartQwest(quest);
    // The multiplier jumps to 5 where 3 is required, so reaching the goal has to mean at least 3
    // and not exactly 3.
    combos.OverallComboEvent({.ComboMultiplier = 5});
    EXPECT_FALSE(IsActive(quest));

    hub.StartQwest(quest);
    combos.OverallComboEvent({.ComboMultiplier = 2});
    EXPECT_TRUE(IsActive(quest));
    // The 5 from the first run is gone. Had it been kept, the best would still read 5 and the goal
    // would already be met.
    EXPECT_EQ(combo->maxComboAchieved, 2);

    Qwest& race = Add("Race", {Make<Listening>()}, 60);
    hub.StartQwest(race);
    // 4 would be enough for the goal of 3, but while the race is running it is not credited to
    // this quest.
    combos.OverallComboEvent({.ComboMultiplier = 4});
    EXPECT_TRUE(IsActive(quest));
}

TEST_F(Quests, ACollectTaskDropsItsItemsFromTheRightVictimsAndCountsThoseTaken) {
    auto collect = Make<CollectItemsTask>();
    collect->PickupType = QwestPickupType::Case;
    collect->TargetFaction = Faction::Gang;
    collect->InitialCountToCollect = 2;
    Qwest& quest = Add("Couriers", {collect});
    hub.StartQwest(quest);
    // Searches again at each call, as pickups come and go during the test. They are expected among
    // the children of the hub's object.
    const auto dropped = [&] { return hub.Host().GetAllInChildren<QuestPickUp>(); };
    const Vec3 street{0, 0.14f, -150};
    // A victim of another faction leaves nothing behind.
    events.NpcKilledEvent(street + Vec3{0, 0, 12}, Faction::Civilian, nullptr, nullptr);
    EXPECT_TRUE(dropped().empty());
    for (int i = 1; i <= 2; ++i) {
        events.NpcKilledEvent(street + Vec3{0, 0, 12}, Faction::Gang, nullptr, nullptr);
        // One pickup in the second round too, which shows that the one taken in the first round is
        // gone.
        ASSERT_EQ(dropped().size(), 1u);
        EXPECT_EQ(dropped()[0]->RelatedTask.Get(), collect.get());
        // The item hangs QuestItemSpawnY above its spot, so that height is taken off to put the
        // hero on the ground beneath it.
        game.PlaceHero(dropped()[0]->Position() - kUp * QuestPickUp::QuestItemSpawnY);
        game.Wait(300ms);
        EXPECT_EQ(collect->itemsCollected, i);
    }
    EXPECT_FALSE(IsActive(quest));
}

TEST_F(Quests, AMassacreForbidsVehiclesUntilItsVictimsAreCounted) {
    auto massacre = Make<MassacreTask>();
    massacre->RequiredVictimsCount = 2;
    Qwest& quest = Add("Brawl", {massacre});
    hub.StartQwest(quest);
    EXPECT_TRUE(hub.MassacreTaskActive);
    // The hero himself serves as the victim: the task counts the reported kill, and nobody has to
    // die for it.
    HitEntity& victim = game.Hero();
    EntityManager::Instance()->PlayerKillEvent(victim);
    // The text is compared exactly, with its leading line break and double space.
    EXPECT_EQ(massacre->TaskStatus(), "\nKilled  1/2");
    EntityManager::Instance()->PlayerKillEvent(victim);
    EXPECT_FALSE(IsActive(quest));
    EXPECT_FALSE(hub.MassacreTaskActive);
    // The count goes back to zero at the end, so a later run would not begin with old victims.
    EXPECT_EQ(massacre->currVictimsCount, 0);
}

TEST_F(Quests, APurchaseInTheShopCompletesTheBuyTaskThatItsGiftPaysFor) {
    constexpr int kRifle = 112;
    GameItem& rifle = *ItemsManager::Instance()->GetItem(kRifle);
    auto buy = Make<BuyGameItemTask>();
    buy->ItemID = kRifle;
    // Handed over when the quest starts, before the purchase, so the balance is read ahead of
    // StartQwest and compared right after it.
    buy->AddMoneyBeforeStartTask = 50000;
    Qwest& quest = Add("Armoury", {buy});
    // Allows the second start below, which checks what happens when the item is already owned.
    quest.RepeatableQuest = true;
    const int money = PlayerInfoManager::Money();
    hub.StartQwest(quest);
    EXPECT_EQ(PlayerInfoManager::Money(), money + 50000);
    ShopManager::Instance()->Buy(rifle);
    EXPECT_FALSE(IsActive(quest));

    // Owned, it cannot be bought twice: the task is done as it starts.
    ASSERT_EQ(rifle.ShopVariables.MaxAmount, 1);
    hub.StartQwest(quest);
    EXPECT_FALSE(IsActive(quest));
}

TEST_F(Quests, ACarLeftAtItsPointIsTakenAwayAndOneLeftElsewhereSendsTheQuestBack) {
    // The point is 30 away from where the car first stands and its radius is 4, so getting out
    // there counts as leaving the car elsewhere.
    const Vec3 street{0, 0, -150}, point = street + Vec3{0, 0, 30};
    auto steal = Make<StealAVehicleTask>();
    auto leave = Make<LeaveACarAtPointTask>();
    leave->PointPosition = point;
    leave->PointRadius = 4;
    // Add makes the theft the step before the delivery, and that is where a car left in the wrong
    // place sends him.
    Qwest& quest = Add("Delivery", {steal, leave});
    hub.StartQwest(quest);

    game.PlaceHero(street);
    const Ref<DrivableVehicle> car = PoolManager::Instance()->GetFromPool<DrivableVehicle>(
        Content::CarTemplate(Content::CarKind::Taxi), street + Vec3{-3, 0.1f, 1});
    PlayerInteractionsManager& boarding = *PlayerInteractionsManager::Instance();
    // Waits for the button before pressing the key and for the new state afterwards, since
    // boarding takes time. The limits keep a failure from hanging the test.
    const auto drive = [&] {
        game.WaitUntil([&] { return game.Shows("GetInButton"); }, 6s);
        game.Press(Key::E);
        game.WaitUntil([&] { return boarding.IsDrivingAVehicle(); }, 8s);
    };
    const auto getOut = [&] {
        game.WaitUntil([&] { return game.Shows("Car/GetOutButton"); }, 6s);
        game.Press(Key::E);
        // The vehicle flag alone is not enough; the walking controls have to be back as well.
        game.WaitUntil([&] { return !boarding.inVehicle && game.Shows("Walking/Jump"); }, 10s);
    };
    drive();
    EXPECT_EQ(quest.currentTask.Get(), leave.get());
    // Left far from the point, it sends him back for a car.
    getOut();
    // The door shuts before he counts as out.
    game.WaitUntil([&] { return quest.currentTask.Get() == steal.get(); }, 3s);

    drive();
    // The car is moved with the hero in it, to a place 2 from the centre and so within the radius
    // of 4. This spares the test the drive.
    car->Host().SetPose(point + Vec3{0, 0.3f, -2}, kNoRotation);
    game.Wait(500ms);
    getOut();
    game.WaitUntil([&] { return !IsActive(quest); }, 3s);
    game.Wait(200ms);
    // Holds whether the car was destroyed or merely switched off, so the reference is tested
    // before it is used.
    EXPECT_FALSE(car && car->Host().IsActive());
}

TEST_F(Quests, TheCountdownNeverShowsLessThanNothing) {
    // A limit this short is over almost at once, so the time left is at or below zero when the
    // text is next written.
    Qwest& quest = Add("Blink", {Make<Listening>()}, 0.01f);
    hub.StartQwest(quest);
    QwestTimerManager& timer = *QwestTimerManager::Instance();
    game.RunFrames(1);
    // A negative remainder must read as zero for as long as the quest takes to end.
    EXPECT_EQ(timer.TimerText->Value, "00:00");
    game.Wait(200ms);
    EXPECT_FALSE(IsActive(quest));
}

TEST_F(Quests, RewardsPayWhatTheyNameAndAMissingMarkIsReported) {
    // VIP level 1 adds a tenth to money but nothing to gems: below, 1000 pays 1100 while 100 gems
    // pay 100.
    PlayerInfoManager::SetVipLevel(1);
    const int gems = PlayerInfoManager::Gems(), money = PlayerInfoManager::Money();
    UniversalReward{.MoneyReward = 100, .RewardInGems = true}.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Gems(), gems + 100);
    UniversalReward{.MoneyReward = 1000}.GiveReward();
    EXPECT_EQ(PlayerInfoManager::Money(), money + 1100);
    EXPECT_EQ(UniversalReward::AmountWithVipShare(1000, false), "1000 + 100");
    // An item ID of -5 and relation rewards with nothing filled in do not amount to a reward. A
    // relation change of -1 does, even though it is a loss.
    EXPECT_FALSE((UniversalReward{.ItemRewardID = -5, .RelationRewards = {{}}}).IsHaveReward());
    EXPECT_TRUE((UniversalReward{.RelationRewards = {{{Faction::Gang, -1}}}}).IsHaveReward());

    Qwest& quest = Add("Unmarked", {Make<Listening>()});
    // No start mark has this number, so the quest goes without one and a single error says so.
    quest.MMMarkId = 99;
    hub.ToggleQwestMark(quest, true);
    EXPECT_FALSE(quest.MarkForMiniMap);
    EXPECT_EQ(game.Log().TakeErrors("start mark 99"), 1);
}

}  // namespace
}  // namespace Testing
