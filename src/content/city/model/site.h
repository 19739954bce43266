#pragma once

#include <functional>
#include <string>

#include "content/art/kit/solids.h"
#include "content/city/layout/places.h"
#include "content/city/model/city_model.h"
#include "engine/math/random.h"

namespace Content {

class Site;

/// Parts of one kind look alike wherever they are. The first time a kind is met, `Build` adds its looks, white where
/// they take the tint, to a site of their own where only `Add` and `AddGlow` may be used.
struct OverhangPart {
    std::string Kind;
    std::function<void(const Site& looks)> Build;
    Color Tint;
};

/// A spot in the city and the means to build there, in coordinates of its own. By custom y = 0 is the ground and a
/// thing's front looks along -z, so that x runs to the right for someone who stands before it.
class Site {
public:
    /// The world's origin. What is built right on it belongs to no tile.
    explicit Site(CityModel& model) : model(&model), tile(&model.Surroundings) {}

    /// Another site, in whichever tile it falls; `turn` is in degrees.
    Site At(Vec3 offset, float turn = 0) const;
    Site At(float x, float z, float turn = 0) const { return At({x, 0, z}, turn); }
    /// With the place as its origin and the place's heading as its front.
    Site Behind(const Place& place) const { return Site(*model).At(place.Position, place.Heading + 180); }
    /// Higher up, in the same tile.
    Site Lifted(float height) const;
    /// The same spot, for something wider than a tile; it must be `Seen::Always`.
    Site Everywhere() const;
    /// The same spot, for the open water.
    Site AtSea() const;
    /// The same spot, square to the world.
    Site Upright() const { return At(kZero, -heading); }
    Vec3 ToWorld(Vec3 local) const { return origin + Yaw(heading) * local; }
    /// The same numbers whenever it is asked for at this spot.
    Random Chance() const;

    void Add(const Shape& shape, Seen seen = Seen::Always, Surface surface = Surface::Plain) const;
    /// Both shown and solid.
    void AddSolid(const Shape& shape, Seen seen = Seen::Always, Surface surface = Surface::Plain) const;
    /// Something that juts out of this wall over people's heads, drawn apart from the tile so that the camera fades it
    /// alone, stretched `width` times along x.
    void AddOverhang(std::initializer_list<OverhangPart> parts, float width = 1, bool castsShadows = true) const;
    void AddGlow(const Shape& shape, Neon light, Seen seen = Seen::Always) const;
    /// An unseen obstacle: a box where the site is square to the world, triangles otherwise.
    void Block(Rect plan, float bottom, float top) const;
    void Block(const Shape& solid) const;
    /// A tree of those looks, turned as the site is, and its leaves: a box of that plan square to the world.
    void Tree(const std::array<Shape, kDetailCount>& looks, float scale, float shade, Rect leaves, float bottom,
              float top) const;
    /// Unseen ground to walk and drive on.
    void Ground(const Shape& shape) const;

    void Prop(PropKind kind, Vec3 position, float turn = 0) const;
    void Light(Vec3 position, float radius, Color color) const;
    void Spin(Shape looks, Vec3 pivot, Vec3 degreesPerSecond, Surface surface = Surface::Glow) const;

private:
    CityModel* model;
    CityTile* tile;
    Vec3 origin;
    float heading = 0;
};

/// A plan of that size round the origin.
constexpr Rect Centred(float width, float depth) { return {-width / 2, -depth / 2, width, depth}; }

}  // namespace Content
