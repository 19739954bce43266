#include "content/art/kit/models.h"

namespace Content {

MeshPtr ToMesh(const Shape& shape) {
    MeshData data{.Indices = shape.Indices};
    for (const ShapeVertex& vertex : shape.Vertices) {
        data.Vertices.push_back({vertex.Position, vertex.Normal, vertex.Uv, vertex.Tint});
    }
    return std::make_shared<Mesh>(std::move(data));
}

}  // namespace Content
