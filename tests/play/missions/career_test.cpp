/*
 * Plays the career levels from their start to the win screen, and one of them to its loss. Each
 * level is a city with a single quest; small helpers walk, drive or fight the hero through
 * whichever task is current, and Finish checks the win and the opening of the next level. Several
 * helpers act through NextTask, which waits for the current task to change or the quest to end.
 * Start has to come first, because without an active quest that wait is over at once.
 */
#include "content/tables/quests/career_levels.h"
#include "content/templates/people/npcs.h"
#include "content/templates/vehicles/cars.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scenes.h"
#include "engine/serial/enum_names.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/character/vehicles/player_interactions_manager.h"
#include "game/core/pool/pool_manager.h"
#include "game/core/profile/levels_profile.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/core/session/global_contants.h"
#include "game/core/session/m_application.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/pickups/pick_up.h"
#include "game/economy/shop/shop_manager.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/qwest_points.h"
#include "game/missions/quests/tasks.h"
#include "game/missions/qwest_profile.h"
#include "game/population/npc/base_status_npc.h"
#include "game/ui/screen/ui_game.h"
#include "game/vehicles/drivable_vehicle.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Mode and level are set in the step before the city loads, since they decide which quest the
// level starts with.
GameDriver CareerLevel(int level) {
    return GameDriver::InCity({}, [level] {
        GlobalContants->loadCareerMode = true;
        MApplication->CurrentLevel = level;
    });
}

GameEventManager& Hub() { return *GameEventManager::Instance(); }
// Taking the front relies on a level having exactly one quest, which the first career test checks
// in the data of each level.
Qwest& LevelQuest() { return *Hub().allQwests.front(); }
bool Active() { return !Hub().ActiveQwests.empty(); }
Ref<BaseTask> Task() { return LevelQuest().currentTask; }

/// Waits for the quest to leave the task it is at.
void NextTask(GameDriver& game, const std::function<void()>& act) {
    // The old task is noted before acting, because the act may already complete it. An ended quest
    // counts as well, since the last task need not be followed by another.
    const Ref<BaseTask> before = Task();
    act();
    game.WaitUntil([&] { return Task() != before || !Active(); }, 12s);
    game.RunFrames(2);
}

void Start(GameDriver& game) {
    const Ref<QwestStart> start = Hub().QwestStartPointObjectsParent->GetInChildren<QwestStart>();
    ASSERT_TRUE(start);
    const Vec3 at = start->Position();
    // He is put five units short of the start point and walks into it, since entering it is what
    // begins the quest.
    game.PlaceHero(at - kForward * 5.0f, 0);
    game.KeyDown(Key::W);
    game.WaitUntil(Active, 5s);
    game.KeyUp(Key::W);
    game.RunFrames(2);
}

void Reach(GameDriver& game) {
    NextTask(game, [&] {
        // The target is read before he moves, while its task is still current. W stays down until
        // NextTask has seen the change, and is released after it.
        const Vec3 point = Task()->TaskTarget()->Position();
        game.PlaceHero(point - kForward * 5.0f, 0);
        game.KeyDown(Key::W);
    });
    game.KeyUp(Key::W);
}

/// The nearest vehicle of that kind, out of the pools in use.
Ref<DrivableVehicle> Nearest(GameDriver& game, VehicleType kind) {
    Ref<DrivableVehicle> best;
    for (const Ref<DrivableVehicle>& vehicle : Scenes::FindAll<DrivableVehicle>()) {
        // A vehicle that already has a controller is passed over, so that he is not sent to one in
        // use. If none fits, the result is null.
        if (vehicle->GetVehicleType() != kind || vehicle->controller) continue;
        if (!best ||
            Distance(vehicle->Position(), game.Hero().Position()) < Distance(best->Position(), game.Hero().Position()))
            best = vehicle;
    }
    return best;
}

bool Driving() {
    const Ref<PlayerInteractionsManager> boarding = PlayerInteractionsManager::Instance();
    return boarding->IsDrivingAVehicle();
}

void GetInto(GameDriver& game, VehicleType kind) {
    // The quarter around him wakes its parked vehicles a moment after he arrives.
    game.Eventually([&] { return static_cast<bool>(Nearest(game, kind)); }, 6s);
    // Searched again because the wait above only reports whether one was found, and its running
    // out is allowed: a car is then fetched from the pool.
    Ref<DrivableVehicle> vehicle = Nearest(game, kind);
    // None parked nearby: one is brought to him.
    if (!vehicle && kind == VehicleType::Car) {
        vehicle = PoolManager::Instance()->GetFromPool<DrivableVehicle>(Content::CarTemplate(Content::CarKind::Saloon),
                                                                        game.Hero().Position() + Vec3{0, 0.3f, 8});
        game.Wait(1s);
    }
    // Only a car has such a substitute. For any other kind the helper stops here and names what
    // was lacking.
    ASSERT_TRUE(vehicle) << Engine::EnumName(kind);
    NextTask(game, [&] {
        const float side = kind == VehicleType::Mech ? 4 : 2.5f;
        // He stands on the vehicle's own left side, 4 units from a mech and 2.5 from the rest.
        // Adding 90 degrees to its heading turns him towards it, whichever way it is parked.
        game.PlaceHero(vehicle->Position() + vehicle->Rotation() * Vec3{-side, 0, 0},
                       vehicle->Host().EulerAngles().y + 90);
        game.Wait(1s);
        game.Press(Key::E);
    });
    // The task can change before he has taken the controls, so driving is waited for separately.
    game.WaitUntil(Driving, 8s);
}

