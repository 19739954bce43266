/*
 * Switches layouts by closing the current one, opening the next and then moving held fingers
 * across.
 */
#include "game/camera/input/panels/control_panel.h"

#include "engine/animation/animator.h"

namespace Game {

Ref<Animator> ControlPanel::GetPanelAnimator() const { return Get<Animator>(); }

void SubPanelsController::OnOpen(int index) {
    // The index starts at 0, so asking for the first layout before any switch does nothing.
    if (index == currentPanelIndex || index < 0 || index >= std::ssize(ControlPanels)) return;

    Object& closing = *ControlPanels[currentPanelIndex];
    closing.SetActive(false);
    if (const Ref<ControlPanel> panel = closing.Get<ControlPanel>()) panel->OnClose();

    Object& opening = *ControlPanels[index];
    opening.SetActive(true);
    if (const Ref<ControlPanel> panel = opening.Get<ControlPanel>()) {
        panel->OnOpen();
        // Follows OnOpen, which is where a panel enables the controls that take over the fingers.
        if (const Ref<ControlPanel> previous = closing.Get<ControlPanel>()) panel->TakeFingersFrom(*previous);
    }
    currentPanelIndex = index;
}

}  // namespace Game
