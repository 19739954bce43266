/*
 * Drains half of the hero's stamina while its bar is hidden, then shows the bar again and checks
 * that the flash appears within a second and that the slider keeps rising with the stat.
 */
#include <gtest/gtest.h>

#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "game/character/player/player.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

TEST(StatBars, AHiddenBarFlashesWhenItShowsAgainAndRegenerationReachesItWithinASecond) {
    GameDriver game = GameDriver::InCity();
    CharacterStat& stamina = game.Hero().stats.stamina;
    Object& bar = stamina.StatDisplay->Host();
    const Ref<Ui::Image> flash = bar.Find("Flash")->Get<Ui::Image>();
    game.Wait(1s);

    bar.SetActive(false);
    // Half the maximum leaves room to grow back; at full stamina the slider could not rise in the
    // last check.
    stamina.Change(-0.5f * stamina.Max);
    game.Wait(500ms);
    bar.SetActive(true);
    game.WaitUntil([&] { return flash->Color.a > 0.3f; }, 1s);
    game.Screenshot("stamina-bar-shown-again");

    const float before = bar.Get<Ui::Slider>()->Value();
    game.Wait(1200ms);
    EXPECT_GT(bar.Get<Ui::Slider>()->Value(), before) << "the bar follows the stat as it grows back";
}

}  // namespace
}  // namespace Testing
