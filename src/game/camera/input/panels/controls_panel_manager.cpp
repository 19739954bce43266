/*
 * Maps each kind of control to its panel and changes the open one through the MenuPanelManager on
 * the same object. Creation gathers the panels, finds the one that opens first and opens it. A
 * switch closes the old panel, has the menu manager open the new one by its animator, calls its
 * OnOpen and then records it as active.
 */
#include "game/camera/input/panels/controls_panel_manager.h"

#include "engine/animation/animator.h"
#include "game/ui/menus/menu_panel_manager.h"

namespace Game {

void ControlsPanelManager::OnCreate() {
    ReplaceInstance();
    SetUpPanels();
    MenuPanelManager& panelManager = *Get<MenuPanelManager>();
    activePanel = GetControlPanel(panelManager);
    // Its manager would only open it at the start, and a switch before that would leave it showing.
    panelManager.OpenPanel(panelManager.FirstOpen);
    activePanel->OnOpen();
}

void ControlsPanelManager::SetUpPanels() {
    panels.clear();
    // Inactive objects count too, or a panel hidden at this moment would be missing from the map.
    for (const Ref<ControlPanel>& panel : Host().GetAllInChildren<ControlPanel>(Inactive::Include)) {
        // Their SubPanelsController chooses among them, and two left at the default kind would
        // count as duplicates and throw.
        if (panel.As<SubPanel>()) continue;
        const bool isFirstOfKind = panels.emplace(panel->GetPanelType(), panel).second;
        if (!isFirstOfKind) throw std::logic_error(panel->Host().Path() + " is the second control panel of its kind");
    }
}

void ControlsPanelManager::SwitchPanel(ControlsType controlsType) {
    const Ref<ControlPanel> panel = panels.at(controlsType);
    // Asking for the active panel again must not close and reopen its controls.
    if (!panel || panel == activePanel) return;
    activePanel->OnClose();
    Get<MenuPanelManager>()->OpenPanel(panel->GetPanelAnimator());
    panel->OnOpen();
    activePanel = panel;
}

void ControlsPanelManager::SwitchSubPanel(ControlsType controlsType, int subPanelIndex) {
    SwitchPanel(controlsType);
    // Also reached when that kind was already active, in which case just the layout changes.
    if (const Ref<SubPanelsController> layouts = activePanel.As<SubPanelsController>()) layouts->OnOpen(subPanelIndex);
}

Object& ControlsPanelManager::GetControlPanel(ControlsType controlsType) {
    // Gathers the panels afresh, so this does not rely on OnCreate having run.
    SetUpPanels();
    return panels.at(controlsType)->Host();
}

ControlPanel& ControlsPanelManager::GetControlPanel(const MenuPanelManager& menuPanelManager) {
    const Object& first = menuPanelManager.FirstOpen->Host();
    if (const Ref<ControlPanel> panel = first.Get<ControlPanel>()) return *panel;
    // Follows the first panel of each nested manager until one holds a ControlPanel.
    if (const Ref<MenuPanelManager> nested = first.Get<MenuPanelManager>()) return GetControlPanel(*nested);
    Log::Error("Check {} for a ControlPanel or MenuPanelManager component", first.Path());
    throw std::invalid_argument("Can't find ControlPanel component or MenuPanelManager");
}

}  // namespace Game
