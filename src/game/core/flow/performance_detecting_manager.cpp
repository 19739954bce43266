/*
 * Hides the menu's first panel and starts the scene controller, unless a measurement already
 * exists.
 */
#include "game/core/flow/performance_detecting_manager.h"

#include "engine/animation/animator.h"
#include "game/core/benchmark/performance_detecting.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Game {

void PerformanceDetectingManager::OnStart() {
    if (PerformanceDetecting::IsDetected()) return;
    // Emptying `FirstOpen` also leaves the menu manager without a reference to the hidden panel.
    std::exchange(MenuPanelManager->FirstOpen, {})->Host().SetActive(false);
    Get<LoadSceneController>()->Load();
}

}  // namespace Game
