#pragma once

#include <optional>
#include <span>

#include "engine/physics/geometry/solid.h"

namespace Engine::Detail {

/// Where two convex solids come closest.
struct Gap {
    float Distance = 0;  ///< Negative when they overlap.
    Vec3 Normal = kUp;   ///< From the second solid to the first.
    Vec3 Point;          ///< On the second solid.
};

/// With the first solid shifted by `shift`.
Gap MeasureGap(const Solid& first, const Solid& second, Vec3 shift = kZero);

struct Impact {
    float Fraction = 0;  ///< Of the motion.
    Gap Closest;
};

/// The first touch of `mover` on its way along `motion`, given the gap at its start.
std::optional<Impact> Sweep(const Solid& mover, Vec3 motion, const Solid& obstacle, Gap gap);

/// One of them must be convex.
bool Overlap(const Solid& first, const Solid& second);

struct SurfaceHit {
    float Distance = 0;
    Vec3 Point;
    Vec3 Normal;
};

/// Both miss a solid that they start inside.
std::optional<SurfaceHit> CastRay(const Ray& ray, float length, const Solid& solid);
std::optional<SurfaceHit> CastSphere(const Ray& ray, float radius, float length, const Solid& solid);

/// The stretch of a ray that lies inside something.
struct Stretch {
    /// Keeps what is behind a plane, which the ray starts `height` above and leaves at `rate`.
    bool ClipBehind(float height, float rate, Vec3 normal);
    bool ClipTo(const Bounds& box, Vec3 origin, Vec3 direction);

    float Entry = 0, Exit = 0;
    Vec3 EntryNormal;  ///< Zero when it starts inside.
};

}  // namespace Engine::Detail
