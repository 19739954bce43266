#pragma once

#include "engine/render/effects/sprite_renderer.h"

namespace Engine {

/// Text that stands in the world like a sprite, centred on its object. `Size.y` is the height of an em in metres.
class WorldText : public SpriteRenderer {
public:
    explicit WorldText(std::string text = {}, float height = 0.5f)
        : SpriteRenderer({}, Vec2(height)), Text(std::move(text)) {}

    std::string Text;

    Bounds WorldBounds() const override;
    Drawable Prepare(const Viewpoint& viewpoint, float distance) override;

private:
    Mesh mesh;
};

}  // namespace Engine
