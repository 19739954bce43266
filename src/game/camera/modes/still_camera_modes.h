#pragma once

#include "game/camera/camera_mode.h"

// The modes that take no input.
namespace Game {

/// Circles the fallen hero.
class DeadCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::Dead; }
    void Init() override;
    void PostUpdate() override;
};

/// Glides to a place beside what is on display.
class ShopCameraMode : public CameraMode {
public:
    static constexpr float kViewpointSide = -2;  ///< Metres along the x axis of the target's parent.

    float Indent = -2;          ///< The scene's value; the viewpoint always stands `kViewpointSide` aside.
    float CameraSpeed = 0.01f;  ///< Share of the remaining way that it covers in a frame.

    Modes::Type Type() const override { return Modes::Type::Shop; }
    void Init() override;
    void SetCameraTarget(Ref<Object> target) override;
    void SetCameraConfigMode(const std::string&) override {}
    void GameUpdate() override;

private:
    void PositionFinderInit();

    Ref<Object> positionFinder;
};

/// Aims the camera once and leaves it to others.
class EmptyCameraMode : public CameraMode {
public:
    Modes::Type Type() const override { return Modes::Type::None; }
    void Init() override;
};

}  // namespace Game
