/*
 * Follows the mouse and each finger as a track that remembers what was pressed and what may be
 * dragged, and sends the handlers their events. A press picks both targets from the topmost
 * object, moves may turn into a drag, and the release ends both and perhaps clicks. The targets
 * stay fixed between press and release, wherever the pointer goes, unless HandOver replaces them
 * or a drag takes the press away.
 */
#include "engine/ui/internal/pointer_router.h"

#include "engine/input/input.h"
#include "engine/input/named_input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace Engine::Ui {
namespace {

constexpr float kDragThreshold = 12;  // Canvas units.

Ref<Object> TopmostAt(Vec2 pixel) {
    const std::vector<Ref<Object>> objects = ObjectsAt(pixel);
    return objects.empty() ? nullptr : objects.front();
}

bool BeginsDrag(const Pointer& pointer, const Object& target) {
    const Ref<DragHandler> handler = target.Get<DragHandler>();
    // The threshold grows with the canvas scale: at a factor of 2 the pointer must be 24 pixels
    // from where it went down. A handler that does not wait starts dragging at the first movement.
    return handler && (!handler->WaitsForDragThreshold() ||
                       Distance(pointer.Position, pointer.PressPosition) >= kDragThreshold * Canvas::ScaleFactor());
}

}  // namespace

void PointerRouter::Update() {
    for (const Touch& touch : Touchscreen::Touches()) {
        Track& finger = fingers[touch.Id];
        finger.Record.Id = touch.Id;
        if (touch.Phase == TouchPhase::Began) Press(finger, touch.Position);
        Move(finger, touch.Position);
        if (!touch.IsOver()) continue;
        // A touch that was cancelled rather than ended lets go without a click.
        Release(finger, touch.Phase == TouchPhase::Ended);
        // The track goes with the touch, so an id used again starts with a clean record.
        fingers.erase(touch.Id);
    }
    UpdateMouse();
}

void PointerRouter::UpdateMouse() {
    if (Mouse::IsLocked()) {
        // A locked cursor points at nothing, so whatever was held is let go without a click and
        // the hover ends.
        Release(mouse, false);
        Hover({});
        return;
    }
    Move(mouse, Mouse::Position());
    const Ref<Object> under = TopmostAt(Mouse::Position());
    Hover(HandlerOf<PressHandler>(under));
    if (Keys::WentDown(Key::MouseLeft)) {
        Press(mouse, Mouse::Position());
        // A click on the interface is no shot, whatever happens to the cursor before the button is let go.
        if (under) NamedInput::GiveToInterface(Key::MouseLeft);
    }
    // Not an alternative to the press above: if the button went down and up within one frame, both
    // run and the click still arrives. With nothing held, Release returns at once.
    if (!Keys::IsHeld(Key::MouseLeft)) Release(mouse, true);
    if (Mouse::Wheel() != 0) Send(HandlerOf<WheelHandler>(under), &WheelHandler::OnWheel, Mouse::Wheel());
}

void PointerRouter::ReleaseAll() {
    Release(mouse, false);
    for (auto& [id, finger] : fingers) Release(finger, false);
}

void PointerRouter::HandOver(const Object& from, Object& to) {
    HandOver(mouse, from, to);
    for (auto& [id, finger] : fingers) HandOver(finger, from, to);
}

void PointerRouter::HandOver(Track& track, const Object& from, Object& to) {
    Pointer& pointer = track.Record;
    // Pointers that are up or held by some other object are left alone.
    if (!pointer.IsHeld || (track.Pressed.Get() != &from && track.Dragged.Get() != &from)) return;
    // The old object may be gone from view already; it hears nothing more of this pointer.
    track.Pressed = HandlerOf<PressHandler>(Ref<Object>(to));
    track.Dragged = HandlerOf<DragHandler>(Ref<Object>(to));
    Send(track.Pressed, &PressHandler::OnPointerDown, pointer);
    // The new object's drag starts without a threshold, since the pointer has already passed it;
    // otherwise the finger would seem stuck for a moment.
    if (!pointer.IsDragging || !track.Dragged) return;
    Send(track.Dragged, &DragHandler::OnBeginDrag, pointer);
    Send(track.Dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Hover(Ref<Object> object) {
    if (object == hovered) return;
    // `hovered` already names the new object when the old one hears that it has been left.
    Send(std::exchange(hovered, object), &PressHandler::OnHover, false);
    Send(object, &PressHandler::OnHover, true);
}

void PointerRouter::Press(Track& track, Vec2 position) {
    // Ends a press that is still open, so its handlers hear the release before the targets are
    // replaced.
    Release(track, false);
    Pointer& pointer = track.Record;
    pointer.Position = pointer.PressPosition = position;
    pointer.Delta = {};
    pointer.IsHeld = true;
    const Ref<Object> hit = TopmostAt(position);
    track.Pressed = HandlerOf<PressHandler>(hit);
    track.Dragged = HandlerOf<DragHandler>(hit);
    Send(track.Pressed, &PressHandler::OnPointerDown, pointer);
}

void PointerRouter::Move(Track& track, Vec2 position) {
    Pointer& pointer = track.Record;
    // The exchange yields the old position while storing the new one. The difference is recorded
    // even when nothing can be dragged.
    pointer.Delta = position - std::exchange(pointer.Position, position);
    if (!track.Dragged || pointer.Delta == Vec2{}) return;
    if (!pointer.IsDragging) {
        if (!BeginsDrag(pointer, *track.Dragged)) return;
        pointer.IsDragging = true;
        // Scrolling a list must not click the entry under the finger.
        if (track.Pressed != track.Dragged) Send(std::exchange(track.Pressed, {}), &PressHandler::OnPointerUp, pointer);
        Send(track.Dragged, &DragHandler::OnBeginDrag, pointer);
    }
    Send(track.Dragged, &DragHandler::OnDrag, pointer);
}

void PointerRouter::Release(Track& track, bool mayClick) {
    Pointer& pointer = track.Record;
    // Held state and targets are cleared before any event goes out, so a handler that causes
    // another release finds nothing left to let go of.
    if (!std::exchange(pointer.IsHeld, false)) return;
    const Ref<Object> pressed = std::exchange(track.Pressed, {});
    const Ref<Object> dragged = std::exchange(track.Dragged, {});
    // Decided before OnPointerUp is sent, because that handler may move or hide what lies under
    // the pointer. A click needs the same press handler at both ends; after a drag took the press
    // away, `pressed` is empty and there is none.
    const bool isClick = mayClick && pressed && HandlerOf<PressHandler>(TopmostAt(pointer.Position)) == pressed;
    Send(pressed, &PressHandler::OnPointerUp, pointer);
    if (isClick) Send(pressed, &PressHandler::OnPointerClick, pointer);
    if (std::exchange(pointer.IsDragging, false)) Send(dragged, &DragHandler::OnEndDrag, pointer);
}

}  // namespace Engine::Ui
