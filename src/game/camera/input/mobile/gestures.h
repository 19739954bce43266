#pragma once

#include <optional>

#include "game/camera/input/mobile/base_control.h"

namespace Game::Mobile {

/// A control for a gesture of two fingers that land in its area.
class Gesture : public BaseControl {
public:
    float Sensitivity = 1;
    bool Active = false;

    void Init(const TouchProcessor& processor) override;
    void Draw() override;

protected:
    explicit Gesture(const char* caption) : caption(caption) {}

    void ListFields(LayoutFields& fields) override;
    /// From the first finger to the second; nothing unless both are down and began in the area.
    std::optional<Vec2> ClaimFingers();

private:
    const char* caption;
};

class Zoom : public Gesture {
public:
    Zoom() : Gesture("Zoom area") {}

    float ZoomDelta = 0;  ///< Negative while the fingers spread.
    bool ReverseZoom = false;

    ControlType Type() const override { return ControlType::Zoom; }

private:
    void ListFields(LayoutFields& fields) override;
    void DetectTouches() override;

    float lastDistance = 0;
};

class Rotate : public Gesture {
public:
    Rotate() : Gesture("Rotate area") {}

    float RotateAngle = 0;  ///< Positive while the fingers turn anticlockwise.

    ControlType Type() const override { return ControlType::Rotate; }

private:
    void DetectTouches() override;

    std::optional<Vec2> lastVector;
};

/// One finger pans at once; two must first have moved the same way for a few frames.
class Pan : public Gesture {
public:
    Pan() : Gesture("Pan area") {}

    Vec2 PanPosition;  ///< Pixels.
    bool DoublePan = true;

    ControlType Type() const override { return ControlType::Pan; }
    void GameUpdate() override;
    bool IsPanning() const { return Active && Operations >= kOperationsToPan; }

private:
    static constexpr int kOperationsToPan = 4;

    void ListFields(LayoutFields& fields) override;
    void DetectTouches() override;
    void CountOperations();
    void FollowLandingsAndLifts(const SimTouch& first, const SimTouch& second);
    void CompareDirections(const SimTouch& first, const SimTouch& second);

    bool Operating = false;  ///< The fingers moved as a pan does in the last frame.
    int Operations = 0;      ///< Such frames; the count leaks away.
    float OperationTimer = 0;
    float negTimeout = 0;  ///< Seconds for which a pinch rules out a pan.
    Vec2 offset;           ///< Keeps the position from jumping when the second finger takes over.
    Vec2 start0, start1;   ///< They trail the fingers, which gives their directions.
};

}  // namespace Game::Mobile
