#pragma once

#include <array>
#include <vector>

#include "engine/render/renderer.h"

namespace Engine {

/// The space that a projection sees.
class Frustum {
public:
    explicit Frustum(const Mat4& toClip);
    bool Touches(const Bounds& bounds) const;

private:
    std::array<Vec4, 6> planes;
};

/// One part of one renderer's mesh.
struct DrawItem {
    Drawable What;
    const Material* Look;
    std::uint32_t FirstIndex, IndexCount;
    Color Tint;
    Bounds Extent;
    float Distance;
    int SortingOrder;

    /// Whether the two differ only in pose and tint.
    bool IsInstanceOf(const DrawItem& other) const;
};

/// What one view draws, in the order to draw it.
struct DrawList {
    enum class Purpose { Picture, Shadows };

    void Collect(const Viewpoint& viewpoint, const Frustum& frustum, LayerMask layers, Purpose purpose);

    std::vector<DrawItem> Opaque;   ///< Front to back, with instances gathered at the nearest of them.
    std::vector<DrawItem> Blended;  ///< Back to front.

private:
    void Add(Renderer& renderer, const Drawable& drawable, const Bounds& extent, float distance, Purpose purpose);
    void Sort(const Viewpoint& viewpoint);
};

}  // namespace Engine
