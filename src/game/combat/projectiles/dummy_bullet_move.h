#pragma once

#include "game/game.h"

namespace Game {

/// Carries a bullet that is only for show straight along its own forward axis; it hits nothing. It moves once the
/// animation has placed whatever carries it, so that it leaves from where the muzzle is this frame.
class DummyBulletMove : public Component {
public:
    float speed = 10;  ///< Metres a second.

private:
    void OnAfterAnimation() override { Host().SetPosition(Position() + Forward() * (speed * Time::Delta())); }
};

}  // namespace Game
