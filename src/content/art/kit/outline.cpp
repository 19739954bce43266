/*
 * Makes, reshapes, measures and triangulates closed loops of points, whose last point joins the
 * first without being repeated. The sign of `Turning` underlies the area, the inside test and the
 * ear clipping. Functions that depend on the running sense take it from `SignedArea`, so they work
 * for loops of either sense. `WithHole` and `Triangulate` belong together: the first repeats two
 * points to make a slit, and the second has to tolerate such repeats.
 */
#include "content/art/kit/outline.h"

#include <algorithm>
#include <numeric>

namespace Content {
namespace {

// Twice the signed area of the triangle: positive when `c` lies left of the way from `a` to `b`.
// (0, 0), (1, 0), (0, 1) gives 1.
float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

template <class T>
T Around(const std::vector<T>& loop, std::size_t index, int step) {
    // Adding the size first lets a step of -1 wrap: index 0 of 5 becomes 4. The loop must not be
    // empty.
    return loop[(index + loop.size() + step) % loop.size()];
}

// A tip can be cut off when it bends outwards and no other remaining point lies in or on its
// triangle.
bool IsEar(const Outline& outline, const std::vector<std::uint32_t>& left, std::size_t tip, float sense) {
    const Vec2 a = outline[Around(left, tip, -1)], b = outline[left[tip]], c = outline[Around(left, tip, 1)];
    if (Turning(a, b, c) * sense <= 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t index) {
        const Vec2& p = outline[index];
        // Corners are told apart by place, not index, because the slit of `WithHole` has two
        // points at the same spot and the twin would otherwise block the ear.
        return p != a && p != b && p != c && Turning(a, b, p) * sense >= 0 && Turning(b, c, p) * sense >= 0 &&
               Turning(c, a, p) * sense >= 0;
    });
}

}  // namespace

Outline Ellipse(Vec2 radii, int sides, Vec2 centre) { return Squircle(radii, 2, sides, centre); }

Outline Squircle(Vec2 radii, float squareness, int sides, Vec2 centre) {
    // The sign is taken off and put back because a fractional power of a negative number is not a
    // number. Squareness 2 changes nothing; 10 lifts 0.5 to about 0.87, towards the box's side.
    const auto bulge = [&](float v) { return Sign(v) * std::pow(std::abs(v), 2 / squareness); };
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step sets points evenly on both sides of the bottom: four sides start at 45
        // degrees, at the lower right.
        const float angle = kTau * (i + 0.5f) / sides;
        outline.push_back(centre + radii * Vec2{bulge(std::sin(angle)), bulge(-std::cos(angle))});
    }
    return outline;
}

Outline Corners(Rect rect) { return {rect.Min(), {rect.Max().x, rect.y}, rect.Max(), {rect.x, rect.Max().y}}; }

Outline Rounded(const Outline& outline, float radius, int steps) {
    // Each cut stays below half its edge, so the cuts from both ends cannot meet: a radius of 3 on
    // an edge of 4 cuts only 1.96.
    constexpr float kLongestCut = 0.49f;
    Outline rounded;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& corner = outline[i];
        const auto cutTowards = [&](Vec2 other) {
            return corner + Normalized(other - corner) * std::min(radius, Distance(other, corner) * kLongestCut);
        };
        const Vec2 from = cutTowards(Around(outline, i, -1)), to = cutTowards(Around(outline, i, 1));
        for (int step = 0; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A quadratic curve from cut to cut, pulled towards the corner. Each corner yields
            // `steps` + 1 points, and `steps` must be at least 1.
            rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
        }
    }
    return rounded;
}

Outline Symmetric(const Outline& rightHalf) {
    Outline whole = rightHalf;
    for (auto point = rightHalf.rbegin(); point != rightHalf.rend(); ++point) {
        // Points on the axis are their own mirror image and are not doubled: (0, 0), (2, 1), (0,
        // 3) gains only (-2, 1).
        if (point->x != 0) whole.emplace_back(-point->x, point->y);
    }
    return whole;
}

