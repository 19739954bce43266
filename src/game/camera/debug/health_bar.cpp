/*
 * Draws the empty texture over the whole bar, then the full one over the share that FilledArea
 * computes.
 */
#include "game/camera/debug/health_bar.h"

#include "engine/device/screen.h"
#include "engine/ui/immediate.h"

namespace Game {

Rect HealthBar::WholeArea() const {
    constexpr Vec2 kSize{50, 200};
    return {PosX * Screen::Width(), PosY * Screen::Height(), kSize.x, kSize.y};
}

Rect HealthBar::FilledArea() const {
    constexpr float kFullHealth = 100;
    constexpr float kLargestInset = 5;
    const Rect whole = WholeArea();
    const float share = health / kFullHealth;
    const float inset = health > kSliver ? kLargestInset * Clamp01(1 - share) : 0;
    // The top edge moves down as health falls. At 75 it lies 50 below the bar's top, and the
    // height is 150 - 1.25 = 148.75.
    return {whole.x, whole.y + whole.height * (1 - share), whole.width, whole.height * share - inset};
}

void HealthBar::OnImmediateInterface() {
    Ui::Immediate::DrawTexture(WholeArea(), HealthBarEmpty);
    if (const Rect filled = FilledArea(); !filled.IsEmpty()) Ui::Immediate::DrawTexture(filled, HealthBarFull);
}

}  // namespace Game
