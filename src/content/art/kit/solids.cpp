/*
 * Builds solids by turning a profile about the y axis, by stretching a skin over rings of points,
 * by roughening a sphere, or from plain quads. Solids that run along a line are made at the origin
 * first, then turned and moved into place. Corners are compared exactly when faces without area
 * are left out, so points meant to coincide must be computed in the same way. Outlines for ring
 * solids may turn either way, because the finished skin is checked and turned inside out if it
 * faces inwards.
 */
#include "content/art/kit/solids.h"

#include <algorithm>

#include "engine/math/random.h"

namespace Content {
namespace {

/// Lets rings shrink to a line or a point: corners that coincide are merged, and a face without area is left out.
void AddSkinFace(Shape& shape, std::array<Vec3, 4> corners, Color color) {
    // Only neighbours are compared, so the last corner is checked against the first separately. A
    // lower edge shrunk to p gives (p, p, b, a), which becomes the triangle (p, b, a); two
    // coinciding pairs leave two corners and no face.
    std::size_t count = std::unique(corners.begin(), corners.end()) - corners.begin();
    if (count > 1 && corners[count - 1] == corners[0]) --count;
    if (count >= 3) shape.Face(std::span(corners).first(count), color);
}

Vec3 MeanOf(const std::vector<Vec3>& points) {
    Vec3 sum;
    for (const Vec3& point : points) sum += point;
    return sum / static_cast<float>(points.size());
}

// Points the way the loop turns, with twice its area as length. In a concave loop the triangles
// that lie outside it count negatively and cancel out.
Vec3 AreaOf(const std::vector<Vec3>& loop) {
    Vec3 area;
    for (std::size_t i = 2; i < loop.size(); ++i) area += Cross(loop[i - 1] - loop[0], loop[i] - loop[0]);
    return area;
}

/// Fills a flat loop, concave or not, facing the way its corners turn.
Shape Lid(std::vector<Vec3> loop, Color color) {
    // Rings may repeat a corner to match their neighbour's point count, and the triangulation
    // should not see edges without length.
    loop.erase(std::unique(loop.begin(), loop.end()), loop.end());
    const Vec3 area = AreaOf(loop);
    // A ring shrunk to a line or a point needs no lid and has no normal to divide out.
    if (SqrLength(area) == 0) return {};
    const Vec3 normal = area / Length(area), across = AnyPerpendicular(normal), along = Cross(normal, across);
    Shape lid;
    Outline flat;
    for (const Vec3& point : loop) {
        // The flat points and the vertices are filled in step, so the triangulation's indices fit
        // the vertices as they are.
        flat.emplace_back(Dot(point, across), Dot(point, along));
        lid.Vertices.push_back({.Position = point, .Normal = normal, .Tint = color});
    }
    lid.Indices = Triangulate(flat);
    return lid;
}

/// Whether the rings turn the way that makes a skin over them face outwards.
bool TurnsOutwards(const std::vector<Ring>& rings) {
    float volume = 0;
    for (std::size_t i = 1; i < rings.size(); ++i) {
        const auto &from = rings[i - 1].Points, &to = rings[i].Points;
        // Positive where the rings advance the way their areas point. Summing over the bands lets
        // the larger part of a bent loft decide; a sum of 0 counts as outwards.
        volume += Dot(AreaOf(from) + AreaOf(to), MeanOf(to) - MeanOf(from));
    }
    return volume >= 0;
}

/// (radius, y)
Vec2 ProfileNormal(Vec2 from, Vec2 to) { return Normalized(Vec2{to.y - from.y, from.x - to.x}); }

// The turn is about the origin, which stands for `from`, so it has to come before the move.
Shape AlongAxis(Shape upright, Vec3 from, Vec3 to) { return upright.Turn(FromToRotation(kUp, to - from)).Move(from); }

// Even steps lie on the upper ring and odd ones on the lower, 36 degrees apart. Each of the five
// rounds adds four triangles. Steps wrap at 10, so the last round meets the first at exactly equal
// points.
Shape Icosahedron() {
    constexpr int kSides = 5;
    constexpr float kRingHeight = 0.4472f, kRingRadius = 0.8944f;
    const auto corner = [&](int step) {
        const float angle = kPi * (step % (2 * kSides)) / kSides;
        return Vec3{std::sin(angle) * kRingRadius, step % 2 ? -kRingHeight : kRingHeight,
                    std::cos(angle) * kRingRadius};
    };
    Shape shape;
    for (int i = 0; i < 2 * kSides; i += 2) {
        shape.Triangle(kUp, corner(i), corner(i + 2), {}).Triangle(corner(i), corner(i + 1), corner(i + 2), {});
        shape.Triangle(corner(i + 2), corner(i + 1), corner(i + 3), {})
            .Triangle(kDown, corner(i + 3), corner(i + 1), {});
    }
    return shape;
}

// Reads the vertices in threes and ignores the indices, so it needs a shape made of separate
// triangles, and yields one. Triangles that share an edge compute the same midpoint, which leaves
// no gap.
Shape SplitOnSphere(const Shape& coarse) {
    Shape fine;
    for (std::size_t i = 0; i < coarse.Vertices.size(); i += 3) {
        const Vec3 a = coarse.Vertices[i].Position, b = coarse.Vertices[i + 1].Position,
                   c = coarse.Vertices[i + 2].Position;
        const Vec3 ab = Normalized(a + b), bc = Normalized(b + c), ca = Normalized(c + a);
        fine.Triangle(a, ab, ca, {}).Triangle(b, bc, ab, {}).Triangle(c, ca, bc, {}).Triangle(ab, bc, ca, {});
    }
    return fine;
}

}  // namespace

Shape Box(Vec3 size, Color color) { return BoxBetween(size * -0.5f, size * 0.5f, color); }

Shape BoxBetween(Vec3 min, Vec3 max, Color color) {
    // The two corners may be given in any order.
    const Vec3 lo = glm::min(min, max), hi = glm::max(min, max);
    const Vec3 a = lo, b{hi.x, lo.y, lo.z}, c{hi.x, lo.y, hi.z}, d{lo.x, lo.y, hi.z}, up{0, hi.y - lo.y, 0};
    Shape box;
    box.Vertices.reserve(24);
    box.Quad(a, a + up, b + up, b, color).Quad(b, b + up, c + up, c, color).Quad(c, c + up, d + up, d, color);
    box.Quad(d, d + up, a + up, a, color).Quad(a + up, d + up, c + up, b + up, color).Quad(d, a, b, c, color);
    return box;
}

Shape BevelledBox(Vec3 size, float bevel, Color color) {
    // Under half of the shortest side, the two waist rings cannot meet: a side of 0.2 limits the
    // bevel to 0.098.
    bevel = std::min(bevel, std::min({size.x, size.y, size.z}) * 0.49f);
    const Vec3 half = size / 2.0f;
    const Outline waist = RoundedRect(XZ(size), bevel);
    Outline end;
    for (const Vec2& corner : Corners(Rect::Between(bevel - XZ(half), XZ(half) - bevel)))
        end.insert(end.end(), 2, corner);
    return Loft({Ring::AtY(-half.y, end, color), Ring::AtY(bevel - half.y, waist, color),
                 Ring::AtY(half.y - bevel, waist, color), Ring::AtY(half.y, end, color)},
                0);
}

Shape TaperedBox(Vec2 bottom, Vec2 top, float height, Color color, Vec2 topShift) {
    return Loft({Ring::AtY(0, Corners(Rect::Between(-bottom / 2.0f, bottom / 2.0f)), color),
                 Ring::AtY(height, Corners(Rect::Between(topShift - top / 2.0f, topShift + top / 2.0f)), color)},
                0);
}

Shape Beam(Vec3 from, Vec3 to, Vec2 section, Color color) {
    // A vertical beam runs parallel to `kUp`, which then cannot tell how to roll it, so `kForward`
    // does.
    const bool upright = SqrLength(Horizontal(to - from)) == 0;
    return Box({section, Distance(from, to)}, color)
        .Turn(LookRotation(to - from, upright ? kForward : kUp))
        .Move((from + to) / 2.0f);
}

Shape Lathe(const std::vector<Vec2>& profile, Color color, int sides, float creaseDegrees) {
    const float leastCosine = std::cos(creaseDegrees * kDegToRad);
    const auto normalAt = [&](std::size_t band, std::size_t neighbour, float radius) {
        const Vec2 own = ProfileNormal(profile[band], profile[band + 1]);
        // For the first band `band - 1` wraps round to a huge number, so this test catches both
        // ends of the profile. On the axis a gentle slope gets a straight up or down normal, which
        // rounds the pole.
        if (neighbour >= profile.size() - 1) {
            return radius == 0 && std::abs(own.y) > leastCosine ? Vec2{0, Sign(own.y)} : own;
        }
        const Vec2 other = ProfileNormal(profile[neighbour], profile[neighbour + 1]);
        return Dot(own, other) >= leastCosine ? Normalized(own + other) : own;
    };
    Shape shape;
    const auto addRing = [&](Vec2 point, Vec2 normal) {
        // One vertex more than there are sides: the last repeats the first position exactly but
        // has u = 0 instead of 1, so a texture can close.
        for (int i = 0; i <= sides; ++i) {
            // The half step turns a flat side, not an edge, towards +z. With 4 sides and radius 1
            // the sides lie 0.707 from the axis.
            const float angle = kTau * (i % sides + 0.5f) / sides;
            const Vec3 out{std::sin(angle), 0, std::cos(angle)};
            shape.Vertices.push_back({WithY(out * point.x, point.y),
                                      WithY(out * normal.x, normal.y),
                                      {1 - static_cast<float>(i) / sides, point.y},
                                      color});
        }
    };
    for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
        // Each band has two rings of its own, so that a sharp bend can hold two normals at one
        // place.
        const auto low = static_cast<std::uint32_t>(shape.Vertices.size()), high = low + sides + 1;
        addRing(profile[band], normalAt(band, band - 1, profile[band].x));
        addRing(profile[band + 1], normalAt(band, band + 1, profile[band + 1].x));
        for (int i = 0; i < sides; ++i) {
            // On the axis a ring is a single point, and one triangle of each quad would have no
            // area.
            if (profile[band].x != 0) shape.Indices.insert(shape.Indices.end(), {low + i, low + i + 1, high + i + 1});
            if (profile[band + 1].x != 0) shape.Indices.insert(shape.Indices.end(), {low + i, high + i + 1, high + i});
        }
    }
    return shape;
}

