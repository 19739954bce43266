#pragma once

#include "content/art/kit/outline.h"
#include "content/art/kit/shape.h"
#include "content/art/palette.h"

namespace Content {

// Solids are closed, face outwards and are centred on the origin unless they say otherwise. Round ones come with smooth
// normals and angular ones with flat; `Shape::Flat` and `Shape::Smooth` change that.

/// 12 triangles, for trim that is too thin to show a bevel.
Shape Box(Vec3 size, Color color);
Shape BoxBetween(Vec3 min, Vec3 max, Color color);
/// 44 triangles.
Shape BevelledBox(Vec3 size, float bevel, Color color);
/// Stands on the origin; sizes are (x, z). A top of no width makes a ridge, one of no size a pyramid.
Shape TaperedBox(Vec2 bottom, Vec2 top, float height, Color color, Vec2 topShift = {});
/// A bar whose section is (width, height).
Shape Beam(Vec3 from, Vec3 to, Vec2 section, Color color);

/// Turns (radius, y) points, listed from the bottom outwards and up, about the y axis. It is open at an end whose
/// radius is not 0. Bends in the profile that are sharper than `creaseDegrees` stay edges.
Shape Lathe(const std::vector<Vec2>& profile, Color color, int sides = 12, float creaseDegrees = 50);
/// Along y.
Shape Cylinder(float radius, float height, Color color, int sides = 12);
Shape Ball(float radius, Color color, int sides = 10);
inline Shape Ellipsoid(Vec3 radii, Color color, int sides = 10) { return Ball(1, color, sides).Scale(radii); }
/// A ring about the y axis.
Shape Torus(float radius, float thickness, Color color, int sides = 14, int sectionSides = 6);
/// An uneven, faceted ball for crowns, rocks, clouds and smoke: 20 triangles, and four times as many for each split.
Shape Lump(Vec3 radii, Color color, int seed, int splits = 0, float roughness = 0.15f);

/// A tapered limb with rounded ends.
Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 8);
/// The same with flat ends.
Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides = 8);

struct TubePoint {
    Vec3 At;
    float Radius = 0;
};
/// Follows a path without twisting: a hose, a handlebar, an arm with its muscles.
Shape Tube(const std::vector<TubePoint>& path, Color color, int sides = 8);

/// One section of a loft. All of a loft's rings have as many points, starting at the same side.
struct Ring {
    /// The outline's (x, y) become (x, z) at that height: a torso, a tower.
    static Ring AtY(float y, const Outline& outline, Color color);
    /// The outline stands upright at that depth: a car, a hull, a barrel.
    static Ring AtZ(float z, const Outline& outline, Color color);

    std::vector<Vec3> Points;
    Color Tint;  ///< Of the skin from here to the next ring.
};
enum class Ends { Capped, Open };
/// Stretches a skin over the rings. A crease of 0 gives facets.
Shape Loft(const std::vector<Ring>& rings, float creaseDegrees = 50, Ends ends = Ends::Capped);

/// An (x, y) outline, `depth` thick along z.
Shape Extrusion(const Outline& outline, float depth, Color color, float bevel = 0);
/// A side view, with the outline's x pointing forward (+z), `width` thick along x: a gun, a fin, a ramp.
Shape SideExtrusion(const Outline& outline, float width, Color color, float bevel = 0);
/// An (x, z) plan between two heights.
Shape Prism(const Outline& plan, float bottom, float top, Color color);
/// An (x, z) plan as one face that looks up.
Shape Floor(const Outline& plan, float y, Color color);

}  // namespace Content