/// Brings his vehicle to the task's point.
void Deliver(GameDriver& game, float above = 0.3f) {
    DrivableVehicle& vehicle = *PlayerInteractionsManager::Instance()->LastDrivableVehicle;
    // The cast is dereferenced at once, so the current task must be one of driving to a point.
    const DriveToPointTask& task = *Task().As<DriveToPointTask>();
    // The vehicle is moved there directly, so no route matters. It is set a little above the point
    // to keep it out of the ground, and its velocity is cleared so that it does not carry on past.
    vehicle.Host().SetPosition(task.PointPosition + Vec3{0, above, 0});
    vehicle.MainRigidbody()->SetVelocity(kZero);
}

void DriveTo(GameDriver& game, float above = 0.3f) {
    NextTask(game, [&] { Deliver(game, above); });
}

void LeaveAt(GameDriver& game) {
    // Deliver is called without NextTask, because arriving does not finish this task: it ends when
    // he gets out.
    Deliver(game);
    // A walking machine lets him out once it has stood up.
    game.Wait(2500ms);
    NextTask(game, [&] { game.Press(Key::E); });
}

/// People of that kind beside him, whom he then takes down.
void TakeDown(GameDriver& game, Content::NpcKind kind, int count) {
    for (int i = 0; i < count; ++i) {
        // Each person appears one unit further along x than the one before: for three of them the
        // offsets are 2, 3 and 4, with z staying at 3.
        const Vec3 at = game.Hero().Position() + Vec3{2.0f + i, 0, 3};
        Object& person = PoolManager::Instance()->GetFromPool(Content::NpcTemplate(kind), at);
        game.RunFrames(3);
        const Ref<HitEntity> victim = person.GetInChildren<HitEntity>();
        ASSERT_TRUE(victim);
        // The player is passed along with the death, so that it can count towards his task.
        victim->Die(PlayerManager::Instance()->Player.As<HitEntity>());
        game.RunFrames(3);
    }
}

void Collect(GameDriver& game) {
    // Runs until the current task no longer collects items. If nothing belonging to it lies about,
    // one more person is taken down and the scene is searched again.
    while (Task() && Task().As<CollectItemsTask>()) {
        Ref<QuestPickUp> dropped;
        for (const Ref<QuestPickUp>& pickup : Scenes::FindAll<QuestPickUp>()) {
            // Pickups of other tasks are ignored. When several match, the last one found is
            // fetched and the next pass takes another.
            if (pickup->RelatedTask == Task()) dropped = pickup;
        }
        if (!dropped) {
            TakeDown(game, Content::NpcKind::BrickyardsTough, 1);
            continue;
        }
        const Vec3 at = dropped->Position();
        game.PlaceHero(at - kForward * 6.0f, 0);
        game.KeyDown(Key::W);
        game.WaitUntil([&] { return !dropped->Host().IsActive(); }, 5s);
        game.KeyUp(Key::W);
    }
}

/// Closes the completion panel and waits for the level's result.
void Finish(GameDriver& game, std::string_view shot) {
    game.WaitUntil([&] { return !Active(); }, 10s);
    game.WaitUntil([&] { return game.Shows("MissionComplete"); }, 3s);
    // The win screen must wait until the completion card is closed, so it is expected to be absent
    // here.
    EXPECT_FALSE(game.Shows("Canvas/Win"));
    game.Screenshot(fmt::format("{}-complete", shot));
    game.Touch("MissionComplete/Card/Close");
    game.WaitUntil([&] { return game.Shows("Canvas/Win"); }, 5s);
    // Once it has faded in.
    game.Wait(1s);
    game.Screenshot(fmt::format("{}-won", shot));
    // Winning a level opens the one after it: level 3 opens 4, and for level 10 this asks about
    // 11.
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(MApplication->CurrentLevel + 1).IsAvailable);
    // Played again next time: a level is never marked done.
    EXPECT_TRUE(QwestProfile::QwestStatus().empty());
}

