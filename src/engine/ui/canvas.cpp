/*
 * Scales and centres a canvas on the screen, and keeps it registered with `InterfaceSystem` while
 * enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/device/screen.h"
#include "engine/ui/internal/interface_system.h"

namespace Engine::Ui {

float Canvas::ScaleFactor() {
    const Vec2 ratio = Vec2(Screen::Size()) / kReferenceSize;
    // On 2400 by 1080 the ratios are 1.25 and 1; the smaller one leaves a canvas of 2400 by 1080
    // units.
    return std::min(ratio.x, ratio.y);
}

void Canvas::FitScreen() {
    const Vec2 screen = Screen::Size();
    const float scale = ScaleFactor();
    if (Host().LocalScale() != Vec3(scale)) Host().SetLocalScale(Vec3(scale));
    if (Position() != Vec3(screen * 0.5f, 0)) Host().SetPosition(Vec3(screen * 0.5f, 0));
    Host().GetOrAdd<Rectangle>().SetSize(screen / scale);
}

void Canvas::OnEnable() {
    FitScreen();
    Use<InterfaceSystem>().Add(*this);
}

void Canvas::OnDisable() { Use<InterfaceSystem>().Remove(*this); }

}  // namespace Engine::Ui
