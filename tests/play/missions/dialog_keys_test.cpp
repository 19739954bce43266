#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "quest_play.h"

namespace Testing {
namespace {

/// The first quest's opening dialog, a moment after it shows.
class DialogKeys : public ::testing::Test {
protected:
    void SetUp() override {
        game.Wait(500ms);
        StartQuest(game, "Tasko");
        ASSERT_TRUE(Dialogs().IsShowing());
        game.Wait(200ms);
    }

    GameDriver game = OpenWorld();
};

/// A keyboard player reads a dialog through with Space and Enter, as a tap would, and the last press is not a jump.
TEST_F(DialogKeys, SpaceAndEnterFinishALineAndMoveOnAndTheLastPressDoesNotJump) {
    const std::string partial = Dialogs().DialogText->Value;
    game.Press(Key::Space);
    game.RunFrames(2);
    EXPECT_GT(Dialogs().DialogText->Value.size(), partial.size());
    EXPECT_EQ(Dialogs().DialogText->Value, "Your phone buzzes. It is Vella.");
    game.Press(Key::Enter);
    game.Wait(200ms);
    EXPECT_EQ(Dialogs().ActorText->Value, "Vella");
    game.Screenshot("dialog-by-keys");

    // Each press finishes the line or turns to the next, so twice the lines end it.
    const float ground = game.Hero().Host().Position().y;
    for (int press = 0; press < 40 && Dialogs().IsShowing(); ++press) {
        game.Press(press % 2 ? Key::Enter : Key::Space);
        game.RunFrames(2);
    }
    EXPECT_FALSE(Dialogs().IsShowing());
    game.Wait(400ms);
    EXPECT_NEAR(game.Hero().Host().Position().y, ground, 0.2f);
}

TEST_F(DialogKeys, EscapeSkipsTheDialogWithoutPausing) {
    game.Press(Key::Escape);
    game.Wait(300ms);
    EXPECT_FALSE(Dialogs().IsShowing());
    EXPECT_FALSE(game.Shows("Pause"));
    EXPECT_TRUE(game.Shows("Game"));
}

}  // namespace
}  // namespace Testing
