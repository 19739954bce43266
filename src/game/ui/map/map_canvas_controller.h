#pragma once

#include <optional>

#include "game/game.h"

namespace Engine::Ui {
class Rectangle;
}

namespace Game {

/// Caches the rectangle of its object, for the radar's parts.
class RadarPart : public Component {
public:
    Ui::Rectangle& Frame() const;

private:
    mutable Ref<Ui::Rectangle> rectTransform;
};

/// The radar's round face. Whatever lies under it turns with it.
class InnerMap : public RadarPart {};
/// Shows the player's heading while the face stays put.
class MapArrow : public RadarPart {};
/// Holds the markers, under the inner map, with its origin in the middle.
class MarkerGroup : public RadarPart {};

/// Where a marker shows on the radar.
struct RadarSpot {
    Vec2 Position;      ///< Canvas units from the middle of the inner map, in its own axes.
    float Opacity = 1;  ///< For the marker's image.
};

/// A radar on the interface: markers of world objects around the player on a round inner map, north up with a
/// turning arrow, or turning with the player. Beyond its reach markers vanish, or wait on its rim and fade as they go
/// farther, until they are out of range.
class MapCanvasController : public Component {
public:
    Ref<Object> playerTransform;  ///< Whose surroundings it shows.
    float radarDistance = 10;     ///< Metres from the player to the rim, before `scale`.
    bool hideOutOfRadius = true;  ///< False: markers beyond the rim wait on it, up to `maxRadarDistance`.
    bool useOpacity = true;       ///< Markers on the rim fade from 1 at the rim to `minimalOpacity` at the range's end.
    float maxRadarDistance = 10;  ///< Metres, before `scale`, beyond which no marker shows.
    bool rotateMap = false;       ///< The face turns to keep the player's heading up; otherwise the arrow turns.
    float scale = 1;              ///< Multiplies both distances.
    float minimalOpacity = 0.3f;  ///< Of the faintest marker on the rim.
    Ref<Ui::Rectangle> mapRect;   ///< Its own rectangle.
    Ref<InnerMap> innerMap;
    Ref<MapArrow> mapArrow;
    Ref<MarkerGroup> markerGroup;
    float innerMapRadius = 0;  ///< Canvas units from the middle of the inner map to its nearer edge.

    /// The one radar of the loaded scenes. None, or more than one, is reported each time it is asked for, and gives
    /// none.
    static Ref<MapCanvasController> Instance();
    /// The same, without a word when there is none.
    static Ref<MapCanvasController> InstanceIfAny();

    /// Where a marker `offset` metres from the player (x, z on the ground) shows, if it shows; `markerSize` is its
    /// side in canvas units, which keeps it inside the rim.
    std::optional<RadarSpot> Locate(Vec2 offset, float markerSize);

private:
    void OnCreate() override;
    void OnAfterAnimation() override;

    static Ref<MapCanvasController> Find(bool report);

    bool reportedRange = false;  ///< A range that cannot fade is reported once.
    static inline Ref<MapCanvasController> instance;
};

}  // namespace Game