TEST(Career, EachLevelIsOneQuestOfItsOwnNameAndTheyAskForEveryTaskAndVehicle) {
    std::set<std::string> names, kinds;
    // Reads the quest data alone, without starting a game.
    for (int level = 1; level <= Content::kCareerLevelCount; ++level) {
        const QwestList quests = VorlaSerializier::JSONDeserialize<QwestList>(Content::CareerQwestData(level));
        ASSERT_EQ(quests.size(), 1u);
        EXPECT_TRUE(quests[0]->RepeatableQuest);
        names.insert(quests[0]->Name);
        // typeid on the dereferenced task gives its actual class, so the set counts the different
        // kinds used over all levels.
        for (const auto& task : quests[0]->TasksList) kinds.insert(typeid(*task).name());
    }
    EXPECT_EQ(names.size(), 10u);
    EXPECT_EQ(kinds.size(), 10u);
    EXPECT_TRUE(Content::CareerQwestData(11).empty());
}

TEST(Career, TheFirstLevelsAreWalkedRiddenAndFought) {
    {
        // Each level has a block of its own, so that its driver is destroyed before the next one
        // is created.
        GameDriver game = CareerLevel(1);
        EXPECT_EQ(Hub().allQwests.size(), 1u);
        Start(game);
        Reach(game);
        Reach(game);
        ASSERT_TRUE(Task().As<BuyGameItemTask>());
        NextTask(game, [] { ShopManager::Instance()->Buy(*ItemsManager::Instance()->GetItem(200)); });
        Finish(game, "career-1");
    }
    {
        GameDriver game = CareerLevel(2);
        Start(game);
        GetInto(game, VehicleType::Bicycle);
        DriveTo(game);
        Finish(game, "career-2");
    }
    {
        GameDriver game = CareerLevel(3);
        Start(game);
        // All three are taken down inside one act, because the task changes only when its count is
        // full.
        NextTask(game, [&] { TakeDown(game, Content::NpcKind::Tourist, 3); });
        Finish(game, "career-3");
    }
    {
        GameDriver game = CareerLevel(4);
        Start(game);
        GetInto(game, VehicleType::Motorbike);
        LeaveAt(game);
        Finish(game, "career-4");
    }
    {
        GameDriver game = CareerLevel(5);
        Start(game);
        Reach(game);
        Collect(game);
        Finish(game, "career-5");
    }
}

TEST(Career, TheLaterLevelsAskForComboCarTankCopterAndMech) {
    {
        GameDriver game = CareerLevel(6);
        Start(game);
        Reach(game);
        NextTask(game, [&] { TakeDown(game, Content::NpcKind::RustsideTough, 3); });
        Finish(game, "career-6");
    }
    {
        GameDriver game = CareerLevel(7);
        Start(game);
        GetInto(game, VehicleType::Car);
        // Each round has two legs. Deliver reads its point from the task that is current, so the
        // same call serves both.
        for (int round = 0; round < 2; ++round) {
            DriveTo(game);
            DriveTo(game);
            // The round's counter sends him back to the hospital, the last one lets him through.
            game.RunFrames(2);
        }
        Finish(game, "career-7");
    }
    for (const auto& [level, kind] : {std::pair{8, VehicleType::Tank}, {9, VehicleType::Copter}}) {
        GameDriver game = CareerLevel(level);
        Start(game);
        // The stealing task may come a moment after the start. GetInto has to begin from it, or
        // NextTask could take the end of an earlier task for the boarding.
        game.WaitUntil([] { return Task() && Task().As<StealAVehicleTask>(); }, 3s);
        GetInto(game, kind);
        // The copter is set down from 2 units above the point, the tank from 0.5.
        DriveTo(game, kind == VehicleType::Copter ? 2.0f : 0.5f);
        Finish(game, fmt::format("career-{}", level));
    }
    {
        GameDriver game = CareerLevel(10);
        Start(game);
        game.WaitUntil([] { return Task() && Task().As<StealAVehicleTask>(); }, 3s);
        GetInto(game, VehicleType::Mech);
        // This level, like the motorbike's, is finished by getting out at the point, hence LeaveAt
        // and not DriveTo.
        LeaveAt(game);
        Finish(game, "career-10");
    }
}

TEST(Career, GivingUpTheLevelInTheQuestListLosesIt) {
    GameDriver game = CareerLevel(7);
    Start(game);
    game.Wait(1s);
    game.Press(Key::J);
    game.WaitUntil([&] { return game.Shows("QuestList"); }, 3s);
    game.Touch("Record1/Cancel");
    game.WaitUntil([&] { return game.Shows("Canvas/Lose"); }, 5s);
    game.Wait(1s);
    game.Screenshot("career-lost");
    EXPECT_FALSE(game.Shows("Canvas/Win"));
    // Level 7 was given up, so level 8 must stay closed, the opposite of what Finish expects after
    // a win.
    EXPECT_FALSE(LevelsProfile::GetLevelInfo(8).IsAvailable);
}

}  // namespace
}  // namespace Testing
