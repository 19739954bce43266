/*
 * Opens the first level in the profile, builds the level buttons and starts the chosen level. A
 * press reaches SelectLevel, which records the level and shows the loading panel; after a delay,
 * LoadLevel sets the mode flags and loads the city scene. LevelReset reloads the current scene
 * instead.
 */
#include "game/economy/levels/level_select_manager.h"

#include "engine/scene/scenes.h"
#include "engine/serial/enum_names.h"
#include "game/core/profile/levels_profile.h"
#include "game/core/session/constants.h"
#include "game/core/session/game_manager.h"
#include "game/core/session/global_contants.h"
#include "game/core/session/m_application.h"
#include "game/economy/levels/level_button_controller.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Game {
namespace {

constexpr int kFirstLevel = 1;

}  // namespace

void LevelSelectManager::OnCreate() {
    // This comes before the buttons are built, so that the first one reads the opened state. The
    // info is read, changed and written back whole, which keeps its other values.
    if (LevelInfo first = LevelsProfile::GetLevelInfo(kFirstLevel); !first.IsAvailable) {
        first.IsAvailable = true;
        LevelsProfile::SetLevelInfo(kFirstLevel, first);
    }
    if (!LevelButtonPrefab) return;
    // Levels run from 1 up to and including LevelsCount, so the default of 0 builds no buttons.
    for (int level = kFirstLevel; level <= LevelsCount; ++level) {
        Object& button = LevelButtonPrefab.Instantiate(Host());
        button.SetName(fmt::format("Level {}", level));
        button.SetLocalScale(Vec3(1));
        // The callback holds a plain pointer to this manager, so a button must not be pressed once
        // the manager is gone.
        button.Get<LevelButtonController>()->Init([this](int chosen) { SelectLevel(chosen); },
                                                  LevelsProfile::GetLevelInfo(level), level);
        button.SetActive(true);
    }
}

void LevelSelectManager::SelectLevel(int level) {
    if (GameManager::ShowDebugs()) Log::Info("Selected level = {}", level);
    MApplication->CurrentLevel = level;
    if (MenuPanelManager && LoadingPanel) MenuPanelManager->OpenPanel(LoadingPanel);
    CallAfter(kLoadDelay, &LevelSelectManager::LoadLevel);
}

void LevelSelectManager::LoadLevel() {
    // The career is a layer of the city, which loads it by these flags: the city itself must come first.
    GlobalContants->loadCareerMode = true;
    GlobalContants->loadOpenWorldMode = false;
    GlobalContants->loadTutorial = false;
    Scenes::LoadAsync(EnumName(Constants::Scenes::Environment));
}

void LevelReset::OnPointerClick(Ui::Pointer&) {
    // The lost level froze the game, and the time scale outlives the scene.
    Time::SetScale(1);
    Scenes::LoadAsync(Scenes::Current().Name());
}

}  // namespace Game
