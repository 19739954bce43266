#pragma once

#include "game/game.h"

namespace Game {

/// Two rays ahead, from head and chest, that tell a wall from its top edge.
class ClimbingSensors : public Component {
public:
    struct Reading {
        bool hasWall = false;
        bool shouldClimbToTop = false;
    };

    Ref<Object> TopPoint, BottomPoint;
    Ref<Object> playerTransform;  ///< The rays follow its forward direction.
    LayerMask HookLayerMask;
    float RaycastLength = 1;  ///< Metres.
    int maxNoWallTick = 10;   ///< Checks for which a lost wall still counts, so that he rounds a ledge or a gap.
    float disableTime = 1;    ///< Seconds that he cannot grab a wall after jumping off one.
    bool DrawDebug = false;

    Reading CheckWall();
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

private:
    void OnDebugDraw() override;
    bool SeesWall(const Object& from) const;

    bool prevHasWall = false;
    bool disabled = false;
    int timer = 0;
    float lastCheckTime = 0;
};

}  // namespace Game
