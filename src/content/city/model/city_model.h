#pragma once

#include <map>
#include <string>

#include "content/art/kit/shape.h"
#include "content/city/model/surface.h"
#include "engine/render/mesh.h"

namespace Content {

/// A tile is drawn at one of these, by its distance.
enum class TileDetail { Near, Middle, Far };
inline constexpr int kDetailCount = 3;

/// The levels of detail that show a shape, one bit for each.
enum class Seen { Near = 1, Middle = 2, Nearby = 3, Far = 4, Distant = 6, Always = 7 };
constexpr bool IsSeenAt(Seen seen, TileDetail detail) { return static_cast<int>(seen) >> static_cast<int>(detail) & 1; }

enum class PropKind {
    StreetLamp,
    Lantern,
    Bench,
    Bin,
    Hydrant,
    Postbox,
    Cone,
    Barrel,
    Crate,
    Parasol,
    CafeTable,
    TrafficLight,
    Gate
};

struct PlacedProp {
    PropKind Kind;
    Vec3 Position;
    float Heading = 0;
};

/// Light that falls on the ground at night.
struct LightPool {
    Vec2 Centre;
    float Radius = 0;
    Color Tint;
};

/// Something that turns for ever about its own pivot.
struct Spinner {
    Shape Looks;
    Surface Covering;
    Vec3 Position;
    float Heading = 0;
    Vec3 DegreesPerSecond;
};

/// Triangles that a tile keeps for drawing. Nothing in the city bends with bones, so they are kept without the
/// weights that a shape's vertices carry for them: the model lasts for the whole run, and those were over a quarter
/// of it.
struct TileShape {
    /// Turned and moved into place.
    void Add(const Shape& part, Vec3 position, Quat rotation);
    Bounds Extent() const;

    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
};

/// A tree, drawn apart from its tile so that the camera can fade it alone when it stands in the way. Trees of a kind
/// share their looks, and are drawn as copies of one another.
struct PlacedTree {
    const std::array<Shape, kDetailCount>* Looks = nullptr;  ///< Nearest first; they outlive the model.
    Vec3 Position;
    float Heading = 0;
    float Scale = 1;
    float Shade = 1;
    Bounds Leaves;  ///< In the world's space: what a flyer or a climber runs into.
};

/// Shapes by what covers them and the levels of detail that show them.
using TileShapes = std::map<std::pair<Surface, Seen>, TileShape>;

/// What juts out of a wall over people's heads, an awning, a balcony, a hanging sign or a porch's roof: drawn apart
/// from its tile, so that the camera can fade it alone when it comes between the lens and the hero, and it vanishes
/// when the lens is in it.
struct PlacedOverhang {
    /// Looks alike wherever they are, drawn as copies of one another: white where they take their tint.
    struct Part {
        const TileShapes* Looks = nullptr;  ///< The model's, in the overhang's own space.
        Color Tint;
    };
    std::vector<Part> Parts;
    Vec3 Position;
    float Heading = 0;
    float Width = 1;  ///< Times its looks are stretched along x.
    bool CastsShadows = true;
};

/// About one block's worth of city, in the world's space.
struct CityTile {
    TileShapes Shapes;
    std::vector<Bounds> Boxes;  ///< Walls, trunks and other square solids.
    std::vector<PlacedTree> Trees;
    Shape Solids;  ///< Roofs, rocks and whatever else is not square.
    std::vector<PlacedOverhang> Overhangs;
    Shape Ground;
};

/// The city as plain data, before any scene object exists.
struct CityModel {
    /// By column and row.
    std::map<std::pair<int, int>, CityTile> Tiles;
    CityTile Surroundings;  ///< Meadows and shores: too wide for any tile.
    CityTile Sea;
    std::vector<PlacedProp> Props;
    std::vector<LightPool> Lights;
    std::vector<Spinner> Spinners;
    /// The looks of the overhangs, by the kind that makes them alike.
    std::map<std::string, TileShapes> OverhangLooks;
};

/// Makes a little more of the city, for a loading screen. Returns the share that is done.
float GrowWholeCity();
/// Made on first use.
const CityModel& WholeCity();

}  // namespace Content
