#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/character/player/player_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/missions/tutorial/training_manager.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TrainingManager& Hints() { return *TrainingManager::Instance(); }
std::string Current() { return Hints().Current() ? Hints().Current()->TrainingName : std::string(); }

void SwitchHintsOn(GameDriver& game) {
    game.Touch("PauseButton");
    game.Touch("OpenSettings");
    game.Touch("Hints/Toggle");
    game.Press(Key::Escape);
    game.Press(Key::Escape);
    game.RunFrames(3);
}

TEST(Hints, OnlyOnceSwitchedOnDoTheyPointAtAControlHoldTheGameAndNeverComeBack) {
    GameDriver game = GameDriver::InCity();
    game.Wait(6s);
    EXPECT_FALSE(game.Shows("TrainingPanel"));
    EXPECT_TRUE(BaseProfile::SkipTraining());

    SwitchHintsOn(game);
    EXPECT_FALSE(BaseProfile::SkipTraining());

    // The walking hint is read by walking: the game runs on, a tap does not read it, and the keys still move him.
    game.WaitUntil([] { return !Current().empty(); }, 10s);
    ASSERT_EQ(Current(), "HintMove");
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_EQ(Hints().ToContinueMessageText->Value, "Try it yourself to continue");
    game.Screenshot("hint-by-walking");
    game.Tap({640, 200});
    game.RunFrames(3);
    EXPECT_EQ(Current(), "HintMove");
    const Vec3 start = PlayerManager::Instance()->Player->Position();
    game.Hold(Key::W, 1s);
    EXPECT_EQ(Current(), "HintMove");
    game.Hold(Key::D, 700ms);
    EXPECT_TRUE(Current().empty());
    EXPECT_GT(Distance(PlayerManager::Instance()->Player->Position(), start), 1.0f);
    EXPECT_FALSE(game.Shows("TrainingPanel"));

    game.WaitUntil([] { return !Current().empty(); }, 10s);
    const std::string first = Current();
    EXPECT_TRUE(game.Shows("TrainingPanel"));
    EXPECT_EQ(Time::Scale(), 0);
    game.Screenshot("hint-paused");
    // A tap anywhere reads it.
    game.Tap({640, 200});
    game.RunFrames(3);
    EXPECT_TRUE(Current().empty());
    EXPECT_GT(Time::Scale(), 0);
    EXPECT_FALSE(game.Shows("TrainingPanel"));

    // The others come one by one, and the one read never again, even when its control shows anew.
    std::vector<std::string> shown{"HintMove", first};
    bool tappedThrough = false;
    for (int i = 0; i < 30; ++i) {
        game.Wait(1s);
        if (Current().empty()) continue;
        shown.push_back(Current());
        if (Current() != "HintWeapons") {
            Hints().CompleteThisTraining();
            continue;
        }
        // A tap on the blocker over the control pointed at works that control, and reads the hint.
        game.Tap(Scenes::FindObject("WeaponsButton")->Get<Ui::Rectangle>()->ScreenRect().Center());
        game.RunFrames(3);
        EXPECT_TRUE(Current().empty());
        EXPECT_TRUE(game.Shows("WeaponPanel"));
        tappedThrough = true;
        game.Press(Key::Escape);
        game.RunFrames(3);
    }
    EXPECT_TRUE(tappedThrough);
    EXPECT_EQ(std::ranges::count(shown, first), 1);
    EXPECT_EQ(std::ranges::count(shown, "HintMove"), 1);
    EXPECT_GE(shown.size(), 2u);
    EXPECT_THAT(*BaseProfile::ResolveArray<std::string>(TrainingManager::CompletedTrainingsArrayName),
                testing::Contains(first));

    // Switched off and on again, every hint is new.
    SwitchHintsOn(game);
    SwitchHintsOn(game);
    EXPECT_FALSE(BaseProfile::ResolveArray<std::string>(TrainingManager::CompletedTrainingsArrayName));
}

}  // namespace
}  // namespace Testing
