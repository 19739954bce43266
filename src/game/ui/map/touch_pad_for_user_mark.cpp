#include "game/ui/map/touch_pad_for_user_mark.h"

#include "engine/input/input.h"
#include "engine/ui/rectangle.h"
#include "game/ui/map/mini_map.h"

namespace Game {

Vec3 TouchPadForUserMark::OffsetOf(Vec2 pixel) const {
    // The picture's own size on screen, so that the tap lands under the finger at any shape of window.
    const Rect shown = MainRect->ScreenRect();
    const Vec2 fromMiddle = pixel - shown.Center();
    const float size = map->Size();
    return {fromMiddle.x * 2 * size / shown.width, 0, fromMiddle.y * 2 * size / shown.height};
}

void TouchPadForUserMark::OnPointerUp(Ui::Pointer& pointer) {
    if (!map) return;
    const Vec3 offset = OffsetOf(pointer.Position);
    if (!isDrag) map->LocateUserMark(offset);
    // Pressed stations answer a drag too, as the fingers of the metro's riders expect.
    map->MarkOnClick(offset);
}

void TouchPadForUserMark::OnDrag(Ui::Pointer& pointer) {
    if (!map || !horizontal) return;
    // In shares of the picture: at the map's scroll speed of 2 the city follows the finger.
    const Rect shown = MainRect->ScreenRect();
    horizontal->Set(pointer.Delta.x / shown.width);
    vertical->Set(pointer.Delta.y / shown.height);
    dragFrame = Time::FrameCount();
}

void TouchPadForUserMark::OnEnable() {
    horizontal.emplace(MiniMap::HorizontalScrollAxis);
    vertical.emplace(MiniMap::VerticalScrollAxis);
}

void TouchPadForUserMark::OnDisable() {
    horizontal.reset();
    vertical.reset();
}

void TouchPadForUserMark::OnFrame() {
    if (dragFrame == Time::FrameCount() || !horizontal) return;
    horizontal->Set(0);
    vertical->Set(0);
}

void ZoomPinch::OnFrame() {
    if (!axis) return;
    const auto touches = Touchscreen::Touches();
    deltaMagnitudeDiff = 0;
    if (touching && touches.size() == 2) {
        const Touch& a = touches[0];
        const Touch& b = touches[1];
        const float before = Distance(a.Position - a.Delta, b.Position - b.Delta);
        deltaMagnitudeDiff = before - Distance(a.Position, b.Position);
    }
    axis->Set(deltaMagnitudeDiff + std::exchange(wheel, 0.0f));
}

}  // namespace Game
