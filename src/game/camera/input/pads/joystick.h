#pragma once

#include "engine/math/curve.h"
#include "game/camera/input/pads/thumb_stick.h"

namespace Game {

/// The move stick. Its value is held to a square, so a diagonal is full on both axes; its thumb to a circle.
class Joystick : public ThumbStick, public Ui::DragHandler {
public:
    bool DebugLog = false;
    bool StaticPosition = false;                            ///< It does not jump to the touch.
    Curve InputModefaer = Curve::Linear({{0, 0}, {1, 1}});  ///< From deflection to value.

    void ResetJoyStick();

    void OnPointerDown(Ui::Pointer& pointer) override;
    void OnPointerUp(Ui::Pointer& pointer) override { ResetJoyStick(); }
    bool WaitsForDragThreshold() const override { return false; }
    void OnDrag(Ui::Pointer& pointer) override;
    void OnEndDrag(Ui::Pointer& pointer) override { ResetJoyStick(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override { ResetJoyStick(); }
    Vec2 CalcInput(Vec2 pixel);
};

}  // namespace Game
