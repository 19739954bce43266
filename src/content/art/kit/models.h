#pragma once

#include "content/art/kit/shape.h"
#include "engine/render/mesh.h"

namespace Content {

/// A rigid mesh of the shape.
MeshPtr ToMesh(const Shape& shape);

}  // namespace Content
