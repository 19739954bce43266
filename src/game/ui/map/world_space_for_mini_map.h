#pragma once

#include "engine/math/color.h"
#include "game/game.h"

namespace Game {

/// Marks the ground that the map shows: its position is the middle of that area and `Size` its extent. With
/// `--debug` its outline is drawn in `GizmoColor`.
class WorldSpaceForMiniMap : public Component {
public:
    Color GizmoColor{1, 1, 1, 0.75f};
    Vec2 Size;  ///< Metres along x and z.

private:
    void OnDebugDraw() override;
};

}  // namespace Game
