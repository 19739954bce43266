/*
 * Drives the whole game from launch to quit through GameDriver and checks what the player would
 * see at each stop. The helpers move between the menu, the city and a relaunch, and the tests
 * compare visible objects with the state held by the managers behind them. Relaunching within a
 * test is how saved progress, quality and volumes are told apart from values that live in memory
 * alone. The steps depend on order: a click needs its screen to be showing, so waits come before
 * most clicks and readings.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/device/calendar.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/scene/scenes.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "game/character/player/player.h"
#include "game/core/audio/background_music.h"
#include "game/core/audio/sound_manager.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/environment/day_night_manager.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/missions/cutscenes/start_cut_scene.h"
#include "game/ui/menus/main_menu_switcher.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

// Expects the main menu to be showing, since the mode is the name of a button there. It returns
// once the game canvas shows, so callers can use the hero and the camera at once.
void EnterCity(GameDriver& game, std::string_view mode) {
    game.Click(mode);
    game.WaitToShow("Canvas/Game");
}

// Starts from running play: Escape brings up the pause menu, which holds the settings button. The
// 300 ms give the panel time to open before a caller clicks in it.
void OpenCitySettings(GameDriver& game) {
    game.Press(Key::Escape);
    game.Click("OpenSettings");
    game.Wait(300ms);
}

void RelaunchToMenu(GameDriver& game) {
    game.Relaunch();
    game.WaitToShow("Home");
}

// Both pointers are followed unchecked, so the music object must already exist when this is
// called.
bool IsMusicPlaying() { return BackgroundMusic::Instance()->GetAudioSource()->IsPlaying(); }

TEST(Launch, TheFirstOneMeasuresTheDeviceAndOnlyThenPlaysMusic) {
    GameDriver game;
    game.Wait(1s);
    game.Screenshot("splash");
    game.WaitUntil([&] { return game.Shows("Benchmark"); }, 3s);
    game.Wait(2s);
    game.Screenshot("benchmark");
    // Silence has to be checked here, while the percentage is still counting, because music is
    // expected as soon as the menu shows.
    EXPECT_FALSE(IsMusicPlaying());
    game.WaitUntil([] { return Scenes::FindObject("Percent")->Get<Ui::Text>()->Value == "100%"; }, 3s);

    game.WaitToShow("Home");
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Ultra);
    EXPECT_TRUE(IsMusicPlaying());

    game.Relaunch();
    // Straight to the menu, which shows once the hero has made his entrance.
    game.WaitUntil([] { return static_cast<bool>(Scenes::Find<StartCutScene>()); }, 2.5s);
    game.WaitToShow("Home", 4s);
}

TEST(Launch, AWeakDeviceIsAskedBeforeItPlays) {
    // The small memory is what makes this device weak; the same launch with default options ends
    // at Ultra in the test above.
    GameDriver game({.MemoryMegabytes = 512});
    game.WaitToShow("LowScore");
    game.Screenshot("low-score");
    game.Click("BonusGame");
    // Taking the bonus game leads back to the same question. The device must still count as
    // undetected at that point, so this is read before PlayAnyway is clicked.
    game.WaitToShow("LowScore");
    EXPECT_FALSE(PerformanceDetecting::IsDetected());

    game.Click("PlayAnyway");
    game.WaitToShow("Home");
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::Low);
}

TEST(Launch, TheMenuChoosesModeAndTimeOfDay) {
    // Night stands between two days on purpose of the checks: the second pass must switch the sky
    // and lamps to night, and the third must switch them back after a night game.
    const std::pair<std::string, std::string> choices[] = {
        {"Tutorial", "day"}, {"Career", "night"}, {"OpenWorld", "day"}};
    GameDriver game = GameDriver::InMenu();
    // Nothing chosen yet: the view behind the menu is a random one, and neither choice is lit over it.
    EXPECT_FALSE(game.Shows("day/On"));
    EXPECT_FALSE(game.Shows("night/On"));
    for (const auto& [mode, time] : choices) {
        game.Click(time);
        game.RunFrames();
        // Looked up again in each pass, because the pass leaves the menu for a city and returns to
        // it at the end.
        const MainMenuSwitcher& backdrop = *Scenes::Find<MainMenuSwitcher>();
        EXPECT_TRUE(game.Shows(time + "/On"));
        EXPECT_EQ(backdrop.Sun->Host().IsActive(), time == "day");
        EXPECT_EQ(backdrop.Stars->IsActive(), time == "night");
        EXPECT_EQ(backdrop.Clouds->IsActive(), time == "day");
        game.Screenshot("menu-" + time);
        game.Click(mode);
        // The career begins at a level of its list.
        if (mode == "Career") game.Click("Levels/Level 1");
        // Long enough for loading to be over, which the check after the picture confirms before
        // the wait for the game canvas.
        game.Wait(4.5s);
        game.Screenshot("loading");
        EXPECT_FALSE(Scenes::IsLoading());
        game.WaitToShow("Canvas/Game");
        // The view begins straight behind him.
        const Camera& view = *Camera::Main();
        // The sign of the angle is dropped, so the camera may be off by less than 3 to either
        // side.
        EXPECT_LT(std::abs(DeltaAngle(Heading(view.Forward()), Heading(game.Hero().Host().Forward()))), 3) << mode;
        EXPECT_EQ(view.FieldOfView, 60);

        // Of the three mode scenes, the chosen one must be loaded and the other two must not.
        for (const auto& [other, unused] : choices) EXPECT_EQ(static_cast<bool>(Scenes::Named(other)), other == mode);
        EXPECT_EQ(Scenes::Find<DayNightManager>()->m_Daystatus == DayNightManager::DayStatus::Night, time == "night");
        // The city's own sky and lamps, too, also when the last game was played at night.
        const bool starry = Lighting::Current().Sky->GetColor(Property::kEmissionColor).r > 0.9f;
        EXPECT_EQ(starry, time == "night") << mode;
        EXPECT_EQ(Lighting::Current().LampStrength > 0.5f, time == "night") << mode;
        EXPECT_TRUE(IsMusicPlaying());

        game.Press(Key::Escape);
        game.Click("MainMenu");
        game.Click("Yes");
        game.WaitToShow("Home");
        // Back in the menu the last choice is kept: after a career night the sun stays hidden,
        // unlike the first opening, where neither choice is lit.
        EXPECT_EQ(Scenes::Find<MainMenuSwitcher>()->Sun->Host().IsActive(), time == "day");
    }
}

TEST(Settings, QualityAppliesBehindTheWaitingPanelAndSurvivesARestart) {
    GameDriver game = GameDriver::InMenu();
    EnterCity(game, "OpenWorld");
    OpenCitySettings(game);
    // Goes from the highest level down and ends on Low, so level 6 is what the relaunch further
    // down must bring back. Low is also the one level without fog.
    for (const auto& [name, level, metres] :
         {std::tuple{"Ultra", 9, 650}, {"High", 8, 450}, {"Mid", 7, 250}, {"Low", 6, 200}}) {
        game.Click(fmt::format("Quality/{}", name));
        game.RunFrames(9);
        // After nine frames the panel still covers the settings, so the click throws. One more run
        // of frames must take it away and show the new choice as lit.
        EXPECT_THROW(game.Click("Back"), std::runtime_error) << "the waiting panel covers it";
        game.RunFrames();
        EXPECT_FALSE(game.Shows("Waiting"));
        EXPECT_TRUE(game.Shows(fmt::format("Quality/{}/On", name)));
        EXPECT_EQ(Quality::Level(), level);
        EXPECT_EQ(Camera::Main()->FarClip, metres);
        EXPECT_EQ(Lighting::Current().HasFog, level != 6);
    }
    game.Slide("ViewDistance/Slider", 0);
    EXPECT_EQ(Camera::Main()->FarClip, 100);
    // The far end of the slider is saved over the distance that Low had set. After the restart the
    // level is still 6, but the camera sees 650 rather than the 200 of that preset.
    game.Slide("ViewDistance/Slider", 1);

    RelaunchToMenu(game);
    EnterCity(game, "OpenWorld");
    EXPECT_EQ(Quality::Level(), 6);
    EXPECT_EQ(Camera::Main()->FarClip, 650);
    EXPECT_EQ(QualityManager::CountVehicles(), 3);
    EXPECT_EQ(QualityManager::CountPedestrians(), 3);
}

TEST(Settings, VolumesFollowAtOnceAndSurviveARestart) {
    GameDriver game = GameDriver::InMenu();
    game.Click("OpenSettings");
    game.Wait(300ms);
    game.Click("Music/Toggle");
    EXPECT_EQ(SoundManager::Instance()->GetMusicValue(), 0);
    game.Click("Music/Toggle");
    // Switching the music back on gives half volume, not full, and the same 0.5 must come back
    // after the restart.
    EXPECT_EQ(SoundManager::Instance()->GetMusicValue(), 0.5f);

    // Slider and toggle follow each other: sliding to zero switches the toggle off, and any move
    // above zero, here 0.2, switches it on again.
    game.Slide("Sound/Slider", 0);
    EXPECT_FALSE(Scenes::FindObject("Sound/Toggle")->Get<Ui::Toggle>()->IsOn());
    game.Slide("Sound/Slider", 0.2f);
    EXPECT_TRUE(Scenes::FindObject("Sound/Toggle")->Get<Ui::Toggle>()->IsOn());

    RelaunchToMenu(game);
    game.Click("OpenSettings");
    game.RunFrames(2);
    EXPECT_NEAR(SoundManager::Instance()->GetSoundValue(), 0.2f, 0.01f);
    EXPECT_EQ(SoundManager::Instance()->GetMusicValue(), 0.5f);
}

TEST(Launch, ProgressSurvivesARestartUntilANewGameIsBegun) {
    // Reads the profile anew at every call, so one name serves before and after each restart.
    const auto purse = [] {
        return std::tuple(PlayerInfoManager::Money(), PlayerInfoManager::Gems(), PlayerInfoManager::Level());
    };
    GameDriver game = GameDriver::InMenu();
    EnterCity(game, "OpenWorld");
    PlayerInfoManager::SetMoney(900);
    PlayerInfoManager::SetGems(40);
    PlayerInfoManager::SetLevel(3);
    // Lowering both values stands for spending. A new game later takes the coins to 0 and the
    // level to 1, but returns the gems to 40, the amount held before they fell to 15.
    PlayerInfoManager::SetMoney(650);
    PlayerInfoManager::SetGems(15);
    RelaunchToMenu(game);
    EXPECT_EQ(purse(), std::tuple(650, 15, 3));

    game.Click("NewGame");
    // Escape answers the question with no, so the purse must be unchanged before the second
    // attempt confirms it.
    game.Press(Key::Escape);
    EXPECT_EQ(purse(), std::tuple(650, 15, 3));
    game.Click("NewGame");
    game.Click("Yes");
    game.WaitToShow("Home");
    EXPECT_EQ(purse(), std::tuple(0, 40, 1));
    RelaunchToMenu(game);
    EXPECT_EQ(purse(), std::tuple(0, 40, 1));
    EXPECT_EQ(QualityManager::QualityLvl(), QualityLvls::High);

    // With the menu showing, Escape asks whether to quit, and Yes ends the run.
    game.Press(Key::Escape);
    game.Click("Yes");
    EXPECT_FALSE(game.IsRunning());
}

TEST(Menu, EveryPanelCanBeWorkedOnEveryShapeOfScreen) {
    GameDriver game = GameDriver::InMenu();
    // The shapes are 4:3, 16:9 and 21:9. The loop has no expectations of its own; it works each
    // panel by touch and leaves pictures to look at.
    for (const Int2& size : {Int2{1024, 768}, {960, 540}, {2100, 900}}) {
        game.Resize(size);
        game.Screenshot(fmt::format("menu-{}", size.x));
        for (const auto& [opener, closer] :
             {std::pair{"OpenSettings", "Back"}, {"OpenCredits", "Back"}, {"NewGame", "No"}}) {
            game.Touch(opener);
            game.Wait(5s);
            // Panel and width together keep the names apart, as in OpenCredits-960, so no picture
            // replaces another.
            game.Screenshot(fmt::format("{}-{}", opener, size.x));
            game.Touch(closer);
            game.Wait(300ms);
        }
    }
}

}  // namespace
}  // namespace Testing
