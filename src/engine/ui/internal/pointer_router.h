#pragma once

#include <map>

#include "engine/ui/pointer.h"

namespace Engine::Ui {

/// Turns the mouse and the fingers into pointer events.
class PointerRouter {
public:
    void Update();
    /// Lets go of everything without clicking.
    void ReleaseAll();
    void HandOver(const Object& from, Object& to);

private:
    struct Track {
        Pointer Record;
        Ref<Object> Pressed;
        Ref<Object> Dragged;
    };

    void UpdateMouse();
    void Hover(Ref<Object> object);
    static void Press(Track& track, Vec2 position);
    static void Move(Track& track, Vec2 position);
    static void Release(Track& track, bool mayClick);
    static void HandOver(Track& track, const Object& from, Object& to);

    Track mouse;
    std::map<int, Track> fingers;
    Ref<Object> hovered;
};

}  // namespace Engine::Ui
