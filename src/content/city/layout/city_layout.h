#pragma once

#include <string_view>
#include <vector>

#include "content/art/kit/outline.h"

namespace Content {

// The plan of the island, from which its meshes, colliders, graphs and maps all derive. It is centred on the origin
// with north along +z; a `Vec2` or `Rect` here is (x, z).

inline constexpr float kCityExtent = 1000;  ///< Metres along the square that maps and sectors cover.
inline constexpr float kRoadLevel = 0;
inline constexpr float kGroundLevel = 0.14f;  ///< Of sidewalks and all other level land.
inline constexpr float kSeaLevel = -1.2f;
inline constexpr float kSeabedLevel = -10;

inline constexpr float kLaneWidth = 3.5f;
inline constexpr float kSidewalkWidth = 4;
inline constexpr float kKerbRadius = 4;
/// From the kerb to the line that people walk along; lamps and trees stand nearer to the road.
inline constexpr float kWalkingLine = 2.3f;
/// From a junction's edge to where cars wait, beyond the crossing.
inline constexpr float kStopLine = 5.5f;

enum class District {
    Shore,  ///< Whatever lies outside the streets.
    Downtown,
    Midtown,
    OldTown,
    Suburb,
    Beachfront,
    Park,
    Port,
    MilitaryYard,
    Brickyards,  ///< A gang's quarter in the north-east.
    Rustside,    ///< A gang's quarter in the south-east.
};

/// The land between four streets.
struct CityBlock {
    /// What is left inside the sidewalk.
    Rect Land() const { return Kerb.Expanded(-kSidewalkWidth); }

    Content::District District;
    Int2 Cell;  ///< Column and row from the south-west; of its south-west cell if it covers several.
    Rect Kerb;
};

/// A straight piece of road from one junction to the next, eastwards or northwards.
struct Street {
    float HalfWidth() const;

    int From = 0, To = 0;  ///< Indices of junctions.
    int Lanes = 1;         ///< In each direction.
};

/// Where streets meet or one bends.
struct Junction {
    Vec2 Centre;
    Vec2 HalfSize;             ///< Of the square of asphalt that its streets share.
    std::vector<int> Streets;  ///< Indices.
    bool HasLights = false;
};

struct CityLayout {
    std::vector<CityBlock> Blocks;
    std::vector<Street> Streets;
    std::vector<Junction> Junctions;
    Outline OuterKerb;  ///< Round all streets, anticlockwise, with square corners.
};

const CityLayout& Layout();
District DistrictAt(Vec2 point);
/// Throws for a cell outside the streets.
const CityBlock& BlockAt(Int2 cell);
/// Beyond the outermost streets the cells are -1 and 10.
Int2 CellAt(Vec2 point);
/// The middle of the junction at a cell's south-west corner: handy for laying out routes.
Vec3 CornerOf(Int2 cell);

}  // namespace Content
