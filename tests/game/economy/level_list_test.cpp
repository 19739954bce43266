/*
 * Checks the level list at both ends: a single button given its level's record, and the manager
 * that opens level 1 and makes the buttons. The button tests use a template put together in code,
 * with a number, two stars and a wired click, and pass Init a callback that records the chosen
 * level.
 */
#include "game/economy/levels/level_button_controller.h"
#include "game/economy/levels/level_select_manager.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using LevelList = SceneTest;

Template TwoStarButton() {
    return Template::Define("TestLevelButton", [](Object& root) {
        LevelButtonController& level = root.Add<LevelButtonController>();
        level.Button = root.Add<Ui::Button>();
        level.LevelText = root.AddChild("Number").Add<Ui::Text>();
        // Without this link a click would never reach the controller, and so never the callback
        // given to Init.
        level.Button->Clicked.Add(&level, &LevelButtonController::SelectLevel);
        for (const char* name : {"Star1", "Star2"}) {
            Object& star = root.AddChild(name);
            // Stars start hidden, so the ones counted later were switched on by Init.
            star.SetActive(false);
            level.Stars.push_back(star);
        }
    });
}

TEST_F(LevelList, AButtonShowsItsNumberTheStarsItHasRoomForAndOnlyOpensWhenAvailable) {
    constexpr struct {
        LevelInfo info;
        int starsShown;
        // Three stars earned on a button with room for two show two. The closed level shows none,
        // although its record holds two.
        bool pressable;
    } kCases[] = {{{3, true}, 2, true}, {{1, true}, 1, true}, {{2, false}, 0, false}};

    for (const auto& row : kCases) {
        LevelButtonController& button = *TwoStarButton().Instantiate().Get<LevelButtonController>();
        int chosen = 0;
        button.Init([&](int level) { chosen = level; }, row.info, 7);
        EXPECT_EQ(button.LevelText->Value, "7");
        EXPECT_EQ(std::ranges::count_if(button.Stars, [](const Ref<Object>& star) { return star->IsActiveSelf(); }),
                  row.starsShown);
        button.Button->Click();
        EXPECT_EQ(chosen, row.pressable ? 7 : 0);
    }
}

TEST_F(LevelList, TheFirstLevelIsAlwaysOpenEvenWithoutButtons) {
    for (const int count : {0, 4}) {
        // The opened level is kept in the profile, so the entry is reset or the second turn would
        // pass on the first one's result.
        LevelsProfile::SetLevelInfo(1, {});
        LevelSelectManager& list =
            Spawn<LevelSelectManager>([&](LevelSelectManager& manager) { manager.LevelsCount = count; });
        EXPECT_TRUE(LevelsProfile::GetLevelInfo(1).IsAvailable) << count;
        EXPECT_TRUE(list.Host().Children().empty()) << "no template, no buttons";
    }
}

}  // namespace
}  // namespace Testing
