#pragma once

#include "game/game.h"

namespace Game {

/// How someone gets about. The three after `Idel` are boards.
enum class HumanoidBehaiviour { Walk, Idel, SkateBoard, HoverBoard, Gyro, SmallBicycle };

/// A ride that lies about, in a trigger. It is gone for good once the player is far away.
class PropPickUpDummy : public Component {
public:
    HumanoidBehaiviour type = HumanoidBehaiviour::SkateBoard;

private:
    void OnStart() override { CallRepeating(1, 1, &PropPickUpDummy::VanishWhenFar); }
    void VanishWhenFar();
};

}  // namespace Game
