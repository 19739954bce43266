#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace Engine {

/// `Terrain` is streets and sidewalks, `Walkable` any other firm ground.
enum class NavArea : std::uint8_t { Walkable, Terrain, Water };

struct NavAreaMask {
    constexpr NavAreaMask(NavArea area) : Bits(static_cast<std::uint16_t>(1 << static_cast<int>(area))) {}
    static constexpr NavAreaMask All() { return NavAreaMask(0xffff); }
    constexpr NavAreaMask Without(NavAreaMask other) const { return NavAreaMask(Bits & ~other.Bits); }
    constexpr bool Has(NavArea area) const { return Bits & NavAreaMask(area).Bits; }

    std::uint16_t Bits;

private:
    constexpr explicit NavAreaMask(int bits) : Bits(static_cast<std::uint16_t>(bits)) {}
};

/// What a navigation mesh is made from, in world space. Winding does not matter; steep faces only block.
struct NavGeometry {
    struct Triangle {
        std::array<Vec3, 3> Corners;
        NavArea Area;
    };
    struct Solid {
        std::array<Vec3, 4> Base;
        float Height;
    };

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, NavArea area = NavArea::Walkable);
    void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, NavArea area = NavArea::Walkable);
    /// An upright box that can be stood on, but not in.
    void AddSolidBox(Vec3 center, Vec3 size, float yaw = 0, NavArea top = NavArea::Walkable);

    std::vector<Triangle> Triangles;
    std::vector<Solid> Solids;
};

}  // namespace Engine
