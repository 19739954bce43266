/*
 * Checks the storyline and caller quests as data: their values, the links between quests and
 * tasks, the time that tasks add and the dialogs they carry. The lists come straight from the
 * content functions, so no city is started. kChain is matched with the storyline by position,
 * which means that a quest added, removed or moved there needs the same change in the table.
 */
#include "content/tables/quests/callers.h"
#include "content/tables/quests/storyline.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/missions/dialogs/dialog.h"
#include "game/missions/quests/tasks.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

// Money is an amount of gems where Gems is true, as with the 100 of "Street racing". Tasks is the
// number of tasks and not a list of them.
struct Expected {
    const char* Name;
    const char* Title;
    int Experience, Money;
    bool Gems;
    int Item;
    float Seconds;
    int Mark;
    std::size_t Tasks;
};

// The order is part of the check, since the quest of one row has to be the parent of the next.
// Titles must match to the letter, including the space that ends "Rush Man ".
constexpr Expected kChain[] = {
    {"Tasko", "Get to Work", 1100, 0, false, -192958, 0, 2, 2},
    {"Buy item", "Buy ammo", 1210, 4000, false, 0, 0, 2, 1},
    {"Transfer", "Transfer", 1331, 0, false, -899488, 0, 2, 11},
    {"Street racing", "Ilicit Trial", 1645, 100, true, 0, 30, 4, 11},
    {"Race 2", "Super race", 2377, 0, false, -967628, 20, 4, 5},
    {"Race 3", "Drifting Mania", 3637, 0, false, -192768, 30, 4, 22},
    {"Race 4", "Racing Mania Season 2", 5601, 0, false, -521134, 0, 4, 14},
    {"Race 5", "Rush Man ", 4748, 100, true, 0, 30, 4, 22},
    {"Jumping", "Hop up", 9496, 0, false, 0, 20, 4, 6},
    {"Jumping 2", "Hop up Season 2", 15177, 0, false, 0, 20, 4, 5},
    {"Jumping 3", "Hop up Season 3", 11690, 10000, false, 0, 20, 4, 5},
    {"Jumping 4", "Hop up Season 4", 11690, 125, true, 0, 20, 4, 5},
    {"Car business", "Moto business", 2377, 0, false, -496484, 0, 6, 4},
    {"Steal a car 1", "Loot the Moto 2", 3637, 12000, false, 0, 0, 6, 4},
    {"Steal a car 2", "Loot Prado", 5601, 0, false, -31098, 0, 6, 4},
};

/// Every dialog of the quest and of its tasks, as the quest data holds them.
std::vector<std::string> DialogsOf(const Qwest& quest) {
    std::vector<std::string> dialogs{quest.StartDialog, quest.EndDialog};
    for (const auto& task : quest.TasksList) {
        dialogs.push_back(task->DialogData);
        dialogs.push_back(task->EndDialogData);
        // This kind of task carries a third dialog that the base type does not have. The cast
        // gives null for the other kinds, which are then skipped.
        if (const auto* leave = dynamic_cast<const LeaveACarAtPointTask*>(task.get()))
            dialogs.push_back(leave->AtPointDialog);
    }
    // A missing dialog is held as empty text. It has to go, because the callers read each entry as
    // a dialog.
    std::erase(dialogs, std::string());
    return dialogs;
}

TEST(StorylineContent, FifteenQuestsInARingWithTheirRewardsTimersAndTasks) {
    // Goes through JSON and back first, so the values and links checked below are those that
    // survive being saved as quest data.
    const QwestList chain = VorlaSerializier::JSONDeserialize<QwestList>(
        VorlaSerializier::JSONSerialize(Content::NewLevel::GetNewLevels()));
    // Stops the test when the lengths differ, since a longer chain would read past the end of the
    // table.
    ASSERT_EQ(chain.size(), std::size(kChain));
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const Qwest& quest = *chain[i];
        const Expected& expected = kChain[i];
        SCOPED_TRACE(expected.Name);
        EXPECT_EQ(quest.Name, expected.Name);
        EXPECT_EQ(quest.QwestTitle, expected.Title);
        EXPECT_EQ(quest.Rewards.ExperienceReward, expected.Experience);
        EXPECT_EQ(quest.Rewards.MoneyReward, expected.Money);
        EXPECT_EQ(quest.Rewards.RewardInGems, expected.Gems);
        EXPECT_EQ(quest.Rewards.ItemRewardID, expected.Item);
        EXPECT_FLOAT_EQ(quest.TimerValue, expected.Seconds);
        EXPECT_EQ(quest.MMMarkId, expected.Mark);
        EXPECT_EQ(quest.TasksList.size(), expected.Tasks);
        EXPECT_TRUE(quest.ShowQwestCompletePanel);
        EXPECT_FALSE(quest.RepeatableQuest);
        EXPECT_EQ(quest.ParentQwest.Get(), i == 0 ? nullptr : chain[i - 1].get());
        ASSERT_EQ(quest.QwestTree.size(), 1u);
        // The remainder closes the ring: the quest at 14 is followed by 15 % 15 = 0. The ring runs
        // forwards only, as the first quest still has no parent.
        EXPECT_EQ(quest.QwestTree[0].Get(), chain[(i + 1) % chain.size()].get());
        // No quest can step back from its first task, and each later one steps back within the quest.
        EXPECT_FALSE(quest.TasksList.front()->PrevTask);
        // Starts at 1 so that each round checks one neighbouring pair in both directions; eleven
        // tasks give ten pairs.
        for (std::size_t t = 1; t < quest.TasksList.size(); ++t) {
            EXPECT_EQ(quest.TasksList[t]->PrevTask.Get(), quest.TasksList[t - 1].get());
            EXPECT_EQ(quest.TasksList[t - 1]->NextTask.Get(), quest.TasksList[t].get());
        }
        EXPECT_FALSE(quest.TasksList.back()->NextTask);
    }
}