Shape Cylinder(float radius, float height, Color color, int sides) {
    return Lathe({{0, -height / 2}, {radius, -height / 2}, {radius, height / 2}, {0, height / 2}}, color, sides);
}

Shape Ball(float radius, Color color, int sides) {
    // 10 sides give 6 bands of 30 degrees each. The poles are written as an exact 0, which `Lathe`
    // tests for; a computed sine of pi would miss it.
    const int bands = std::max(3, sides / 2 + 1);
    std::vector<Vec2> profile{{0, -radius}};
    for (int i = 1; i < bands; ++i)
        profile.push_back(radius * Vec2{std::sin(kPi * i / bands), -std::cos(kPi * i / bands)});
    profile.emplace_back(0, radius);
    return Lathe(profile, color, sides, 89);
}

Shape Torus(float radius, float thickness, Color color, int sides, int sectionSides) {
    Outline section = Ellipse(Vec2{thickness / 2}, sectionSides, {radius, 0});
    section.push_back(section.front());
    // `Lathe` treats the closed section as having two ends, so the normals are made anew; 95
    // degrees also rounds a section of only four sides.
    return Lathe(section, color, sides).Smooth(95);
}

Shape Lump(Vec3 radii, Color color, int seed, int splits, float roughness) {
    Shape shape = Icosahedron();
    for (int i = 0; i < splits; ++i) shape = SplitOnSphere(shape);
    shape.Deform([&](Vec3 at) {
        // The key depends only on position, so corners that coincide move together and no crack
        // opens. Adding 2 keeps the coordinates of the unit sphere between 1 and 3, and the key
        // positive.
        const auto key = static_cast<std::uint64_t>(RoundToInt(Dot(at + 2.0f, {7919, 104729, 1299709})));
        return at * (1 + Random(key + seed).Range(-roughness, roughness));
    });
    return shape.Turn(Yaw(seed * 47.0f)).Scale(radii).Flat().Paint(color);
}

