/*
 * Draws the area as a box of zero height, turned with its host.
 */
#include "game/ui/map/world_space_for_mini_map.h"

#include "engine/render/effects/debug_lines.h"

namespace Game {

void WorldSpaceForMiniMap::OnDebugDraw() {
    DebugLines::Box(Host().Position(), {Size.x, 0, Size.y}, Host().Rotation(), GizmoColor);
}

}  // namespace Game
