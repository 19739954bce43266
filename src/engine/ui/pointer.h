#pragma once

#include "engine/scene/component.h"

namespace Engine::Ui {

/// The mouse or a finger, in screen pixels. The record stays live while the pointer is held: keep a `Ref` to it.
struct Pointer : Tracked {
    static constexpr int kMouse = -1;

    int Id = kMouse;  ///< A finger has its touch's id.
    Vec2 Position;
    Vec2 Delta;  ///< Since the last frame.
    Vec2 PressPosition;
    bool IsHeld = false;
    bool IsDragging = false;
};

/// For components. A press goes to the object that was hit or the nearest one above it with such a handler, and
/// stays with that object wherever the pointer goes.
class PressHandler {
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(Pointer& pointer) {}
    /// Also when a drag handler further up takes the pointer over, and when the window loses focus.
    virtual void OnPointerUp(Pointer& pointer) {}
    /// After the release, if that happened on the object.
    virtual void OnPointerClick(Pointer& pointer) {}
    virtual void OnHover(bool isOver) {}
};

/// For components; found the same way, from where the press began.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// False for a control that must follow the very first pixel.
    virtual bool WaitsForDragThreshold() const { return true; }
    virtual void OnBeginDrag(Pointer& pointer) {}
    /// In each frame in which the pointer has moved.
    virtual void OnDrag(Pointer& pointer) {}
    virtual void OnEndDrag(Pointer& pointer) {}
};

class WheelHandler {
public:
    virtual ~WheelHandler() = default;
    virtual void OnWheel(float notches) = 0;
};

/// The object itself or the nearest above it that has a live `Handler`.
template <class Handler>
Ref<Object> HandlerOf(Ref<Object> object) {
    for (; object; object = object->Parent()) {
        for (const Ref<Handler>& handler : object->GetAll<Handler>()) {
            if (handler.template As<Component>()->IsLive()) return object;
        }
    }
    return {};
}

/// Sends an event to the object's live handlers: `Send(below, &PressHandler::OnPointerDown, pointer)`.
template <class Handler, class Parameter>
void Send(Ref<Object> object, void (Handler::*event)(Parameter), std::type_identity_t<Parameter> argument) {
    if (!object) return;
    for (const Ref<Handler>& handler : object->GetAll<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (!component || !component->IsLive()) continue;
        Guarded(component, "a pointer event", [&] { (*handler.*event)(argument); });
    }
}

}  // namespace Engine::Ui
