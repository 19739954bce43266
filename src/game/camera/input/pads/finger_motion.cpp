/*
 * Measures a finger's travel from a point that the style chooses: fixed, where the finger landed,
 * or where it was at the last read.
 */
#include "game/camera/input/pads/finger_motion.h"

#include "engine/device/screen.h"

namespace Game {

void FingerMotion::Begin(Ui::Pointer& pointer, ControlStyle style) {
    pointerData = pointer;
    if (style != ControlStyle::Absolute) onDownPosition = previousTouchPos = pointer.Position;
}

Vec2 FingerMotion::GetInputPosition() {
    if (pointerData) lastInput = pointerData->Position;
    return lastInput;
}

Vec2 FingerMotion::Read(ControlStyle style) {
    // Has to come before previousTouchPos is overwritten, or the travel would be zero each time.
    if (style == ControlStyle::Look || style == ControlStyle::Swipe) onDownPosition = previousTouchPos;
    previousTouchPos = GetInputPosition();
    const Vec2 travel = previousTouchPos - onDownPosition;
    const auto maxScreenSide = static_cast<float>(std::max(Screen::Width(), Screen::Height()));
    // On a 2000 by 1000 screen, 100 pixels across give 0.05 in the Look style.
    return style == ControlStyle::Look ? travel / maxScreenSide : Normalized(travel);
}

}  // namespace Game
