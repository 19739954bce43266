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

/// Where shadows can be seen: a caster whose shadow cannot fall into the view need not be drawn.
struct ShadowReach {
    /// Whether a shadow cast from within `caster` may fall into the view.
    bool Reaches(const Bounds& caster) const;

    Frustum View;
    Vec3 ToLight;     ///< Normalised, upwards.
    float Floor = 0;  ///< Height below which nothing receives a shadow.
    float Reach = 0;  ///< Metres along the light beyond which no shadow is drawn.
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

    void Collect(const Viewpoint& viewpoint, const Frustum& frustum, LayerMask layers, Purpose purpose,
                 const ShadowReach* shadows = nullptr);

    std::vector<DrawItem> Opaque;   ///< Front to back, with instances gathered at the nearest of them.
    std::vector<DrawItem> Blended;  ///< Back to front.
    /// Blended things go back to front by their depth along the view rather than by their distance, as an
    /// orthographic picture needs: sprites laid flat under a camera that looks straight down layer by their height,
    /// however far they lie from the middle.
    bool BlendByDepth = false;

private:
    void Add(Renderer& renderer, const Drawable& drawable, const Bounds& extent, float distance, Purpose purpose);
    void Sort(const Viewpoint& viewpoint);
};

}  // namespace Engine
