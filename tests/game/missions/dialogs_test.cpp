/*
 * Checks how dialogs are typed out, advanced, queued and read from text. The fixture gives a
 * DialogManager two labels, and the tests start dialogs, run frames to let the typing proceed,
 * tap, and read the labels. A tap has two meanings: it completes a line still being typed, or
 * leaves one that is complete, so the number of frames before a tap decides what it does.
 */
#include "engine/ui/text.h"
#include "game/core/profile/vorla_serializier.h"
#include "game/missions/dialogs/dialog_manager.h"
#include "support/scene_test.h"

namespace Testing {
namespace {

using namespace Game;
using namespace Game::DialogSystem;

// Each replica is a pair of speaker and line, in that order.
Dialog Talk(std::string name, std::vector<DialogReplica> lines) { return {std::move(name), false, std::move(lines)}; }

class Dialogs : public SceneTest {
protected:
    DialogManager& dialogs = Spawn<DialogManager>([](DialogManager& manager) {
        manager.DialogText = manager.Host().AddChild("Line").Add<Ui::Text>();
        manager.ActorText = manager.Host().AddChild("Actor").Add<Ui::Text>();
    });

    const std::string& Line() const { return dialogs.DialogText->Value; }
    const std::string& Actor() const { return dialogs.ActorText->Value; }
    /// A tap, and the frame in which the typing hears it.
    void Tap() {
        dialogs.Continue();
        RunFrames(2);
    }
};

TEST_F(Dialogs, ATapShowsTheWholeLineAndTheNextMovesOnUntilTheLastEndsIt) {
    dialogs.StartDialog(Talk("Morning", {{"Winslow", "You are late again."}, {"You", "Traffic."}}));
    RunFrames(3);
    EXPECT_EQ(Actor(), "Winslow");
    // One character a frame.
    EXPECT_GT(Line().size(), 0u);
    EXPECT_LT(Line().size(), std::string("You are late again.").size());

    // The line has 19 characters and only a few frames have run, so this tap completes it and the
    // next one moves on.
    Tap();
    EXPECT_EQ(Line(), "You are late again.");
    Tap();
    EXPECT_EQ(Actor(), "You");
    Tap();
    EXPECT_EQ(Line(), "Traffic.");
    EXPECT_TRUE(dialogs.IsShowing());
    Tap();
    EXPECT_FALSE(dialogs.IsShowing());
    EXPECT_EQ(Line(), "");
}

TEST_F(Dialogs, ALineTypedToItsEndWaitsForOneTapOnly) {
    dialogs.StartDialog(Talk("Short", {{"--", "Hi"}}));
    // Ten frames are ample for two characters. The line is complete, so the tap below ends the
    // dialog at once.
    RunFrames(10);
    EXPECT_EQ(Line(), "Hi");
    Tap();
    EXPECT_FALSE(dialogs.IsShowing());
}

TEST_F(Dialogs, NarrationShowsNoSpeakerLabelAndTheNextSpeakerBringsItBack) {
    dialogs.StartDialog(Talk("Call", {{"--", "The phone rings."}, {"Vella", "Listen."}}));
    RunFrames(2);
    // The speaker "--" marks narration: the label is emptied and its object is hidden as well.
    EXPECT_EQ(Actor(), "");
    EXPECT_FALSE(dialogs.ActorText->Host().IsActive());
    // Two taps, since the narration is still being typed: one completes it, the other brings up
    // the next speaker.
    Tap();
    Tap();
    EXPECT_EQ(Actor(), "Vella");
    EXPECT_TRUE(dialogs.ActorText->Host().IsActive());
}

TEST_F(Dialogs, ASecondDialogOfTheSameNameIsDroppedAndAnotherWaitsItsTurn) {
    dialogs.StartDialog(Talk("First", {{"James", "One."}}));
    dialogs.StartDialog(Talk("First", {{"James", "One again."}}));
    dialogs.StartDialog(Talk("Second", {{"Vella", "Two."}}));
    // The queue includes the dialog now showing, so First and Second make two. The repeated First
    // was dropped by its name, although its line differs.
    ASSERT_EQ(dialogs.Queue().size(), 2u);
    RunFrames(10);
    Tap();
    // The next starts at once.
    RunFrames(10);
    EXPECT_EQ(Actor(), "Vella");
    EXPECT_EQ(Line(), "Two.");
    Tap();
    EXPECT_FALSE(dialogs.IsShowing());
}

TEST_F(Dialogs, SkippingEndsTheDialogAtOnce) {
    dialogs.StartDialog(Talk("Long", {{"Pedro", "A long story about cars."}, {"You", "Later."}}));
    RunFrames(2);
    // Called while the first of two lines is still being typed; neither the rest of it nor the
    // second line is shown.
    dialogs.ExitFromDialog();
    RunFrames(2);
    EXPECT_FALSE(dialogs.IsShowing());
}

TEST_F(Dialogs, ReadsTheGamesTextAndSkipsWhatHoldsNoDialog) {
    const std::string text = VorlaSerializier::JSONSerialize(Talk("Stored", {{"Trisha", "Ready?"}}));
    // The stored text carries the type's name.
    EXPECT_NE(text.find("\"$type\":\"Game.DialogSystem.Dialog\""), std::string::npos);
    // Three kinds of bad input: broken JSON, valid JSON of the wrong shape, and a proper dialog
    // without lines. None may open a dialog.
    for (const std::string& bad :
         {std::string("{not json"), std::string("[1, 2]"), VorlaSerializier::JSONSerialize(Talk("Empty", {}))}) {
        dialogs.StartDialog(bad);
        EXPECT_FALSE(dialogs.IsShowing()) << bad;
    }
    // Text that does not read is an error in the game's data; one that reads as a dialog with no lines is only odd.
    EXPECT_EQ(log.TakeErrors("a dialog cannot be read"), 1);
    // Good text still opens after the bad attempts, so they leave nothing behind that blocks the
    // manager.
    dialogs.StartDialog(text);
    RunFrames(10);
    EXPECT_EQ(Line(), "Ready?");
}

TEST_F(Dialogs, AnEmptyLineIsFinishedAtOnce) {
    dialogs.StartDialog(Talk("Pause", {{"--", ""}, {"Carlos", "..."}}));
    RunFrames(2);
    // One tap is enough, because a line without characters counts as complete and has no typing to
    // cut short.
    Tap();
    EXPECT_EQ(Actor(), "Carlos");
}

TEST_F(Dialogs, AnIndexPastTheListFails) {
    dialogs.Dialogs.push_back(Talk("Kept", {{"Jakson", "Yo."}}));
    dialogs.StartDialog(0);
    EXPECT_TRUE(dialogs.IsShowing());
    // The list holds one dialog, so index 1 is the first invalid one. It throws even while another
    // dialog is showing.
    EXPECT_THROW(dialogs.StartDialog(1), std::out_of_range);
}

}  // namespace
}  // namespace Testing
