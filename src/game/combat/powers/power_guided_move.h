#pragma once

#include "game/game.h"

namespace Game {

/// Carries a thrown power to its target, or straight ahead without one.
class PowerGuidedMove : public Component {
public:
    float speed = 0;  ///< Shares of the remaining way a second.
    Ref<Object> target;
    Vec3 Offset;  ///< From the target's origin to where it is to be hit.

private:
    void OnFrame() override {
        constexpr float kUnguidedWay = 5;  ///< Metres.
        const float share = speed * Time::Delta();
        Host().SetPosition(target ? Lerp(Position(), target->Position() + Offset, share)
                                  : Position() + Forward() * kUnguidedWay * share);
    }
};

}  // namespace Game
