/*
 * Draws a textured rectangle by stretching one unit square, shared by all sprites, with a matrix.
 */
#include "engine/render/effects/sprite_renderer.h"

namespace Engine {
namespace {

MeshData UnitSquare() {
    MeshData data;
    data.AddQuad({{0, 0, 0}, kBack, {0, 0}}, {{0, 1, 0}, kBack, {0, 1}}, {{1, 1, 0}, kBack, {1, 1}},
                 {{1, 0, 0}, kBack, {1, 0}});
    return data;
}

}  // namespace

SpriteRenderer::SpriteRenderer(TexturePtr picture, Vec2 size) : Size(size) {
    Material& look = *Materials.emplace_back(std::make_shared<Material>(Shader::Unlit, Blend::Alpha));
    look.SetTexture(std::move(picture)).TwoSided = true;
    CastsShadows = false;
}

Bounds SpriteRenderer::WorldBounds() const {
    // Twice the diagonal leaves room for every rotation, including a turn to the camera, and for a
    // pivot at a corner.
    return Bounds::Around(Position(), Vec3(2 * Length(Size * Vec2(Host().Scale()))));
}

Drawable SpriteRenderer::Prepare(const Viewpoint& viewpoint, float) {
    static Mesh square(UnitSquare());
    // The square is sized and shifted before it is placed: size (2, 1) with a centred pivot spans
    // (-1, -0.5) to (1, 0.5).
    return {&square, ToWorld(viewpoint) * Compose({-Pivot * Size, 0}, kNoRotation, {Size, 1})};
}

Mat4 SpriteRenderer::ToWorld(const Viewpoint& viewpoint) const {
    return Compose(Position(), FacesCamera ? viewpoint.Rotation : Rotation(), Host().Scale());
}

}  // namespace Engine
