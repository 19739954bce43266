/*
 * Holds an on/off state and shows one of two marks for it.
 */
#include "engine/ui/controls/toggle.h"

namespace Engine::Ui {

void Toggle::SetOn(bool on) {
    if (on == isOn) return;
    // State and marks are settled before listeners run, so they see the new state.
    isOn = on;
    ShowMarks();
    Changed(on);
}

void Toggle::OnPointerClick(Pointer& pointer) {
    if (IsUsable()) SetOn(!isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowMarks();
}

void Toggle::ShowMarks() {
    if (OnMark) OnMark->SetActive(isOn);
    if (OffMark) OffMark->SetActive(!isOn);
}

}  // namespace Engine::Ui
