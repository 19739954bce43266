#pragma once

#include "game/camera/input/pads/axis_pair.h"
#include "game/camera/input/pads/finger_motion.h"

namespace Game {

/// The look pad: an area over which a finger is dragged.
class TouchPad : public AxisPair, public Ui::PressHandler {
public:
    float Sensitivity = 1;
    ControlStyle ControlType = ControlStyle::Look;
    Ref<Object> guide;  ///< A hint that shows until the first touch.

    void OnPointerDown(Ui::Pointer& pointer) override;
    void OnPointerUp(Ui::Pointer& pointer) override;

private:
    void OnFrame() override;
    void OnDisable() override;

    FingerMotion finger;
};

}  // namespace Game
