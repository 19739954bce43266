/*
 * Measures gaps between solids, sweeps one towards another and casts rays and spheres at them. A
 * convex solid is treated as a core with a radius around it: Bullet's GJK and EPA solvers work on
 * the bare cores, and the radii are taken into account afterwards. MeasureGap feeds Sweep, which
 * CastSphere runs on one convex piece at a time, while Overlap asks Bullet directly. Rays need no
 * solver: capsules, triangles and polyhedra each have a direct formula, the last by clipping the
 * ray with Stretch.
 */
#include "engine/physics/geometry/proximity.h"

#include <BulletCollision/CollisionShapes/btConvexInternalShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include "engine/physics/geometry/bullet_math.h"

namespace Engine::Detail {
namespace {

// A sweep has arrived once the gap is no more than this many metres.
constexpr float kTouchDistance = 1e-3f;
// Glancing approaches close the gap slowly; when the steps run out, the place reached counts as
// the impact.
constexpr int kMostAdvances = 24;
/// Between cores that are closer, the direction is mostly rounding error.
constexpr float kShortestCoreDistance = 5e-4f;

/// Shows Bullet a solid's core, with the world's axes but an origin nearby.
class Core final : public btConvexInternalShape {
public:
    // The solid is held by reference and must outlive the core. The margin comes to 0.002 and
    // matters only to Bullet's penetration solver, since its distance solver ignores margins.
    Core(const Solid& solid, Vec3 position) : solid(solid), position(position) {
        m_shapeType = CUSTOM_CONVEX_SHAPE_TYPE;
        m_collisionMargin = kShortestCoreDistance * 4;
    }

