/*
 * Drives the menu's character picker and level list by clicks, then checks the results on screen,
 * in storage and in the scene that loads. Characters are unlocked with money or an advert and then
 * chosen, and the choice decides the outfit worn in the city. Winning a level opens the next one
 * and leaves stars on its button. Relaunches in between show which of these changes were stored.
 */
#include <gtest/gtest.h>

#include "engine/device/calendar.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/storage.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "game/character/player/player_manager.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/profile/base_profile.h"
#include "game/core/profile/levels_profile.h"
#include "game/core/profile/player_info_manager.h"
#include "game/core/quality/quality_manager.h"
#include "game/core/session/global_contants.h"
#include "game/core/session/m_application.h"
#include "game/economy/bonuses/daily_bonuses_manager.h"
#include "game/economy/characters/character_selection.h"
#include "game/economy/equipment/stuff_helper.h"
#include "game/economy/equipment/stuff_manager.h"
#include "game/economy/items/items_manager.h"
#include "game/economy/levels/level_button_controller.h"
#include "game/services/online/toast_msg.h"
#include "game/ui/screen/ui_game.h"
#include "support/adverts.h"
#include "support/game_driver.h"

namespace Testing {
namespace {

using namespace Game;

constexpr int kWardenOutfit = 802;

// Dereferences the lookup, so the level list must be up before this is called. The button is found
// afresh each time, which keeps the helper usable after a relaunch.
Ui::Button& LevelButton(int level) {
    return *Scenes::FindObject(fmt::format("Levels/Level {}", level))->Get<Ui::Button>();
}

// Counts the stars that are switched on for this level, whatever number the button holds.
int StarsShown(int level) {
    int shown = 0;
    for (const Ref<Object>& star :
         Scenes::FindObject(fmt::format("Levels/Level {}", level))->Get<LevelButtonController>()->Stars)
        shown += star->IsActiveSelf();
    return shown;
}

TEST(CharacterSelection, MoneyUnlocksACharacterWhoseOutfitTheHeroWearsInTheCity) {
    GameDriver game = GameDriver::InMenu();
    PlayerInfoManager::SetMoney(3000);
    game.Click("OpenCharacters");
    game.Wait(500ms);
    game.Screenshot("characters-open");
    EXPECT_FALSE(game.Shows("Home"));
    EXPECT_TRUE(game.Shows("SelectCharacter")) << "the first character is always unlocked";
    EXPECT_TRUE(game.Shows("Character Skyline/Mark"));

    game.Click("Character Warden");
    game.Wait(1s);
    game.Screenshot("characters-warden-locked");
    EXPECT_FALSE(game.Shows("SelectCharacter"));
    EXPECT_EQ(Scenes::FindObject("BuyCharacter/Price/Amount")->Get<Ui::Text>()->Value, "2500");
    game.Click("BuyCharacter");
    // 3000 less the price of 2500 read from the label above.
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    EXPECT_EQ(Storage::GetInt("Money"), 500) << "a quit now must not refund it";
    EXPECT_EQ(Scenes::FindObject("CongratulationText")->Get<Ui::Text>()->Value, "You have unlocked a new character");
    game.Screenshot("characters-unlocked");
    game.Click("CloseCongratulation");
    EXPECT_FALSE(game.Shows("CongratulationPopup"));

    // Too little money for the third: nothing changes.
    game.Click("Character Nightjar");
    // The mark follows the character on show, even one that is still locked; being marked doesn't
    // mean being chosen.
    EXPECT_TRUE(game.Shows("Character Nightjar/Mark"));
    EXPECT_FALSE(game.Shows("Character Skyline/Mark"));
    game.Click("BuyCharacter");
    EXPECT_EQ(PlayerInfoManager::Money(), 500);
    // Characters are numbered from zero in the order Skyline, Warden, Nightjar, so this is
    // Nightjar. The selected key below holds 1 for Warden.
    EXPECT_FALSE(CharacterSelection::IsUnlocked(2));
    EXPECT_EQ(ToastMsg::Instance()->toastText->Value, CharacterSelection::kNotEnoughMoney);
    game.Screenshot("characters-too-dear");

    game.Click("Character Warden");
    game.Click("SelectCharacter");
    EXPECT_TRUE(game.Shows("Home"));
    EXPECT_FALSE(game.Shows("Characters"));
    EXPECT_EQ(Storage::GetInt(CharacterSelection::kSelectedKey), 1);

    game.Click("OpenWorld");
    game.WaitToShow("Canvas/Game");
    const GameItem& outfit = *ItemsManager::Instance()->GetItem(kWardenOutfit);
    EXPECT_TRUE(StuffManager::Instance()->AlredyEquiped(outfit));
    const StuffHelper& worn = *PlayerManager::Instance()->DefaultStuffHelper;
    // The cast to a reference throws if the item is not clothing, so a wrong outfit ID fails here
    // rather than comparing a wrong mesh.
    EXPECT_EQ(worn.SlotRenderers.BodyRenderer->Shape, dynamic_cast<const GameItemClothes&>(outfit).SkinMesh);
    // The outfit replaces the body's mesh and switches the thighs' renderer off.
    EXPECT_FALSE(worn.SlotRenderers.ThighsRenderer->IsEnabled());
    game.Screenshot("characters-warden-in-city");

    // Back to the first character: he wears his own suit again, though he owns the coat.
    game.Relaunch();
    game.WaitToShow("Home");
    game.Click("OpenCharacters");
    game.Click("Character Warden");
    EXPECT_TRUE(game.Shows("SelectCharacter")) << "the unlock is kept";
    game.Click("Character Skyline");
    game.Click("SelectCharacter");
    game.Click("OpenWorld");
    game.WaitToShow("Canvas/Game");
    // Choosing Skyline must take the coat off; the unlock of Warden remains, as shown above.
    EXPECT_FALSE(StuffManager::Instance()->AlredyEquiped(*ItemsManager::Instance()->GetItem(kWardenOutfit)));
}

TEST(CharacterSelection, AnAdvertUnlocksTheCharacterOnShowForGood) {
    GameDriver game = GameDriver::InMenu();
    // Adverts are opened before the offer is clicked and shut again once the advert has been
    // watched, so the later steps run without them.
    OpenAdverts(game);
    game.Click("OpenCharacters");
    game.Click("Character Nightjar");
    game.Click("WatchForCharacter");
    WatchAdvert(game);
    ShutAdverts();
    // Checked with the popup still up: the unlock must not wait for it to be closed.
    EXPECT_TRUE(CharacterSelection::IsUnlocked(2));
    EXPECT_EQ(PlayerInfoManager::Money(), 0) << "it costs nothing";
    EXPECT_TRUE(game.Shows("CongratulationPopup"));
    game.Screenshot("characters-advert-unlocked");
    game.Click("CloseCongratulation");
    EXPECT_TRUE(game.Shows("SelectCharacter"));
    EXPECT_FALSE(game.Shows("WatchForCharacter"));

    game.Relaunch();
    game.WaitToShow("Home");
    // Nothing was selected before the relaunch, so this shows that the unlock itself is stored.
    EXPECT_TRUE(CharacterSelection::IsUnlocked(2));
}

TEST(LevelList, OnlyTheFirstLevelOpensAtFirstAndAWinOpensTheNext) {
    GameDriver game = GameDriver::InMenu();
    game.Click("Career");
    game.WaitToShow("Levels");
    game.Screenshot("levels-fresh");
    EXPECT_TRUE(LevelButton(1).Interactable);
    for (int level = 2; level <= 10; ++level) EXPECT_FALSE(LevelButton(level).Interactable) << level;
    EXPECT_EQ(Scenes::FindObject("Levels/Level 7/Number")->Get<Ui::Text>()->Value, "7");

    game.Click("Levels/Level 1");
    // The level number is set by the click itself, before the level has loaded.
    EXPECT_EQ(MApplication->CurrentLevel, 1);
    game.WaitToShow("Canvas/Game");
    EXPECT_TRUE(GlobalContants->loadCareerMode);
    // The three mode flags exclude one another here: career is on, open world and tutorial are
    // off.
    EXPECT_FALSE(GlobalContants->loadOpenWorldMode || GlobalContants->loadTutorial);
    EXPECT_TRUE(Scenes::Named("Career"));
    EXPECT_TRUE(PlayerManager::Instance()->Player);

    // Lost, it can be tried again from its start.
    UIGame::Instance()->Complete(false, 0);
    game.Wait(500ms);
    game.Screenshot("level-lost");
    game.Click("Retry");
    // Gives the retry time to begin, so that the wait below doesn't succeed on the game screen of
    // the lost attempt.
    game.Wait(300ms);
    game.WaitToShow("Canvas/Game");
    // The retried level must run at normal speed, whatever the lost screen did to the time scale.
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Scenes::Named("Career"));
    EXPECT_EQ(MApplication->CurrentLevel, 1);

    UIGame::Instance()->Complete(true, 2);
    // Relaunching straight after the win means that the stars and the opened level below must come
    // from storage.
    game.Relaunch();
    game.WaitToShow("Home");
    game.Click("Career");
    game.WaitToShow("Levels");
    game.Screenshot("levels-after-a-win");
    // Two stars were passed to Complete. The win opens level 2 alone, so level 3 stays shut.
    EXPECT_EQ(StarsShown(1), 2);
    EXPECT_TRUE(LevelButton(2).Interactable);
    EXPECT_FALSE(LevelButton(3).Interactable);
}

}  // namespace
}  // namespace Testing
