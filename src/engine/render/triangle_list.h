#pragma once

#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine {

class Material;
class Texture;

struct FlatVertex {
    Vec2 Position;  ///< Pixels from the bottom left.
    Vec2 Uv;
    Color Tint;
    Vec2 Across;  ///< From 0 to 1 over the whole graphic, for effects such as a shine.
};

/// Flat triangles of either winding, blended in order as texture times tint, without depth or scissor.
struct TriangleList {
    struct Batch {
        std::shared_ptr<Engine::Texture> Texture;
        std::shared_ptr<Engine::Material> Material;  ///< Null for the plain look.
        int First = 0;
        int Count = 0;
    };

    std::vector<FlatVertex> Vertices;  ///< Three to a triangle.
    std::vector<Batch> Batches;
};

}  // namespace Engine
