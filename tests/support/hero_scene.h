#pragma once

#include "game/camera/camera_manager.h"
#include "game/character/locomotion/animation_controller.h"
#include "game/character/player/player_manager.h"
#include "support/game_driver.h"
#include "support/scene_test.h"

namespace Testing {

/// The real city, with the hero on a long, empty street, looking north along it.
class HeroScene : public ::testing::Test {
protected:
    HeroScene();

    /// Puts him there and lets him and the camera settle.
    void StandAt(Vec3 position, float heading = 0);
    /// Moves the mouse until the crosshair is on the point.
    void LookAt(Vec3 point);
    /// A visible box at `offset` from `street`.
    Object& AddBlock(Vec3 offset, Vec3 size, Layer layer = Layer::SimpleStaticObject);

    GameDriver game = GameDriver::InCity();
    Game::Player& hero = *Game::PlayerManager::Instance()->Player;
    Game::AnimationController& body = *Game::PlayerManager::Instance()->AnimationController;
    Game::CameraManager& rig = *Game::CameraManager::Instance();
    Camera& camera = *rig.SorelCamera;
    const Vec3 street{0, 0, -150};
};

}  // namespace Testing
