/*
 * Carries out the main menu's buttons through the panel manager, the scene loader and the device,
 * and prepares the menu scene before its first panel opens. Starting anew and quitting run as
 * callbacks of the yes-no panel, so nothing is cleared or closed before the player agrees.
 */
#include "game/ui/menus/ui_menu.h"

#include "engine/device/device.h"
#include "game/core/flow/load_scene_controller.h"
#include "game/core/session/m_application.h"
#include "game/ui/menus/menu_panel_manager.h"
#include "game/ui/screen/universal_yes_no_panel.h"

namespace Game {

void UIMenu::StartNewGame() {
    UniversalYesNoPanel::Instance()->DisplayOffer("START A NEW GAME?", "All progress will be lost.", [this] {
        PanelManager->ResetSaves();
        PanelManager->OpenPanel(LoadingPanel);
        SceneController->Load();
        Background1->SetActive(false);
    });
}

void UIMenu::CloseApplication() {
    UniversalYesNoPanel::Instance()->ConfirmExit([this] { PanelManager->ExitApplication(); });
}

void UIMenu::MoreGames() { Device::OpenLink(DeveloperPageLink); }

void UIMenu::Rateus() { Device::OpenLink(StoreDetailsLink + std::string(Device::ApplicationId())); }

void MenuPreSetter::OnCreate() {
    Time::SetScale(1);
    if (MApplication->MenuState != Constants::MenuState::Levels) return;
    // The panel manager opens FirstOpen in its OnStart, so the level list has to be in place by
    // then.
    MenuPanelManager->FirstOpen = LevelsPanel;
    // Used up, so that the next visit opens the usual first panel.
    MApplication->MenuState = Constants::MenuState::None;
}

}  // namespace Game
