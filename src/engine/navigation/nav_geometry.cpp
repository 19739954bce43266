/*
 * Collects triangles for a navigation mesh, splitting quads in two and recording each box both as
 * faces and as a solid.
 */
#include "engine/navigation/nav_geometry.h"

namespace Engine {

void NavGeometry::AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area) { Triangles.push_back({{a, b, c}, area}); }

void NavGeometry::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, NavArea area) {
    AddTriangle(a, b, c, area);
    AddTriangle(a, c, d, area);
}

void NavGeometry::AddSolidBox(Vec3 center, Vec3 size, float yaw, NavArea top) {
    // The -1 puts these corners at the bottom: a center at height 1 with a size of 2 gives a base
    // at 0.
    const auto corner = [&](float x, float z) { return center + Yaw(yaw) * (Vec3(x, -1, z) * size * 0.5f); };
    const std::array base{corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
    const Vec3 rise = kUp * size.y;
    AddQuad(base[0] + rise, base[1] + rise, base[2] + rise, base[3] + rise, top);
    for (int side = 0; side < 4; ++side) {
        const Vec3 &from = base[side], &to = base[(side + 1) % 4];
        // The sides keep the default area, as `top` applies to the upper face alone.
        AddQuad(from, to, to + rise, from + rise);
    }
    Solids.push_back({base, size.y});
}

}  // namespace Engine
