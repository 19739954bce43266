#include "game/camera/input/pads/touch_pad.h"

namespace Game {

void TouchPad::OnPointerDown(Ui::Pointer& pointer) {
    if (guide) guide->SetActive(false);
    finger.Begin(pointer, ControlType);
}

void TouchPad::OnPointerUp(Ui::Pointer& pointer) {
    finger.End();
    UpdateVirtualAxes({});
}

void TouchPad::OnFrame() {
    if (finger.IsDragging()) UpdateVirtualAxes(finger.Read(ControlType) * Sensitivity);
}

void TouchPad::OnDisable() {
    // A disabled pad does not hear the finger lift.
    finger.End();
    AxisPair::OnDisable();
}

}  // namespace Game
