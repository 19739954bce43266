/*
 * Draws a stat as a slider with an optional blink, or as a plain number. Both displays find their
 * parts on first use and switch themselves off when one is missing.
 */
#include "game/economy/stats/stat_displays.h"

#include "engine/animation/animator.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {
namespace {

/// The display's `part`, looked up on its object when unset. Without one the display reports it and switches off.
template <class T>
Ref<T> Require(Component& display, Ref<T>& part, std::string_view name) {
    // `part` is the display's own field, so the lookup result is kept. Disabling the display also
    // stops the error from being logged again.
    if (!part) part = display.Get<T>();
    if (!part && display.IsEnabled()) {
        Log::Error("Can't find {}", name);
        display.SetEnabled(false);
    }
    return part;
}

}  // namespace

Ref<Ui::Slider> StatBar::Slider() { return Require(*this, slider, "Slider"); }

void StatBar::OnCreate() {
    if (DoSetColor && Slider()) PaintFill();
    if (!BlinkingAnimator) BlinkingAnimator = GetInChildren<Animator>();
    if (BlinkingAnimator) blinkingImage = BlinkingAnimator->Get<Ui::Image>();
    if (!blinkingImage) Log::Error("{}", BlinkingAnimator ? "Can't find blinkingImage" : "Can't find blinkingAnimator");
    // The base method starts the slow updates, so an override has to call it.
    CharacterStatDisplay::OnCreate();
}

void StatBar::PaintFill() {
    if (!slider->FillRect) return Log::Error("Can't set the color because fillRect is null");
    const Ref<Ui::Image> fillImage = slider->FillRect->Get<Ui::Image>();
    if (!fillImage) return Log::Error("Can't set the color because can't find Image");
    fillImage->Color = BarColor;
}

void StatBar::OnEnable() {
    // delayedBlink is set only after Blink has found an image, so the image exists here.
    if (std::exchange(delayedBlink, false)) Blink(blinkingImage->Color);
}

void StatBar::UpdateDisplayValue() {
    // With current 30, max 120 and fillAmountPercent 0.8 the slider is set to 0.2.
    if (Slider()) slider->SetValue(fillAmountPercent * Clamp01(current / max));
}

void StatBar::OnChanged(float) {
    if (DoBlink) Blink(BarColor);
}

void StatBar::Blink(Color color) {
    // The image was found through the animator, so this test covers the trigger below too.
    if (!blinkingImage) return;
    if (DoSetColor) blinkingImage->Color = color.WithAlpha(0);
    delayedBlink = !IsLive();
    if (IsLive()) BlinkingAnimator->SetTrigger("Blink");
}

void StatText::UpdateDisplayValue() {
    // Rounds to a whole number: 99.6 is shown as "100".
    if (Require(*this, text, "Text")) text->Value = fmt::format("{:.0f}", current);
}

}  // namespace Game
