#pragma once

#include <map>

#include "game/camera/input/panels/control_panel.h"
#include "game/core/singleton.h"

namespace Game {

class MenuPanelManager;

/// Keeps exactly one of the control panels below it open, through the menu panel manager on its object.
class ControlsPanelManager : public Component, public Singleton<ControlsPanelManager, Lookup::Search> {
public:
    static constexpr auto kMissing = "There are no controls at UI/Canvas/Game/Controls";

    /// Throws when two panels are of one kind.
    void SetUpPanels();
    /// Throws, and changes nothing, when there is no panel of that kind.
    void SwitchPanel(ControlsType controlsType);
    /// A panel that has no sub-panels ignores the index.
    void SwitchSubPanel(ControlsType controlsType, int subPanelIndex);

    ControlsType ActiveType() const { return activePanel ? activePanel->GetPanelType() : ControlsType::None; }
    Object& GetControlPanel(ControlsType controlsType);
    /// The control panel that this manager, or one nested in its first panel, opens first.
    static ControlPanel& GetControlPanel(const MenuPanelManager& menuPanelManager);

private:
    void OnCreate() override;

    std::map<ControlsType, Ref<ControlPanel>> panels;
    Ref<ControlPanel> activePanel;
};

}  // namespace Game
