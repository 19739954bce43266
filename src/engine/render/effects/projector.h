#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// Casts its material's texture along its object's z axis onto whatever colliders lie there.
class Projector : public Renderer {
public:
    explicit Projector(MaterialPtr material);

    float FieldOfView = 30;  ///< Degrees.
    float Range = 20;        ///< Metres.
    LayerMask Receivers = Layer::Terrain;

    Bounds WorldBounds() const override { return Bounds::Around(Position(), Vec3(2 * Range)); }
    Drawable Prepare(const Viewpoint& viewpoint, float distance) override;

private:
    Mesh mesh;
};

}  // namespace Engine