// The ends reach beyond `from` and `to` by their radii: a length of 1 with radii 0.2 and 0.1 spans
// -0.2 to 1.1 along the axis.
Shape Limb(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    constexpr float kShoulder = 0.707f;
    const float length = Distance(from, to);
    return AlongAxis(Lathe({{0, -fromRadius},
                            {fromRadius * kShoulder, -fromRadius * kShoulder},
                            {fromRadius, 0},
                            {toRadius, length},
                            {toRadius * kShoulder, length + toRadius * kShoulder},
                            {0, length + toRadius}},
                           color, sides, 89),
                     from, to);
}

Shape Rod(Vec3 from, Vec3 to, float fromRadius, float toRadius, Color color, int sides) {
    const float length = Distance(from, to);
    return AlongAxis(Lathe({{0, 0}, {fromRadius, 0}, {toRadius, length}, {0, length}}, color, sides), from, to);
}

Shape Tube(const std::vector<TubePoint>& path, Color color, int sides) {
    std::vector<Ring> rings;
    Quat frame = kNoRotation;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec3 at = path[i].At;
        const Vec3 heading =
            Normalized(at - path[i == 0 ? 0 : i - 1].At) + Normalized(path[std::min(i + 1, path.size() - 1)].At - at);
        // Carries the last frame on by the smallest turn to the new heading, so the rings do not
        // spin about the path.
        frame = FromToRotation(frame * kForward, heading) * frame;
        Ring& ring = rings.emplace_back(Ring::AtZ(0, Ellipse(Vec2{path[i].Radius}, sides), color));
        for (Vec3& point : ring.Points) point = at + frame * point;
    }
    // At 75 degrees the 45-degree bends round an eight-sided tube are smoothed, while the lids of
    // a straight one keep their rims.
    return Loft(rings, 75);
}

