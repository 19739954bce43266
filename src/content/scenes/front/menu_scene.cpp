/*
 * Defines the Menu scene: persistent managers, backdrop, showcase, menu, opening stage and, last,
 * the gate to the benchmark. The order follows the references, as AddMainMenu takes the sound
 * manager, the backdrop and the showcase, and the opening stage takes the canvas found below the
 * UI object.
 */
#include "content/scenes/front/backdrop.h"
#include "content/scenes/front/opening_stage.h"
#include "content/scenes/persistent_managers.h"
#include "content/screens/menu/character_screen.h"
#include "content/screens/menu/main_menu.h"
#include "game/core/audio/local_sound_manager.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/flow/performance_detecting_manager.h"
#include "game/core/flow/scene_switch_dravlock.h"
#include "game/core/quality/quality_manager.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Content {
namespace {

void Build(Scene& scene) {
    AddPersistentManagers(scene);
    MainMenuSwitcher& backdrop = AddBackdrop(scene, QualityManager::QualityLevel());
    Object& showcase = AddShowcase(scene);
    Object& ui = scene.Add("UI");
    AddMainMenu(ui, *scene.Get<LocalSoundManager>(), backdrop, showcase);
    // The result of Find is dereferenced, so the menu's canvas must keep the name "Canvas". The
    // stage hides that canvas until the hero's entrance is over.
    AddOpeningStage(scene, *ui.Find("Canvas"), showcase);

    Object& gate = scene.Add("Benchmark Gate");
    gate.Add<LoadSceneController>().SceneToLoad = Constants::Scenes::PerformanceDetecting;
    PerformanceDetectingManager& manager = gate.Add<PerformanceDetectingManager>();
    manager.MenuPanelManager = scene.Get<MenuPanelManager>();
    // It must be asked before the first panel opens.
    manager.SetCreationOrder(-1);
}

const Registration kScene([] { Scenes::Define("Menu", Build, SceneSwitch_Dravlock::kMenuIndex); });

}  // namespace
}  // namespace Content
