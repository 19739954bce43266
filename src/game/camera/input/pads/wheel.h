#pragma once

#include <optional>

#include "engine/input/named_input.h"
#include "engine/ui/pointer.h"
#include "game/camera/input/control_names.h"
#include "game/game.h"

namespace Game {

/// A steering wheel that slides its rim under the finger and springs back when let go. Anticlockwise is positive.
class Wheel : public Component, public Ui::PressHandler, public Ui::DragHandler {
public:
    Ref<Object> WheelImage;
    float MaxMinRotationAngle = 540;  ///< Degrees either way.
    float WheelMoveSmoothness = 1;    ///< The share of its angle that it returns in a second.
    std::string horizontalAxisName = ControlNames::HorizontalName;

    void OnPointerDown(Ui::Pointer& pointer) override;
    void OnPointerUp(Ui::Pointer& pointer) override;
    bool WaitsForDragThreshold() const override { return false; }
    void OnDrag(Ui::Pointer& pointer) override;

private:
    void OnEnable() override { horizontalVirtualAxis.emplace(horizontalAxisName); }
    void OnDisable() override;
    void OnPhysicsStep() override;
    void TurnTo(float degrees);
    void LetGo();

    std::optional<VirtualAxis> horizontalVirtualAxis;
    std::optional<Vec3> restPosition;  ///< The picture's own, while it is held.
    std::optional<float> fingerAngle;  ///< Degrees from -90 to 90, while it is held.
    float wheelAngle = 0;
};

}  // namespace Game