Ring Ring::AtY(float y, const Outline& outline, Color color) {
    Ring ring{.Tint = color};
    for (const Vec2& point : outline) ring.Points.push_back(FromXZ(point, y));
    return ring;
}

Ring Ring::AtZ(float z, const Outline& outline, Color color) {
    Ring ring{.Tint = color};
    for (const Vec2& point : outline) ring.Points.emplace_back(point, z);
    return ring;
}

Shape Loft(const std::vector<Ring>& rings, float creaseDegrees, Ends ends) {
    Shape shape;
    for (std::size_t band = 0; band + 1 < rings.size(); ++band) {
        const auto &from = rings[band].Points, &to = rings[band + 1].Points;
        for (std::size_t i = 0; i < from.size(); ++i) {
            const std::size_t next = (i + 1) % from.size();
            // `at` throws if the next ring has fewer points. The colour is that of the band's
            // first ring; the last ring's tint colours only its lid.
            AddSkinFace(shape, {from[i], from[next], to.at(next), to.at(i)}, rings[band].Tint);
        }
    }
    if (ends == Ends::Capped) {
        // A lid faces the way its ring turns, which at the first ring is into the solid. The lids
        // go in before the check below, so that they are turned along with the skin. There must be
        // at least one ring.
        shape.Add(Lid(rings.front().Points, rings.front().Tint).TurnInsideOut());
        shape.Add(Lid(rings.back().Points, rings.back().Tint));
    }
    if (!TurnsOutwards(rings)) shape.TurnInsideOut();
    if (creaseDegrees > 0) shape.Smooth(creaseDegrees);
    return shape;
}

Shape Extrusion(const Outline& outline, float depth, Color color, float bevel) {
    const float half = depth / 2;
    if (bevel <= 0) return Loft({Ring::AtZ(-half, outline, color), Ring::AtZ(half, outline, color)}, 0);
    const Outline face = Inset(outline, bevel);
    return Loft({Ring::AtZ(-half, face, color), Ring::AtZ(bevel - half, outline, color),
                 Ring::AtZ(half - bevel, outline, color), Ring::AtZ(half, face, color)},
                0);
}

Shape SideExtrusion(const Outline& outline, float width, Color color, float bevel) {
    return Extrusion(outline, width, color, bevel).Turn(Yaw(-90));
}

Shape Prism(const Outline& plan, float bottom, float top, Color color) {
    return Loft({Ring::AtY(bottom, plan, color), Ring::AtY(top, plan, color)}, 0);
}

Shape Floor(const Outline& plan, float y, Color color) {
    Shape floor = Lid(Ring::AtY(y, plan, color).Points, color);
    // With x and z as its axes, a plan of positive area faces down: (0, 0), (1, 0), (0, 1) gives a
    // normal of -y.
    if (SignedArea(plan) > 0) floor.TurnInsideOut();
    return floor;
}

}  // namespace Content