TEST(StorylineContent, TheIllicitTrialGainsNinetyNinetyAndThirtyAsItGoes) {
    const QwestList chain = Content::NewLevel::GetNewLevels();
    // Positions count from 0, so 3 is the "Street racing" row of the table and 5, further down, is
    // "Race 3".
    const Qwest& trial = *chain[3];
    // What each task adds, in order: 90 + 90 + 8 * 30 makes 420 seconds on top of the 30 that the
    // quest starts with.
    const std::vector<float> expected{0, 90, 90, 30, 30, 30, 30, 30, 30, 30, 30};
    for (std::size_t t = 0; t < expected.size(); ++t) EXPECT_FLOAT_EQ(trial.TasksList[t]->AdditionalTimer, expected[t]);
    // The drifting race's many points add time by the pattern of its table.
    const Qwest& drift = *chain[5];
    float added = 0;
    for (const auto& task : drift.TasksList) added += task->AdditionalTimer;
    // Only the total is compared, 630 + 180 = 810, so two tasks could trade their times without
    // failing here.
    EXPECT_FLOAT_EQ(added, 120 + 120 + 120 + 30 + 120 + 120 + 6 * 30);
}

TEST(StorylineContent, EveryDialogReadsWithOneToSixLinesAndItsOwnName) {
    QwestList quests = Content::NewLevel::GetNewLevels();
    // The callers' quests join the same list, so dialog names have to be unique across both
    // groups. Copying the pointers keeps the quests alive after the returned list is gone.
    for (std::shared_ptr<Qwest>& caller : Content::CallerQwests()) quests.push_back(caller);
    std::set<std::string> names;
    // A line spoken by a name that is not listed here fails the test, so a new speaker has to be
    // added.
    const std::set<std::string> actors{"Winslow", "You", "James", "Vella", "Pedro", "Carlos", "Trisha", "Jakson", "--"};
    for (const auto& quest : quests) {
        for (const std::string& text : DialogsOf(*quest)) {
            const auto dialog = VorlaSerializier::JSONDeserialize<DialogSystem::Dialog>(text);
            SCOPED_TRACE(dialog.DialogName);
            // insert reports false for a name that is already in the set, which is how a repeated
            // dialog name is caught.
            EXPECT_TRUE(names.insert(dialog.DialogName).second);
            EXPECT_GE(dialog.Replics.size(), 1u);
            EXPECT_LE(dialog.Replics.size(), 6u);
            for (const auto& line : dialog.Replics) {
                EXPECT_TRUE(actors.contains(line.Actor)) << line.Actor;
                EXPECT_FALSE(line.Replica.empty());
            }
        }
    }
}

TEST(StorylineContent, ThreeCallerQuestsInTheirOrderAndNoneFollowsAnother) {
    const QwestList callers = Content::CallerQwests();
    ASSERT_EQ(callers.size(), 3u);
    for (std::size_t i = 0; i < callers.size(); ++i) {
        EXPECT_TRUE(callers[i]->isCallerLevel);
        // The stored index counts from 1 while the list counts from 0, so the three quests carry
        // 1, 2 and 3.
        EXPECT_EQ(callers[i]->index, static_cast<int>(i) + 1);
        // With neither a parent nor a follow-up, a caller quest stands outside the storyline's
        // ring.
        EXPECT_FALSE(callers[i]->ParentQwest);
        EXPECT_TRUE(callers[i]->QwestTree.empty());
    }
}

}  // namespace
}  // namespace Testing
