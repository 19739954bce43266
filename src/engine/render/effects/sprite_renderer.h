#pragma once

#include "engine/render/renderer.h"

namespace Engine {

/// A flat, unlit picture in its object's xy plane, read from the -z side. Colour it with `Tint`.
class SpriteRenderer : public Renderer {
public:
    /// A null picture gives a plain rectangle.
    explicit SpriteRenderer(TexturePtr picture = {}, Vec2 size = {1, 1});

    Vec2 Size;  ///< Metres.
    Vec2 Pivot{0.5f, 0.5f};
    bool FacesCamera = false;

    void SetPicture(TexturePtr picture) { OwnMaterial().SetTexture(std::move(picture)); }

    Bounds WorldBounds() const override;
    Drawable Prepare(const Viewpoint& viewpoint, float distance) override;

protected:
    Mat4 ToWorld(const Viewpoint& viewpoint) const;
};

}  // namespace Engine
