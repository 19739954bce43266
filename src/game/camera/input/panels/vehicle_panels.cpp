/*
 * Enables sticks and pedals when a vehicle panel opens, disables them when it closes, and shows
 * the get-out button after a delay.
 */
#include "game/camera/input/panels/vehicle_panels.h"

namespace Game {

void CarControlPanel::EnableSticks(bool enabled) {
    // Includes inactive sticks, so one that is hidden now has the right state when it is shown.
    for (const Ref<ThumbStick>& stick : Host().GetAllInChildren<ThumbStick>(Inactive::Include))
        stick->SetEnabled(enabled);
}

void BoardingControlPanel::OnOpen() {
    GetOutButton->SetActive(false);
    CallAfter(GetInAnimationLength, &BoardingControlPanel::DefferedGetOutButtonActivate);
}

void BoardingControlPanel::OnClose() {
    // Without this, a panel closed during the delay would still have its button shown later.
    CancelCalls(&BoardingControlPanel::DefferedGetOutButtonActivate);
    GetOutButton->SetActive(false);
}

void PedalControlPanel::OnOpen() {
    EnableControls(true);
    BoardingControlPanel::OnOpen();
}

void PedalControlPanel::OnClose() {
    EnableControls(false);
    BoardingControlPanel::OnClose();
}

void PedalControlPanel::EnableControls(bool enabled) {
    for (const Ref<Joystick>& stick : Joysticks) stick->SetEnabled(enabled);
    ButtonManager->SetEnabled(enabled);
}

void MechControlPanel::EnableToSideRotationButtons() {
    RotateLeft->SetActive(true);
    RotateRight->SetActive(true);
}

}  // namespace Game
