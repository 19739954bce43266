#pragma once

#include <memory>
#include <variant>

#include "engine/math/color.h"
#include "engine/ui/rectangle.h"

namespace Engine {
class Texture;
}

namespace Engine::Ui {

/// A texture, sliced in nine when it has a border.
struct Picture {
    bool operator==(const Picture& other) const { return Texture == other.Texture; }

    std::shared_ptr<Engine::Texture> Texture;
    Margins Border;  ///< Texels that keep their size, one to a canvas unit.
};

/// A symbol of the icon font, as large as fits.
struct Icon {
    bool operator==(const Icon&) const = default;

    char32_t Code = 0;
};

/// A box made of triangles, so it is sharp at any size.
struct RoundedBox {
    bool operator==(const RoundedBox&) const = default;

    float Radius = 0;    ///< Held to half the shorter side.
    float Outline = 0;   ///< Above 0, only a line this wide along the inside of the edge.
    float Softness = 0;  ///< The width over which the edge fades, for shadows and glows.
    Color Start;         ///< Tint at the top, or at the left.
    Color End;
    Axis Gradient = Vertical;
};

/// What an image shows. An empty one is a plain rectangle.
struct Sprite : std::variant<std::monostate, Picture, Icon, RoundedBox> {
    using variant::variant;
    explicit operator bool() const { return index() != 0; }
};

}  // namespace Engine::Ui
