#pragma once

#include "engine/ui/pointer.h"
#include "game/game.h"

namespace Game {

enum class ControlStyle {
    Absolute,  ///< The direction from a fixed point.
    Relative,  ///< The direction from where the finger landed.
    Swipe,     ///< The direction of the frame's movement.
    Look,      ///< The frame's movement, as a share of the screen's longer side.
};

/// Turns the movement of one finger on a pad into a value.
class FingerMotion {
public:
    Vec2 onDownPosition;  ///< Pixels. The fixed point of the absolute style.

    void Begin(Ui::Pointer& pointer, ControlStyle style);
    void End() { pointerData = {}; }
    bool IsDragging() const { return pointerData.Id() != 0; }

    /// The last known position once the pointer is gone.
    Vec2 GetInputPosition();
    /// Once a frame.
    Vec2 Read(ControlStyle style);

private:
    Ref<Ui::Pointer> pointerData;
    Vec2 previousTouchPos;
    Vec2 lastInput;
};

}  // namespace Game
