#pragma once

#include <optional>

#include "engine/input/named_input.h"
#include "engine/ui/pointer.h"
#include "game/game.h"

namespace Engine::Ui {
class Rectangle;
}

namespace Game {

class MiniMap;

/// The full map's face: a tap sets or clears the waypoint and presses the station under it, a drag moves the view.
class TouchPadForUserMark : public Component, public Ui::PressHandler, public Ui::DragHandler {
public:
    Ref<Ui::Rectangle> MainRect;  ///< The map's picture on screen.
    Ref<MiniMap> map;

    /// Metres from the camera's ground point to where `pixel` shows on the picture.
    Vec3 OffsetOf(Vec2 pixel) const;

    void OnPointerDown(Ui::Pointer& pointer) override { isDrag = false; }
    void OnPointerUp(Ui::Pointer& pointer) override;
    void OnBeginDrag(Ui::Pointer& pointer) override { isDrag = true; }
    void OnDrag(Ui::Pointer& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool isDrag = false;
    std::optional<VirtualAxis> horizontal, vertical;
    std::int64_t dragFrame = -1;
};

/// Feeds the map's zoom axis from two fingers drawn apart or together, or from the mouse wheel.
class ZoomPinch : public Component, public Ui::PressHandler, public Ui::WheelHandler {
public:
    static constexpr float kWheelNotch = 5;  ///< Zoom units a notch of the wheel gives.

    std::string AxisName = "MapZoom";

    void OnPointerDown(Ui::Pointer& pointer) override { touching = true; }
    void OnPointerUp(Ui::Pointer& pointer) override { touching = false; }
    /// Away from the player zooms in, as spread fingers do.
    void OnWheel(float notches) override { wheel -= notches * kWheelNotch; }

private:
    void OnEnable() override { axis.emplace(AxisName); }
    void OnDisable() override {
        axis.reset();
        touching = false;
    }
    void OnFrame() override;

    bool touching = false;
    float wheel = 0;
    std::optional<VirtualAxis> axis;
    float deltaMagnitudeDiff = 0;
};

}  // namespace Game
