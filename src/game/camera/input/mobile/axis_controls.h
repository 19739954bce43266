#pragma once

#include "game/camera/input/input_filter.h"
#include "game/camera/input/mobile/base_control.h"

namespace Game::Mobile {

/// Appears where a finger lands on its side. Its response grows with the square of the deflection.
class Stick : public BaseControl {
public:
    float CircleSize = 160;  ///< Pixels.
    float HitSize = 32;      ///< Pixels.
    float Sensitivity = 1;   ///< Below 1, every direction is turned towards straight up.
    std::shared_ptr<Texture> MoveControlsCircle;
    std::shared_ptr<Texture> MoveControlsHit;

    ControlType Type() const override { return ControlType::Stick; }
    void GameUpdate() override;
    void Draw() override;
    Vec2 GetInputAxis() const override { return input; }

private:
    void ListFields(LayoutFields& fields) override;

    Vec2 input;
};

/// Reports how a finger on its side moves, smoothed.
class CameraPanel : public BaseControl {
public:
    Vec2 Sensitivity{0.5f, 0.5f};

    ControlType Type() const override { return ControlType::CameraPanel; }
    void GameUpdate() override;
    void Draw() override {}
    Vec2 GetInputAxis() const override { return input; }

private:
    void ListFields(LayoutFields& fields) override;

    InputFilter cameraFilter{10, 0.5f};
    Vec2 input;
};

}  // namespace Game::Mobile