Outline Inset(const Outline& outline, float distance) {
    constexpr float kSharpestMitre = 0.3f;
    const float inwards = Sign(SignedArea(outline)) * distance;
    const auto leftOf = [](Vec2 from, Vec2 to) { return Normalized(Vec2{from.y - to.y, to.x - from.x}); };
    Outline inset;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 before = leftOf(Around(outline, i, -1), outline[i]),
                   after = leftOf(outline[i], Around(outline, i, 1));
        // Dividing by 1 plus the dot product moves both edges by the full distance: at a right
        // angle the corner shifts by the distance along each axis. The lower limit keeps a very
        // sharp corner from shooting far out.
        inset.push_back(outline[i] + (before + after) * (inwards / std::max(1 + Dot(before, after), kSharpestMitre)));
    }
    return inset;
}

Outline SmoothLoop(const Outline& points, int steps) {
    Outline loop;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 a = Around(points, i, -1), &b = points[i], c = Around(points, i, 1), d = Around(points, i, 2);
        for (int step = 0; step < steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            // A Catmull-Rom curve from `b` to `c`, shaped by the points on either side. `c` itself
            // is left to the next round, so no point comes twice.
            loop.push_back(b + 0.5f * t *
                                   (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a))));
        }
    }
    return loop;
}

Outline WithHole(const Outline& outer, const Outline& hole) {
    Outline joined = Anticlockwise(outer), inner = Anticlockwise(hole);
    // The hole runs against the outer loop, so its area is subtracted and the joined loop keeps
    // one inside.
    std::ranges::reverse(inner);
    const auto nearestTo = [](Outline& loop, Vec2 point) {
        return std::ranges::min_element(loop, {}, [&](Vec2 corner) { return SqrLength(corner - point); });
    };
    std::ranges::rotate(joined, nearestTo(joined, inner.front()));
    std::ranges::rotate(inner, nearestTo(inner, joined.front()));
    // Both ends of the slit are repeated to walk it there and back: a square with a square hole
    // has 4 + 4 + 2 = 10 points.
    joined.push_back(joined.front());
    joined.insert(joined.end(), inner.begin(), inner.end());
    joined.push_back(inner.front());
    return joined;
}

float SignedArea(const Outline& outline) {
    float twice = 0;
    for (std::size_t i = 2; i < outline.size(); ++i) twice += Turning(outline[0], outline[i - 1], outline[i]);
    return twice / 2;
}

Outline Anticlockwise(Outline outline) {
    if (SignedArea(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

bool Encloses(const Outline& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
        const Vec2 &a = outline[before], &b = outline[i];
        // Counts the edges crossed by a ray to the right; an odd number means inside. Taking one
        // end as strictly above and the other not makes a corner at the point's height count once.
        if ((a.y > point.y) != (b.y > point.y) && (Turning(a, b, point) > 0) == (b.y > a.y)) inside = !inside;
    }
    return inside;
}

float DistanceToSegment(Vec2 point, Vec2 start, Vec2 end) {
    const float squared = SqrLength(end - start);
    // A segment of no length is measured as a point, which avoids dividing by zero and lets `Disc`
    // draw a line from its centre to itself.
    return Distance(point, Lerp(start, end, squared > 0 ? Dot(point - start, end - start) / squared : 0));
}

float DistanceToEdge(const Outline& outline, Vec2 point) {
    float nearest = kInfinity;
    for (std::size_t i = 0, before = outline.size() - 1; i < outline.size(); before = i++) {
        nearest = std::min(nearest, DistanceToSegment(point, outline[before], outline[i]));
    }
    return nearest;
}

Rect BoundsOf(const Outline& outline) {
    // Starts inside out, so that the first point sets both limits.
    Vec2 min{kLargestFloat}, max{-kLargestFloat};
    for (const Vec2& point : outline) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::Between(min, max);
}

std::vector<std::uint32_t> Triangulate(const Outline& outline) {
    const float sense = Sign(SignedArea(outline));
    std::vector<std::uint32_t> left(outline.size()), triangles;
    std::iota(left.begin(), left.end(), 0u);
    // A whole round without an ear means that only a line is left.
    for (std::size_t tip = 0, misses = 0; left.size() >= 3 && misses < left.size(); tip = (tip + 1) % left.size()) {
        if (!IsEar(outline, left, tip, sense)) {
            ++misses;
            continue;
        }
        triangles.insert(triangles.end(), {Around(left, tip, -1), left[tip], Around(left, tip, 1)});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(tip));
        // Cutting an ear can turn its neighbours into ears, so the count of misses starts afresh.
        misses = 0;
    }
    return triangles;
}

}  // namespace Content
