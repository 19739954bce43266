#pragma once

#include "game/game.h"

namespace Game {

enum class ObstacleType { None, ObstacleLow, ObstacleMedium, ObstacleHigh };

struct Obstacle {
    ObstacleType Type = ObstacleType::None;
    Vec3 WallPoint;      ///< On top, just behind the edge.
    Vec3 WallNormal;     ///< Of its face.
    float Height = 0;    ///< Metres from the top of the search down to `WallPoint`.
    float Distance = 0;  ///< Metres to its face.
};

/// Measures a ledge in front of someone.
namespace ObstacleHelper {

Obstacle FindObstacle(Vec3 pos, Vec3 dir, float maxDistance, float maxHeight, LayerMask layerMask);
/// `None` also when there is no room to stand on it.
ObstacleType GetType(Vec3 ground, Vec3 wall);

}  // namespace ObstacleHelper
}  // namespace Game