    btVector3 localGetSupportingVertexWithoutMargin(const btVector3& direction) const override {
        // The support point is already in world axes and offset by the position, which is why both
        // cores are handed to Bullet with the identity transform.
        return ToBullet(position + solid.CoreSupport(FromBullet(direction)));
    }
    void batchedUnitVectorGetSupportingVertexWithoutMargin(const btVector3* directions, btVector3* vertices,
                                                           int count) const override {
        for (int i = 0; i < count; ++i) vertices[i] = localGetSupportingVertexWithoutMargin(directions[i]);
    }
    void calculateLocalInertia(btScalar, btVector3& inertia) const override { inertia.setZero(); }
    const char* getName() const override { return "Core"; }

private:
    const Solid& solid;
    Vec3 position;
};

/// Between the cores, measured from the first one's position. A core without volume has a depth only with a margin.
Gap MeasureCoreGap(const Core& first, const Core& second, Vec3 guess) {
    const btTransform& inPlace = btTransform::getIdentity();
    btGjkEpaSolver2::sResults result;
    if (btGjkEpaSolver2::Distance(&first, inPlace, &second, inPlace, ToBullet(guess), result) &&
        result.distance > kShortestCoreDistance) {
        // Bullet's normal is the first witness less the second, so it points from the second core
        // to the first, as Gap wants it.
        return {result.distance, FromBullet(result.normal), FromBullet(result.witnesses[1])};
    }
    // Reached when the cores overlap or nearly touch. If this solver fails too, the default Gap
    // stands in: distance zero, with up as the normal.
    if (!btGjkEpaSolver2::Penetration(&first, inPlace, &second, inPlace, ToBullet(guess), result)) return {};
    const Vec3 normal = Normalized(FromBullet(result.normal));
    if (normal == kZero) return {};
    // Takes the margins out again. Two flat cores that just touch overlap by 0.002 + 0.002 once
    // inflated, so Bullet reports about -0.004 and the sum is 0. The witness lies on the inflated
    // surface and moves back by one margin.
    return {result.distance + first.getMargin() + second.getMargin(), normal,
            FromBullet(result.witnesses[1]) - normal * second.getMargin()};
}

using MaybeHit = std::optional<SurfaceHit>;

// On a tie the earlier hit stays, and an empty one changes nothing.
void KeepNearer(MaybeHit& nearest, const MaybeHit& hit) {
    if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
}

/// Where origin + direction * t enters a ball about zero. The direction may have any length.
std::optional<float> EnterBall(Vec3 origin, Vec3 direction, float radius) {
    const float speedSquared = SqrLength(direction);
    if (speedSquared < Square(kShortestVector)) return {};
    // The time of closest approach, from which half the chord is then subtracted. From (-5, 0, 0)
    // along (2, 0, 0) at radius 1, closest is 10 / 4 = 2.5 and half the chord takes 0.5, so the
    // entry is at 2, where x is -1.
    const float closest = -Dot(origin, direction) / speedSquared;
    const float halfChordSquared = Square(radius) - SqrLength(origin + direction * closest);
    if (halfChordSquared < 0) return {};
    const float entry = closest - std::sqrt(halfChordSquared / speedSquared);
    // A negative entry means that the start is inside the ball or already past it.
    return entry >= 0 ? std::optional(entry) : std::nullopt;
}

MaybeHit RayOnCapsule(const Ray& ray, const Solid& capsule) {
    const Vec3 origin = ray.Origin - capsule.Position();
    const Vec3 halfLine = capsule.Axes() * capsule.Extents();
    const auto offsetFromLine = [&](Vec3 point) { return point - ClosestPointOnSegment(point, -halfLine, halfLine); };
    if (Length(offsetFromLine(origin)) < capsule.Radius()) return {};

    const Vec3 axis = Normalized(halfLine);
    const auto across = [axis](Vec3 v) { return v - axis * Dot(v, axis); };
    // With the part along the axis removed, the endless cylinder becomes a ball in the plane
    // across it, and the entry time still holds for the full ray.
    std::optional<float> side = EnterBall(across(origin), across(ray.Direction), capsule.Radius());
    // Beyond the ends of the line there is no cylinder, and only the two end balls can be hit.
    if (side && std::abs(Dot(origin + ray.Direction * *side, axis)) > Length(halfLine)) side.reset();

    MaybeHit nearest;
    for (const std::optional<float> entry : {side, EnterBall(origin - halfLine, ray.Direction, capsule.Radius()),
                                             EnterBall(origin + halfLine, ray.Direction, capsule.Radius())}) {
        if (!entry) continue;
        const Vec3 normal = Normalized(offsetFromLine(origin + ray.Direction * *entry));
        KeepNearer(nearest, SurfaceHit{*entry, ray.At(*entry), normal});
    }
    return nearest;
}

MaybeHit RayOnPolyhedron(const Ray& ray, float length, const Solid& solid) {
    const Vec3 origin = solid.ToLocal(ray.Origin);
    // A vector times the axes applies the inverse rotation. Lengths survive it, so distances found
    // in local space hold in the world.
    const Vec3 direction = ray.Direction * solid.Axes();
    Stretch inside{.Exit = length};
    // For a box this is the whole test; for a hull it is a cheap rejection before its faces narrow
    // the stretch further.
    if (!inside.ClipTo(solid.LocalBounds(), origin, direction)) return {};
    if (solid.Type() == Solid::Kind::Hull) {
        for (const Hull::Face& face : solid.Polyhedron().Faces) {
            const float height = Dot(origin - face.Corners.front(), face.Normal);
            if (!inside.ClipBehind(height, Dot(direction, face.Normal), face.Normal)) return {};
        }
    }
    // No plane was crossed on the way in, so the ray starts inside.
    if (inside.EntryNormal == kZero) return {};
    return SurfaceHit{inside.Entry, ray.At(inside.Entry), solid.Axes() * inside.EntryNormal};
}

MaybeHit RayOnTriangle(const Ray& ray, const Triangle& corners) {
    // Slightly generous, so that no ray slips between two neighbours.
    constexpr float kEdgeAllowance = 1e-4f;
    const Vec3 normal = Cross(corners[1] - corners[0], corners[2] - corners[0]);
    const float height = Dot(ray.Origin - corners[0], normal);
    const float rate = Dot(ray.Direction, normal);
    // Triangles are hit from the front only. A triangle without area has a zero normal and so a
    // zero rate, and leaves here before the division and the normalizing below.
    if (height < 0 || rate >= 0) return {};

    const float distance = -height / rate;
    const Vec3 point = ray.At(distance);
    for (int i = 0; i < 3; ++i) {
        const Vec3 edge = corners[(i + 1) % 3] - corners[i];
        // Divided by the squared normal, the left side is the weight of the corner opposite this
        // edge. The allowance is therefore a fraction of the triangle's own height over that edge,
        // whatever its size.
        if (Dot(Cross(edge, point - corners[i]), normal) < -kEdgeAllowance * SqrLength(normal)) return {};
    }
    return SurfaceHit{distance, point, glm::normalize(normal)};
}

}  // namespace

Gap MeasureGap(const Solid& first, const Solid& second, Vec3 shift) {
    // Measuring from the first solid keeps the numbers small far from the world's origin, where
    // floats are coarse.
    const Vec3 origin = first.Position() + shift;
    const Vec3 offset = second.Position() - origin;
    const Gap cores = MeasureCoreGap(Core(first, kZero), Core(second, offset), -offset);
    // Two balls of radius 0.5 with centres 3 apart have a core distance of 3 and a gap of 2. The
    // point moves from the second core out to its surface.
    return {cores.Distance - first.Radius() - second.Radius(), cores.Normal,
            origin + cores.Point + cores.Normal * second.Radius()};
}

// Advances by the gap over the approach speed along its normal. Convex solids cannot meet sooner
// than that, so no step jumps past the touch. With a gap of 1 and a motion of 4 straight ahead,
// the first step is 0.9995 / 4, which leaves 0.0005 and ends the loop. A gap that starts within
// touching distance returns fraction 0.
std::optional<Impact> Sweep(const Solid& mover, Vec3 motion, const Solid& obstacle, Gap gap) {
    float fraction = 0;
    for (int i = 0; i < kMostAdvances && gap.Distance > kTouchDistance; ++i) {
        const float approach = -Dot(motion, gap.Normal);
        // Between convex solids the normal gives a separating plane, so a motion along it or away
        // from it never leads to a touch.
        if (approach <= 0) return {};
        // Stopping just short keeps the cores apart.
        fraction += (gap.Distance - kTouchDistance / 2) / approach;
        if (fraction > 1) return {};
        gap = MeasureGap(mover, obstacle, motion * fraction);
    }
    return Impact{fraction, gap};
}

bool Overlap(const Solid& first, const Solid& second) {
    // A mesh goes second, where it is visited triangle by triangle. Two meshes would swap places
    // without end, hence the rule that one must be convex.
    if (first.Type() == Solid::Kind::Mesh) return Overlap(second, first);
    bool found = false;
    second.VisitPiecesWithin(first.WorldBounds(), [&](const Solid& piece) {
        // The visit cannot be stopped early, and the inner visitor overwrites the result, so a
        // later miss would erase a hit.
        if (found) return;
        first.VisitPiecesWithin(piece.WorldBounds(), [&](const Solid& own) {
            const Vec3 offset = piece.Position() - own.Position();
            const Core ownCore(own, kZero), otherCore(piece, offset);
            const btTransform& inPlace = btTransform::getIdentity();
            btGjkEpaSolver2::sResults result;
            found = btGjkEpaSolver2::Distance(&ownCore, inPlace, &otherCore, inPlace, ToBullet(-offset), result)
                        ? result.distance <= own.Radius() + piece.Radius()
                        : result.status == btGjkEpaSolver2::sResults::Penetrating;
        });
    });
    return found;
}

std::optional<SurfaceHit> CastRay(const Ray& ray, float length, const Solid& solid) {
    MaybeHit hit;
    if (solid.Type() == Solid::Kind::Mesh) {
        solid.VisitTrianglesAlong(ray.Origin, ray.At(length), 0,
                                  [&](const Triangle& triangle) { KeepNearer(hit, RayOnTriangle(ray, triangle)); });
    } else {
        hit = solid.Type() == Solid::Kind::Capsule ? RayOnCapsule(ray, solid) : RayOnPolyhedron(ray, length, solid);
    }
    // The capsule and triangle tests do not know the length, so hits beyond it are dropped here.
    return hit && hit->Distance <= length ? hit : std::nullopt;
}

std::optional<SurfaceHit> CastSphere(const Ray& ray, float radius, float length, const Solid& solid) {
    Solid sphere = Solid::Sphere(radius);
    sphere.Place(ray.Origin, kNoRotation);
    MaybeHit nearest;
    const auto castOn = [&](const Solid& piece) {
        const Gap gap = MeasureGap(sphere, piece);
        // Skips only this piece; other triangles of the same mesh can still be hit.
        if (gap.Distance <= 0) return;
        if (const auto impact = Sweep(sphere, ray.Direction * length, piece, gap)) {
            // The fraction is of the whole length, so it is turned back into a distance. The point
            // is on the solid, not the sphere's centre.
            KeepNearer(nearest, SurfaceHit{impact->Fraction * length, impact->Closest.Point, impact->Closest.Normal});
        }
    };
    if (solid.Type() == Solid::Kind::Mesh) {
        solid.VisitTrianglesAlong(ray.Origin, ray.At(length), radius,
                                  [&](const Triangle& triangle) { castOn(Solid::Of(triangle)); });
    } else {
        Bounds path{ray.Origin, ray.Origin};
        path.Include(ray.At(length));
        solid.VisitPiecesWithin(path.Expanded(radius), castOn);
    }
    return nearest;
}

// Solves height + rate * t <= 0. Height 2 at rate -1 enters at 2; height -3 at rate 1 exits at 3.
// A ray parallel to the plane is wholly behind it or wholly in front.
bool Stretch::ClipBehind(float height, float rate, Vec3 normal) {
    if (rate == 0) return height <= 0;
    const float crossing = -height / rate;
    if (rate > 0) {
        Exit = std::min(Exit, crossing);
    } else if (crossing >= Entry) {
        Entry = crossing;
        EntryNormal = normal;
    }
    return Entry <= Exit;
}

bool Stretch::ClipTo(const Bounds& box, Vec3 origin, Vec3 direction) {
    for (int axis = 0; axis < 3; ++axis) {
        Vec3 normal;
        normal[axis] = 1;
        if (!ClipBehind(origin[axis] - box.Max[axis], direction[axis], normal)) return false;
        // The lower face looks the other way, so height, rate and normal are all negated.
        if (!ClipBehind(box.Min[axis] - origin[axis], -direction[axis], -normal)) return false;
    }
    return true;
}

}  // namespace Engine::Detail
