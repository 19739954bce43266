#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/navigation/nav_geometry.h"
#include "engine/scene/component.h"

namespace Engine {

class TiledMesh;

struct NavHit {
    Vec3 Position;
    NavArea Area = NavArea::Walkable;
};

struct NavPath {
    enum class Status { Invalid, Partial, Complete };

    bool IsValid() const { return State != Status::Invalid; }
    float Length() const;

    Status State = Status::Invalid;  ///< A partial path ends as near to the goal as one can get.
    std::vector<Vec3> Corners;       ///< From the start to the end, both included.
};

/// Gives the world its navigation mesh while it is live. Nothing is computed up front: the geometry is asked for at
/// the first query, and each tile is baked when a query first comes near it.
class NavSurface : public Component {
public:
    NavSurface();
    ~NavSurface() override;

    std::function<NavGeometry()> Source;

    /// The mesh of the live surface; null when there is none.
    static TiledMesh* LiveMesh();

private:
    void OnEnable() override;

    std::unique_ptr<TiledMesh> mesh;
};

/// Without a live surface every query fails.
namespace Navigation {

/// How far above or beside the mesh a path may start or end.
inline constexpr float kSnapDistance = 4;

/// The nearest point of the mesh within `maxDistance`.
std::optional<NavHit> SamplePosition(Vec3 point, float maxDistance, NavAreaMask areas = NavAreaMask::All());
NavPath FindPath(Vec3 from, Vec3 to, NavAreaMask areas = NavAreaMask::All());

}  // namespace Navigation
}  // namespace Engine
