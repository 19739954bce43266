#pragma once

#include "game/population/autopilot/autopilot.h"

namespace Game {

class Transformer;

/// Drives an enemy robot's car after the hero; where an officer would get out, the robot unfolds out of the car
/// itself and fights on foot.
class TransformerAutopilot : public Autopilot {
public:
    Ref<Object> transformer;  ///< The robot that came out of the car.

    void DropPassangers() override;

protected:
    void DropedCopKillEvent() override;
    void ChangeDropedCopKillEvent() override;
};

}  // namespace Game
