/*
 * Plays the storyline in legs, so that a failure in one leg does not keep the later ones from
 * being tried. The first test starts with nothing marked done; the later ones hand OpenWorld a
 * callback in which Done marks the earlier quests, so each list must name the whole chain up to
 * its leg. A leg passes when the quest after it is offered. The last quest is taken step by step
 * instead of through Play, to try a wrong car and an abandoned one, and the closing test starts
 * from the progress which that quest leaves.
 */
#include "content/tables/quests/storyline.h"
#include "game/core/profile/player_info_manager.h"
#include "game/economy/shop/shop_element.h"
#include "game/missions/qwest_profile.h"
#include "quest_play.h"

// Every quest of the storyline played to its end through its own points, cars and shop.

namespace Testing {
namespace {

// Sets the whole status map in one call, with true for each name given. Quests left out get no
// entry at all, rather than a false one, and a name given twice still makes one entry.
void Done(std::initializer_list<const char*> names) {
    OrderedMap<std::string, bool> status;
    for (const char* name : names) status[name] = true;
    QwestProfile::SetQwestStatus(status);
}

TEST(WholeStoryline, TheFirstThreeQuestsStayDoneAfterARestartAndTheRaceIsOffered) {
    GameDriver game = OpenWorld();
    for (const char* name : {"Tasko", "Buy item", "Transfer"}) Play(game, name);
    EXPECT_TRUE(IsAvailable("Street racing"));
    game.Relaunch();
    game.Wait(500ms);
    for (const char* name : {"Tasko", "Buy item", "Transfer"}) EXPECT_FALSE(IsAvailable(name)) << name;
    EXPECT_TRUE(IsAvailable("Street racing"));
    EXPECT_TRUE(StartOf("Street racing"));
}

TEST(WholeStoryline, TheFiveRacesCanAllBeWon) {
    GameDriver game = OpenWorld([] { Done({"Tasko", "Buy item", "Transfer"}); });
    for (const char* name : {"Street racing", "Race 2", "Race 3", "Race 4", "Race 5"}) Play(game, name);
    EXPECT_TRUE(IsAvailable("Jumping"));
}

TEST(WholeStoryline, TheFourJumpsCanAllBeLanded) {
    GameDriver game = OpenWorld([] {
        Done({"Tasko", "Buy item", "Transfer", "Street racing", "Race 2", "Race 3", "Race 4", "Race 5"});
    });
    for (const char* name : {"Jumping", "Jumping 2", "Jumping 3", "Jumping 4"}) Play(game, name);
    EXPECT_TRUE(IsAvailable("Car business"));
}

TEST(WholeStoryline, PedrosCarsEndTheRingWhichBeginsAgainWithTheFirstQuest) {
    GameDriver game = OpenWorld([] {
        Done({"Tasko", "Buy item", "Transfer", "Street racing", "Race 2", "Race 3", "Race 4", "Race 5", "Jumping",
              "Jumping 2", "Jumping 3", "Jumping 4"});
    });
    // Gives the level that must still be there once the progress has been wiped.
    PlayerInfoManager::SetLevel(5);
    Play(game, "Car business");
    Play(game, "Steal a car 1");
    // Taking the last one on wipes the progress, but not the level or the money.
    EXPECT_FALSE(QwestProfile::QwestStatus().contains("Car business"));
    EXPECT_GE(PlayerInfoManager::Level(), 5);
    EXPECT_GE(PlayerInfoManager::Money(), 12000);
    ASSERT_TRUE(IsAvailable("Steal a car 2"));

    StartQuest(game, "Steal a car 2");
    Settle(game);
    ReachTarget(game, "Steal a car 2");
    Settle(game);
    // Only a Jeep will do.
    game.Wait(1s);
    GetInto(game, CarBeside(game, Content::CarKind::Taxi));
    Settle(game);
    EXPECT_EQ(TaskOf("Steal a car 2")->TaskText, "Choose one Jeep");
    GetOut(game);
    const Ref<DrivableVehicle> jeep = ParkedCarNear(game.Hero().Position(), {VehicleList::Jeep, VehicleType::Car});
    // The jeep is dereferenced just below, so the test has to stop here if none was found.
    ASSERT_TRUE(jeep);
    GetInto(game, *jeep);
    Settle(game);
    EXPECT_EQ(TaskOf("Steal a car 2")->TaskText, "Drive to point");
    DriveToTarget(game, "Steal a car 2");
    Settle(game);
    // Left short of the point, it must be fetched again.
    const Vec3 point = TaskOf("Steal a car 2").As<LeaveACarAtPointTask>()->PointPosition;
    // HerosCar() is tested before its position is read, as it may be empty. Stopping within 3 of a
    // place 25 from the point leaves the jeep at least 22 short of it.
    DriveInto(game, point + Vec3{0, 0, 25}, [&] {
        return HerosCar() && Distance(HerosCar()->Host().Position(), point + Vec3{0, 0, 25}) < 3;
    });
    GetOut(game);
    Settle(game);
    EXPECT_EQ(TaskOf("Steal a car 2")->TaskText, "Choose one Jeep");
    GetInto(game, *Boarding().LastDrivableVehicle);
    Settle(game);
    DriveToTarget(game, "Steal a car 2");
    LeaveAt(game, "Steal a car 2", point);
    EXPECT_FALSE(IsActive("Steal a car 2"));
    EXPECT_TRUE(IsAvailable("Tasko"));
    // The one entry left is the last quest's own, the state that the next test starts from.
    EXPECT_EQ(QwestProfile::QwestStatus().size(), 1u);
}

TEST(WholeStoryline, AfterTheRingAStartedGameOffersTheFirstQuestAgain) {
    // What the end of the last quest leaves saved: itself done, and the rest wiped when it was placed.
    GameDriver game = OpenWorld([] { Done({"Steal a car 2"}); });
    game.Wait(500ms);
    EXPECT_TRUE(IsAvailable("Tasko"));
    EXPECT_TRUE(StartOf("Tasko"));
    EXPECT_EQ(Hub().availableQwests.size(), 1u);
}

}  // namespace
}  // namespace Testing
