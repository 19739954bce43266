#pragma once

#include "engine/ui/controls/control.h"

namespace Engine::Ui {

/// A value on a horizontal track. Without `Interactable` and a disabled look it serves as a bar.
class Slider : public Control, public DragHandler {
public:
    Ref<Rectangle> FillRect;    ///< Stretched over the value's share of its parent.
    Ref<Rectangle> HandleRect;  ///< Anchored at the value's share of its parent.
    bool WholeNumbers = false;
    Event<float> Changed;

    float Value() const { return value; }
    /// Held to the range. Raises `Changed` only on a change.
    void SetValue(float wanted);
    float MinValue() const { return min; }
    float MaxValue() const { return max; }
    void SetRange(float lowest, float highest);
    void SetMaxValue(float highest) { SetRange(min, highest); }
    /// From 0 to 1.
    float Share() const { return InverseLerp(min, max, value); }
    /// The rectangle from whose left to whose right edge the value runs.
    Rectangle& Track() const;

    void OnPointerDown(Pointer& pointer) override;
    bool WaitsForDragThreshold() const override { return false; }
    void OnDrag(Pointer& pointer) override;

private:
    void OnEnable() override;
    void ShowValue();

    float min = 0;
    float max = 1;
    float value = 0;
};

}  // namespace Engine::Ui
