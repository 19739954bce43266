#pragma once

#include "engine/math/color.h"
#include "game/camera/input/input_filter.h"
#include "game/missions/cutscenes/cutscene.h"

namespace Engine {
class NavAgent;
namespace Ui {
class Image;
}
}  // namespace Engine

namespace Game {

class CameraMode;
class Player;

/// Walks the hero to a point by the navigation mesh, with the player's hands off the controls.
class CutscenePlayerMoveToPoint : public Cutscene {
public:
    float MoveSpeed = 1;  ///< Share of a full push of the stick.
    Ref<Object> StartPosition, EndPosition;
    float DistanceToPoint = 0.5f;  ///< Metres from the end at which he has arrived.

    void StartScene() override;
    void EndScene(bool isCheck) override;

private:
    static constexpr int kFilterSamples = 10;

    void OnPhysicsStep() override;
    Routine Walk();

    Ref<Player> player;
    Ref<NavAgent> agent;
    InputFilter velocityFilter{kFilterSamples};
    RoutineHandle walking;
};

/// Fades the cut-scene panel's picture from one colour to another.
class AnimatePanel : public Cutscene {
public:
    Color StartColor = Colors::Clear, EndColor = Colors::Black;
    Color CurrentColor;
    float TimeOut = 1;  ///< Seconds until it ends.
    float Speed = 1;

    void StartScene() override;
    void EndScene(bool isCheck) override;

private:
    void OnFrame() override;

    Ref<Ui::Image> image;
    float timer = 0;
};

/// Holds the camera at a point, looking at the hero.
class CustscenCameraControl : public Cutscene {
public:
    Template CameraMode;  ///< Borrowed from the pool.
    Ref<Object> Target;
    Ref<Object> CameraPosition;

    void StartScene() override;
    void EndScene(bool isCheck) override;

private:
    void OnAfterAnimation() override;
    /// Whether a later frame holds the camera too, so that it should not swing back in between.
    bool IsFollowedByAnotherHold() const;

    Ref<Game::CameraMode> cameraMode;
    bool isChangeMode = true;
};

}  // namespace Game
