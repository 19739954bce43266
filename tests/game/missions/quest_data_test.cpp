/*
 * Loads quest hubs from altered copies of the open-world quest data, or beside damaged saved
 * state, and checks which quests remain and what is logged. Loaded returns a hub that has already
 * read its data, so saved state has to be stored before the call. The city started by GameDriver
 * provides the log, from which TakeErrors removes what it counts; that is why a check after each
 * load can expect exactly one error.
 */
#include "content/tables/quests/quests.h"
#include "engine/storage/storage.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/game_event_manager.h"
#include "game/missions/quests/tasks.h"
#include "game/missions/qwest_profile.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

/// A hub of its own that reads `data` as the city's does.
GameEventManager& Loaded(std::string data) {
    // Lives as long as the process, so each hub's template gets a name of its own, whichever test
    // asks for it.
    static int hubs = 0;
    const Template hub = Template::Define(fmt::format("Damaged Data Hub {}", ++hubs),
                                          [data](Object& root) { root.Add<GameEventManager>().QwestData = data; });
    return *hub.Instantiate().Get<GameEventManager>();
}

// Changes the first occurrence only. The text is taken by value, so the caller's copy stays whole
// for the next case. If the pattern is absent, the test fails and the text comes back unchanged.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

TEST(QuestData, DamagedTextIsReportedAndLeavesTheCityWithoutQuests) {
    GameDriver game = GameDriver::InCity();
    const std::string whole = Content::OpenWorldQwestData();
    int cuts = 0;
    // Cuts the text at about 97 evenly spread places, never at nothing and never at its full
    // length. With 9700 characters the step is 100 and the cuts fall at 1, 101 and so on up to
    // 9601, which makes 97 loads. The text needs at least 97 characters, or the step would be
    // zero.
    for (std::size_t cut = 1; cut < whole.size(); cut += whole.size() / 97, ++cuts)
        EXPECT_TRUE(Loaded(whole.substr(0, cut)).allQwests.empty()) << cut;
    EXPECT_EQ(game.Log().TakeErrors("the quest data cannot be read"), cuts);

    // In order: a reference to an id that does not exist, an unknown type, a quest where a task
    // belongs, text in place of a number, a number beyond 32 bits, and an unknown enum name.
    const std::pair<std::string_view, std::string_view> broken[] = {
        {R"({"$ref":"3"}],"ParentQwest":null)", R"({"$ref":"999"}],"ParentQwest":null)"},
        {R"("$type":"Game.GlobalComponent.Qwest.ReachPointTask")", R"("$type":"Game.GlobalComponent.Qwest.Nothing")"},
        {R"("$type":"Game.GlobalComponent.Qwest.ReachPointTask")", R"("$type":"Game.GlobalComponent.Qwest.Qwest")"},
        {R"("TimerValue":0.0)", R"("TimerValue":"soon")"},
        {R"("MMMarkId":2)", R"("MMMarkId":99999999999)"},
        {R"("VehicleType":"Car")", R"("VehicleType":"Hovercraft")"},
    };
    for (const auto& [from, to] : broken) {
        EXPECT_TRUE(Loaded(Replaced(whole, from, to)).allQwests.empty()) << to;
        EXPECT_EQ(game.Log().TakeErrors("the quest data cannot be read"), 1) << to;
    }
}

TEST(QuestData, AQuestThatCannotBePlayedIsLeftOutAndItsFollowUpWaitsForItsName) {
    GameDriver game = GameDriver::InCity();
    const std::string whole = Content::OpenWorldQwestData();
    const std::size_t quests = Loaded(whole).allQwests.size();
    // Both changes still leave data that can be read: a null at the head of the task list, and a
    // step back that refers to another object. So one quest is dropped, not the whole list.
    const std::pair<std::string_view, std::string_view> unplayable[] = {
        {R"("TasksList":[{"TaskText":"Go to bro")", R"("TasksList":[null,{"TaskText":"Go to bro")"},
        {R"("PrevTask":{"$ref":"2"})", R"("PrevTask":{"$ref":"17"})"},
    };
    for (const auto& [from, to] : unplayable) {
        GameEventManager& hub = Loaded(Replaced(whole, from, to));
        EXPECT_EQ(hub.allQwests.size(), quests - 1) << to;
        EXPECT_FALSE(hub.FindQwest("Tasko")) << to;
        // The story waits where the left-out quest stood.
        EXPECT_TRUE(hub.availableQwests.empty()) << to;
        EXPECT_EQ(game.Log().TakeErrors("\"Tasko\" is left out"), 1) << to;
    }

    // Done before the data went bad, it still opens the way to what follows.
    QwestProfile::SetQwestStatus({{"Tasko", true}});
    // The status is saved before this load, because availableQwests is already filled when Loaded
    // returns.
    GameEventManager& hub = Loaded(Replaced(whole, unplayable[0].first, unplayable[0].second));
    ASSERT_EQ(hub.availableQwests.size(), 1u);
    EXPECT_EQ(hub.availableQwests[0]->Name, "Buy item");
    EXPECT_EQ(game.Log().TakeErrors("is left out"), 1);
}

TEST(QuestData, ASavedStateOfTheWrongShapeStartsAfresh) {
    GameDriver game = GameDriver::InCity();
    // A list instead of a map, a map whose value is a list instead of a flag, and a map instead of
    // a flag.
    const std::pair<const char*, const char*> damaged[] = {
        {"QwestStatus", "[1, 2]"}, {"QwestStatus", R"({"Tasko": [true]})"}, {"QwestArrow", R"({"on": 1})"}};
    for (const auto& [key, text] : damaged) {
        BaseProfile::Detail::StoreText(text, key);
        EXPECT_TRUE(QwestProfile::QwestStatus().empty()) << text;
        EXPECT_TRUE(QwestProfile::QwestArrow()) << text;
        EXPECT_EQ(Loaded(Content::OpenWorldQwestData()).availableQwests.size(), 1u) << text;
    }

    // A count of calls gone bad starts again from the first caller.
    for (const int calls : {-7, std::numeric_limits<int>::max()}) {
        Storage::SetInt("CallerIndex", calls);
        GameEventManager& hub = Loaded(Content::OpenWorldQwestData());
        hub.RecieveCall();
        // From -7 the count restarts at 0 and this call makes it 1. The largest int stays as it
        // is, since one more would overflow.
        EXPECT_EQ(hub.index, calls < 0 ? 1 : calls) << calls;
    }
}

}  // namespace
}  // namespace Testing
