#pragma once

#include "game/game.h"

// Components that turn or place their object.

namespace Game {

/// Spins about one of its own axes, also while the game is paused.
class RotateObject : public Component {
public:
    enum class rotate { x, y, z };

    rotate rotateAngle = rotate::x;
    float speed = 0;  ///< Degrees a frame.

private:
    void OnFrame() override;
};

/// Spins to the left.
class RotateGO : public Component {
public:
    float speed = 10;  ///< Degrees a second.

private:
    void OnFrame() override { Host().RotateLocal(AngleAxis(speed * Time::Delta(), kDown)); }
};

/// Spins to the right: the pivot of an orbiting camera.
class CameraRotator : public Component {
public:
    float speed = 0;  ///< Degrees a second.

private:
    void OnFrame() override { Host().RotateLocal(Yaw(speed * Time::Delta())); }
};

/// Keeps the main camera's rotation.
class BillBoard : public Component {
    void OnFrame() override;
};

/// On enabling, takes its target's x and y and keeps its own depth.
class ScreenToCameraPos : public Component {
public:
    Ref<Object> target;

private:
    void OnEnable() override { Host().SetPosition({Vec2(target->Position()), Position().z}); }
};

/// Brings a detached part home.
class BackToParent : public Component {
public:
    Ref<Object> parentTran;

    void SetParent();
};

}  // namespace Game
