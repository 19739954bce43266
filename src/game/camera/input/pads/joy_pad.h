#pragma once

#include "game/camera/input/pads/finger_motion.h"
#include "game/camera/input/pads/thumb_stick.h"

namespace Game {

/// The aim pad: it reads a moving finger as a pad does and a resting one as a stick, whose base trails the finger.
/// The parent of thumb and base stands in the screen's bottom right corner.
class JoyPad : public ThumbStick {
public:
    ControlStyle PadControlStyle = ControlStyle::Swipe;
    bool UsePad = true;
    bool UseJoy = true;
    float JoySensitivity = 1;
    float JoySensitivityLimit = 0;  ///< The dead zone, as a share of the range.
    float Multipler = 1;

    /// Cuts out a dead zone of `range * limit` and stretches the rest back over the range.
    static float ClampTwoSided(float value, float range, float limit);

    void ResetJoyPad();

    void OnPointerDown(Ui::Pointer& pointer) override;
    void OnPointerUp(Ui::Pointer& pointer) override { ResetJoyPad(); }

private:
    void OnFrame() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override { ResetJoyPad(); }
    void TrailThumb(Vec2 offset);
    Vec2 StickValue(Vec2 offset) const;

    FingerMotion finger;
};

}  // namespace Game
