/*
 * Shows a warning panel whose image fades back and forth between two alphas until it is switched
 * off.
 */
#include "game/ui/screen/danger_indicator.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Game {

void DangerIndicator::OnCreate() {
    RegisterInstance();
    if (Panel) image = Panel->Get<Ui::Image>();
    // Without the image the warning can still show its message, but OnFrame does not pulse it.
    if (!image) Log::Error("Set panel for danger indicator and check that panel have component 'Image'");
    Deactivate();
}

void DangerIndicator::Activate(std::string_view message) {
    if (IsActive) return;
    Text->Value = message;
    Panel->SetActive(true);
    IsActive = true;
}

void DangerIndicator::Deactivate() {
    if (std::exchange(IsActive, false)) Panel->SetActive(false);
}

void DangerIndicator::OnFrame() {
    if (!IsActive || !image) return;
    const float alpha = image->RenderAlpha();
    // Waits until the running fade reaches its end. An image that starts at alpha 1 is at the
    // maximum already, so the first fade goes down to 0.
    if (increase ? alpha < MaxAlpha : alpha > MinAlpha) return;
    increase = !increase;
    image->CrossFadeAlpha(increase ? MaxAlpha : MinAlpha, Duration);
}

}  // namespace Game
