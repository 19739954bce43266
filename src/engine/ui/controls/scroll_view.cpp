/*
 * Keeps a distance between 0 and the overhang and places `Content` by it. Drags move it directly
 * while `OnAfterAnimation` measures their speed; once released, it coasts on that speed.
 */
#include "engine/ui/controls/scroll_view.h"

namespace Engine::Ui {
namespace {

constexpr float kCoastingDrag = 4;  // A second.
constexpr float kSpeedSmoothing = 0.4f;

}  // namespace

Rectangle& ScrollView::Viewport() const { return *Content->Host().Parent()->Get<Rectangle>(); }

// Content smaller than the viewport gives 0, which pins it to its start.
float ScrollView::Overhang() const { return std::max(0.0f, (Content->Size() - Viewport().Size())[Direction]); }

float ScrollView::Progress() const { return InverseLerp(0, Overhang(), scrolled); }

float ScrollView::Travel(const Pointer& pointer) const {
    // Pixels become units. Sideways the sign flips, since dragging left moves forward.
    const Vec2 moved = pointer.Delta / Vec2(Host().Scale());
    return Direction == Vertical ? moved.y : -moved.x;
}

void ScrollView::OnDrag(Pointer& pointer) { ScrollTo(scrolled + Travel(pointer)); }

void ScrollView::OnWheel(float notches) {
    speed = 0;
    ScrollTo(scrolled - notches * WheelStep);
}

void ScrollView::OnDisable() {
    dragger = {};
    speed = 0;
}

void ScrollView::OnAfterAnimation() {
    const float seconds = std::min(Time::RealDelta(), Time::kLongestFrame);
    if (!dragger) {
        speed *= std::exp(-kCoastingDrag * seconds);
        // Runs even at speed 0, so the distance is clamped again when the content shrinks.
        ScrollTo(scrolled + speed * seconds);
    } else if (seconds > 0) {
        // Smooths out single jerky frames: from 0, a steady 1000 gives 400, then 640.
        speed = Lerp(speed, Travel(*dragger) / seconds, kSpeedSmoothing);
    }
    if (Thumb) PlaceThumb();
}

void ScrollView::ScrollTo(float distance) {
    scrolled = Clamp(distance, 0, Overhang());
    Vec2 position = Content->AnchoredPosition();
    position[Direction] = Direction == Vertical ? scrolled : -scrolled;
    Content->SetAnchoredPosition(position);
}

void ScrollView::PlaceThumb() {
    Thumb->Host().SetActive(Overhang() > 0);
    if (Overhang() <= 0) return;
    const float visible = Viewport().Size()[Direction] / Content->Size()[Direction];
    Vec2 min{0, 0}, max{1, 1};
    // Vertical anchors count from the bottom, so progress is reversed: with a quarter visible, the
    // start gives 0.75 to 1.
    min[Direction] = (Direction == Vertical ? 1 - Progress() : Progress()) * (1 - visible);
    max[Direction] = min[Direction] + visible;
    Thumb->SetAnchors(min, max);
}

}  // namespace Engine::Ui
