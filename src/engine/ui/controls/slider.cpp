/*
 * Keeps a value within its range and shows it through the anchors of fill and handle. Presses and
 * drags go through `SetValue`, so they raise `Changed` just as code does.
 */
#include "engine/ui/controls/slider.h"

namespace Engine::Ui {

void Slider::SetValue(float wanted) {
    // Once stored, a NaN would differ even from itself and count as a change every time.
    if (std::isnan(wanted)) return;
    // Rounds before clamping, so with a maximum of 2.5 a wanted 2.7 ends at 2.5.
    const float before = std::exchange(value, Clamp(WholeNumbers ? Round(wanted) : wanted, min, max));
    ShowValue();
    if (value != before) Changed(value);
}

void Slider::SetRange(float lowest, float highest) {
    min = lowest;
    max = highest;
    // Not the player's doing, so no listener should store it.
    value = Clamp(value, min, max);
    ShowValue();
}

Rectangle& Slider::Track() const {
    const Ref<Rectangle> moving = HandleRect ? HandleRect : FillRect;
    return *(moving ? moving->Host().Parent()->Get<Rectangle>() : Get<Rectangle>());
}

void Slider::OnPointerDown(Pointer& pointer) {
    Control::OnPointerDown(pointer);
    // A press alone already moves the value to the pointer.
    OnDrag(pointer);
}

void Slider::OnDrag(Pointer& pointer) {
    if (!IsUsable()) return;
    const Rect track = Track().LocalRect();
    SetValue(Lerp(min, max, InverseLerp(track.x, track.Max().x, Track().PixelToLocal(pointer.Position).x)));
}

void Slider::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() {
    if (FillRect) FillRect->SetAnchors({0, 0}, {Share(), 1});
    if (HandleRect) HandleRect->SetAnchors({Share(), 0.5f}, {Share(), 0.5f});
}

}  // namespace Engine::Ui
