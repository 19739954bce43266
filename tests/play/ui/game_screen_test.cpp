/*
 * Drives the game screen and what lies over it: pause, the yes/no dialog, the message log and the
 * win screen. Input goes in through the game driver or straight into the managers, and the outcome
 * is read from the shown screens, the texts below a path, the time scale and the stored level
 * records. Each case starts a city game of its own.
 */
#include <gmock/gmock.h>

#include "content/city/layout/places.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/profile/levels_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/ui/screen/danger_indicator.h"
#include "game/ui/screen/in_game_log_manager.h"
#include "game/ui/screen/ui_game.h"
#include "game/ui/screen/universal_yes_no_panel.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;

// Gathers the values in the order in which the search returns the text components. Callers compare
// with ElementsAre, so that order and the exact number of texts both matter.
std::vector<std::string> TextsIn(std::string_view path) {
    std::vector<std::string> texts;
    for (const Ref<Ui::Text>& text : Scenes::FindObject(path)->GetAllInChildren<Ui::Text>())
        texts.push_back(text->Value);
    return texts;
}

TEST(GameScreen, PausingFreezesAndSilencesTheWorldAndTheBackKeyUndoesOneStepAtATime) {
    GameDriver game = GameDriver::InCity();
    // Starts at a value that is neither silence nor a normal volume, so the check for 0 passes
    // only if the event was really raised.
    float gameVolume = -1;
    SoundManager::Instance()->GameSoundChanged.Add({}, [&](float volume) { gameVolume = volume; });
    game.Touch("PauseButton");
    // Taken right after the touch. The wait that follows still ends although the game's clock must
    // not move by even a fraction, hence the exact comparison.
    const float pausedAt = Time::Now();
    game.Wait(1s);
    game.Screenshot("pause");
    EXPECT_EQ(Time::Now(), pausedAt);
    EXPECT_EQ(gameVolume, 0);

    // Both buttons open something over the pause screen. One Escape must lead back to the pause
    // screen with time still stopped, which is also where the next round has to begin.
    for (const char* button : {"OpenSettings", "MainMenu"}) {
        game.Click(button);
        game.Wait(300ms);
        game.Screenshot(fmt::format("pause-{}", button));
        game.Press(Key::Escape);
        EXPECT_TRUE(game.Shows("Canvas/Pause")) << button;
        EXPECT_EQ(Time::Scale(), 0) << button;
    }
    // With nothing left open over the pause screen, the same key now resumes the game and brings
    // the sound back.
    game.Press(Key::Escape);
    EXPECT_TRUE(game.Shows("Canvas/Game"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_GT(gameVolume, 0);
}

TEST(GameScreen, ADialogHoldsTheGameUntilItIsAnswered) {
    GameDriver game = GameDriver::InCity();
    std::string answers;
    const Ref<UniversalYesNoPanel> dialog = UniversalYesNoPanel::Instance();
    // This offer is replaced before it is answered. Had its handler stayed connected, "stale"
    // would turn up in the answers.
    dialog->DisplayOffer("Replaced", [&] { answers += "stale"; });
    dialog->DisplayOffer(
        "Buy?", "Too dear", [&] { answers += "yes"; }, [&] { answers += "no"; }, true);
    game.RunFrames();
    // For this offer Yes must not close the dialog: time stays stopped and no "yes" is recorded.
    // Only No ends it.
    game.Touch("Yes");
    EXPECT_EQ(Time::Scale(), 0);
    game.Touch("No");
    // Comparing the whole string also shows that one handler ran, and ran once.
    EXPECT_EQ(answers, "no");
    EXPECT_EQ(Time::Scale(), 1);

    dialog->DisplayOffer2("", "Done", {});
    // Exactly two texts may be left, so a button or line remaining from the previous offer would
    // fail here.
    EXPECT_THAT(TextsIn("Dialog"), ElementsAre("Done", "OK"));
}

TEST(GameScreen, TheLogShowsLinesOneByOneAndKeepsTheLatest) {
    GameDriver game = GameDriver::InCity({.Debug = true});
    game.Wait(1s);
    game.Touch("Cheats/Money");
    const Ref<InGameLogManager> log = InGameLogManager::Instance();
    log->RegisterNewMessage(MessageType::NegativeMoney, "-50");
    // The name holds letters beyond ASCII and a brace pair that looks like a format placeholder.
    // Both must reach the log unchanged.
    log->RegisterNewMessage(MessageType::QuestStart, "Маяк {1}");
    log->RegisterNewMessage(MessageType::Experience, "20");
    log->RegisterNewMessage(MessageType::Gems, "3");
    game.RunFrames();
    // Four messages are waiting but only the first is on show, which proves that they are not all
    // put up at once.
    EXPECT_THAT(TextsIn("Game/Log"), ElementsAre("-50$"));
    DangerIndicator::Instance()->Activate("You are drowning");
    game.Wait(1.7s);
    game.Screenshot("head-up-display");
    // By now the first line has gone and the three later ones stand together in the order they
    // were registered.
    EXPECT_THAT(TextsIn("Game/Log"), ElementsAre("'Маяк {1}' starting.", "+20 EXP", "+3 Gems"));
    // The -50 above was only a message for the log, so the amount in the purse stays whole.
    EXPECT_THAT(TextsIn("Purse/Money"), ElementsAre("1,000,000"));
    game.Wait(4s);
    EXPECT_THAT(TextsIn("Game/Log"), IsEmpty());
}

TEST(GameScreen, ThePistolsLinesRiseIntoPlaceAndNeverLieOverEachOther) {
    GameDriver game = GameDriver::InCity();
    const Content::Place& start = Content::PlaceNamed("Start");
    // Short of the pistol, facing along the row of pickups: pistol, then its rounds.
    game.PlaceHero(start.Offset({1, 0, 5}), start.Heading - 90);
    game.Wait(1s);
    game.KeyDown(Key::W);
    // Lines come and go during the 200 frames, so every text met on the way is kept and judged at
    // the end.
    std::set<std::string> seen;
    // The smallest vertical distance between two lines in any frame. Infinity lets the first pair
    // set it.
    float closest = std::numeric_limits<float>::infinity(), lineHeight = 0;
    for (int frame = 0; frame < 200; ++frame) {
        game.RunFrames();
        std::vector<Rect> lines;
        for (const Ref<Ui::Text>& text : Scenes::FindObject("Game/Log")->GetAllInChildren<Ui::Text>()) {
            seen.insert(text->Value);
            lines.push_back(text->Get<Ui::Rectangle>()->ScreenRect());
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            lineHeight = lines[i].height;
            for (std::size_t j = i + 1; j < lines.size(); ++j)
                closest = std::min(closest, std::abs(lines[i].y - lines[j].y));
        }
        if (lines.size() == 2 && frame % 4 == 0) game.Screenshot(fmt::format("log-pistol-{:03}", frame));
    }
    game.KeyUp(Key::W);
    // A superset is enough because the walk may log other things as well.
    EXPECT_THAT(seen, IsSupersetOf({"Dockhand", "mm9 ammo"}));
    // Half a pixel is allowed for rounding.
    EXPECT_GE(closest, lineHeight - 0.5f);
}

TEST(GameScreen, OnlyTheFirstResultCountsAndItNeverLowersTheRecord) {
    GameDriver game = GameDriver::InCity();
    // A full record is stored first, so that a result with fewer stars has something it could
    // wrongly lower.
    LevelsProfile::SetLevelInfo(1, {.StarsCount = 3, .IsAvailable = true});
    UIGame::Instance()->Win();
    // Called with no frame in between. The win must stand, and it also has to open level 2.
    UIGame::Instance()->Loose();
    game.Wait(500ms);
    game.Screenshot("win");
    EXPECT_TRUE(game.Shows("Canvas/Win"));
    EXPECT_EQ(LevelsProfile::GetLevelInfo(1).StarsCount, 3);
    EXPECT_TRUE(LevelsProfile::GetLevelInfo(2).IsAvailable);
}

}  // namespace
}  // namespace Testing
