#pragma once

#include <vector>

#include "content/city/layout/city_layout.h"

namespace Content {

/// A point of the line at which level land ends. The shore runs out from it, straight away from the island's centre.
struct CoastPoint {
    /// That many metres out to sea.
    Vec2 Out(float distance) const { return Edge + Normalized(Edge) * distance; }
    /// Metres from the edge to the waterline.
    float ShoreWidth() const;

    Vec2 Edge;
    float Beach = 0;  ///< From 0 to 1, how far the shore is sand here.
    float Quay = 0;   ///< The same for a harbour wall. What is neither is rock.
};

/// Anticlockwise.
const std::vector<CoastPoint>& Coast();
const Outline& LandOutline();

/// The paved land along the two harbour walls.
inline constexpr Rect kCargoApron{301.5f, -235, 90.5f, 300};
inline constexpr Rect kMarinaQuay{-120, -388, 210, 18.5f};

inline constexpr float kPondLevel = -0.35f;
inline constexpr float kPondDepth = 2.4f;
/// The top of the bank of the park's pond.
const Outline& PondOutline();

}  // namespace Content
