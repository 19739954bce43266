#pragma once

#include "content/art/widgets/widget.h"
#include "engine/render/material.h"

namespace Engine {
class LineRenderer;
}
namespace Game {
class MarkForMiniMap;
class MiniMap;
}  // namespace Game

namespace Content {

/// What an icon on the map stands for.
enum class MapIcon {
    Hero,
    Waypoint,
    Quest,
    Metro,
    PoliceRed,
    PoliceBlue,
    Arrow,
    Ring,
    /// Where a vehicle of that kind stands, to be taken.
    Helicopter,
    Tank,
    Mech,
    TwoWheeler,
    /// Where the hero's own car waits.
    Garage
};

/// Painted once, when first drawn.
TexturePtr MapIconPicture(MapIcon icon);

/// The map's camera and picture under the city, the corner map in the game panel and the full map's panel.
MiniMap& AddMiniMap(Scene& scene, Widget game);

/// The line of the waypoint's route, which only the map's camera sees, lying on the map's picture.
LineRenderer& AddRouteLine(Object& parent);

/// Gives a mark the look of its kind.
MarkForMiniMap& StyleMapMark(MarkForMiniMap& mark, MapIcon icon);
/// Puts `owner` on the map with the look of its kind. Quests show and hide theirs through the mark.
MarkForMiniMap& AddMapMark(Object& owner, MapIcon icon);

}  // namespace Content
