/*
 * Plays the menu's credits for real and judges them by what appears on screen. A recorder notes
 * the text and time of each new line while the test waits, and the assertions then read that
 * record: the first line's rise and fade, the name of the music, and the gap before the roll
 * repeats. The steps build on one another, since the later checks need a record that runs on to
 * the repeat of the first line.
 */
#include <gmock/gmock.h>

#include "engine/audio/audio_source.h"
#include "engine/scene/scenes.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/core/audio/background_music.h"
#include "game/ui/menus/credits_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;
using ::testing::Contains;

/// Each line of the credits as it comes up, with the time it came.
struct Roll {
    struct Line {
        std::string Text;
        float At;
    };
    std::vector<Line> Lines;
    Ref<Object> newest;

    // This must be called again and again, because it looks at just the last child: two lines
    // added between calls would count as one. A last child without text is passed over and leaves
    // newest as it was.
    void Watch() {
        const Ref<Object> last = Scenes::Find<CreditsManager>()->Host().Children().back();
        if (last == newest || !last->Get<Ui::Text>()) return;
        newest = last;
        Lines.push_back({last->Get<Ui::Text>()->Value, Time::Now()});
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Line& line : Lines) texts.push_back(line.Text);
        return texts;
    }
};

TEST(Credits, TheyRollUpFadingNameTheMusicAndBeginAgainAfterAPause) {
    GameDriver game = GameDriver::InMenu();
    game.Click("OpenCredits");
    Roll roll;
    roll.Watch();
    ASSERT_EQ(roll.Lines.size(), 1u);
    const std::string first = roll.Lines.front().Text;

    // The first line goes up and fades on its way.
    const Ref<Object> line = roll.newest;
    const float startHeight = line->Position().y;
    const float start = Time::Now();
    game.WaitUntil(
        [&] {
            roll.Watch();
            return Time::Now() - start > 3;
        },
        5s);
    EXPECT_GT(line->Position().y, startHeight + 100);
    EXPECT_LT(line->Get<Ui::Text>()->Color.a, 0.9f);
    EXPECT_GT(roll.Lines.size(), 3u);

    game.WaitUntil(
        [&] {
            roll.Watch();
            return roll.Lines.size() > 1 && roll.Lines.back().Text == first;
        },
        40s);
    game.Screenshot("credits");

    // The game's own music is among the names, the tune that plays first.
    const std::vector<std::string> texts = roll.Texts();
    const auto music = std::ranges::find(texts, "Used music:");
    ASSERT_NE(music, texts.end());
    const std::string playing = BackgroundMusic::Instance()->GetAudioSource()->Clip().Name();
    // The roll has come round, so its last text equals its first. The first match is therefore
    // never the last entry, and there is a next one to read.
    EXPECT_EQ(*std::next(music), playing);
    EXPECT_THAT(texts, Contains(playing));

    // It began again only after its pause.
    const float pause = roll.Lines.back().At - roll.Lines[roll.Lines.size() - 2].At;
    EXPECT_GE(pause, CreditsManager::WaitTimeAfterFinishedLines);
    EXPECT_LT(pause, CreditsManager::WaitTimeAfterFinishedLines + 1);

    game.Click("Back");
    game.Wait(300ms);
    EXPECT_TRUE(game.Shows("Home"));
}

}  // namespace
}  // namespace Testing
