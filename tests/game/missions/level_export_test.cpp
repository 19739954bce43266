/*
 * Builds a hub from the open-world quest data, has it write its quests out as C++ statements, and
 * looks for landmarks in the result. GenerateLevels leaves the text in Assets/test.txt under the
 * device's data folder, so it has to run before the file is opened.
 */
#include <fstream>
#include <sstream>

#include "content/tables/quests/quests.h"
#include "engine/device/device.h"
#include "game/missions/game_event_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;

TEST_F(SceneTest, TheDevelopmentExportWritesEveryQuestAndTaskAsBuilderStatements) {
    GameEventManager& hub =
        Spawn<GameEventManager>([](GameEventManager& manager) { manager.QwestData = Content::OpenWorldQwestData(); });
    hub.GenerateLevels();
    std::ifstream file(Device::DataFolder() / "Assets/test.txt");
    // Without the file the test stops here, as each search below would fail on empty text.
    ASSERT_TRUE(file);
    std::stringstream text;
    text << file.rdbuf();
    const std::string written = text.str();
    // Searching backwards from position 0 can match only at the very start, so this is a
    // starts-with check.
    EXPECT_EQ(written.rfind("QwestList list;\nVec3 vector;\n// 0\nauto objQwest0 = std::make_shared<Qwest>();\n", 0),
              0u);
    EXPECT_NE(written.find("objQwest0->Name = \"Tasko\";"), std::string::npos);
    EXPECT_NE(written.find("auto objBaseTask1 = std::make_shared<ReachPointTask>();"), std::string::npos);
    EXPECT_NE(written.find("objBaseTask1->NextTask = *objBaseTask2;"), std::string::npos);
    EXPECT_NE(written.find("objBaseTask2->PrevTask = *objBaseTask1;"), std::string::npos);
    EXPECT_NE(written.find(".ItemRewardID = -192958"), std::string::npos);
    EXPECT_NE(written.find("VehicleType = Game::VehicleType::Car;"), std::string::npos);
    // Each quest goes into the list once, and the last one leads back to the first.
    std::size_t added = 0;
    // The search resumes one character past the last hit, so no call is counted twice.
    for (std::size_t at = written.find("list.push_back("); at != std::string::npos;
         at = written.find("list.push_back(", at + 1))
        ++added;
    EXPECT_EQ(added, hub.allQwests.size());
    // The number of the quest before the arrow is left out of the pattern, so the check holds
    // however many quests there are.
    EXPECT_NE(written.find("->QwestTree.push_back(*objQwest0);"), std::string::npos);
}

}  // namespace
}  // namespace Testing
