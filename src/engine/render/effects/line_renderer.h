#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A ribbon through points that turns its face to the camera. Its texture's u runs from 0 to 1 along it.
class LineRenderer : public Renderer {
public:
    explicit LineRenderer(MaterialPtr material, float width = 0.1f);

    std::vector<Vec3> Points;
    bool UsesWorldSpace = true;
    float StartWidth, EndWidth;  ///< Metres.
    Color StartColor, EndColor;

    Bounds WorldBounds() const override;
    Drawable Prepare(const Viewpoint& viewpoint, float distance) override;

private:
    Vec3 WorldPoint(std::size_t index) const;

    Mesh mesh;
};

/// A line from its object back along the way it came.
class TrailRenderer : public LineRenderer {
public:
    using LineRenderer::LineRenderer;

    float Lifetime = 0.5f;     ///< Seconds until a point is gone.
    float MinSpacing = 0.25f;  ///< Metres between points.
    bool Emits = true;

    void Clear();

private:
    void OnAfterAnimation() override;
    void OnDisable() override;

    std::vector<float> times;  ///< When each point was laid.
};

}  // namespace Engine
