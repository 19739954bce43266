#pragma once

#include "content/art/kit/painting.h"
#include "content/art/kit/shape.h"
#include "engine/physics/mesh_collider.h"
#include "engine/render/renderer.h"

namespace Content {

// From the workbench into the game. Make each mesh and texture once (in a static) and share it.

/// Each shape is drawn with the material of its own number.
MeshData ToMeshData(std::span<const Shape> parts);
MeshPtr ToMesh(const Shape& shape);
/// With the shape's bone weights, for a `SkinnedMeshRenderer`.
MeshPtr ToSkinnedMesh(std::span<const Shape> parts);
inline MeshPtr ToSkinnedMesh(const Shape& shape) { return ToSkinnedMesh({&shape, 1}); }
CollisionMesh ToCollisionMesh(const Shape& shape);

/// `paint` runs when the texture is first drawn, and must return a picture of that size.
TexturePtr ToTexture(std::string name, Int2 size, std::function<Painting()> paint);

/// Textures that are needed together. Nothing is painted until the first is drawn; then all are, on several threads.
class TextureBatch {
public:
    /// As `ToTexture`, but `paint` must touch nothing that changes.
    TexturePtr Add(std::string name, Int2 size, std::function<Painting()> paint);

private:
    struct Job;
    std::shared_ptr<std::vector<Job>> jobs;
};

/// Shared materials that show vertex colours: for cloth, skin and wood; for paint, glass and metal; for lamps.
MaterialPtr MatteMaterial();
MaterialPtr GlossyMaterial();
MaterialPtr LuminousMaterial();

inline MeshRenderer& AddModel(Object& object, MeshPtr mesh, MaterialPtr material = MatteMaterial()) {
    return object.Add<MeshRenderer>(std::move(mesh), std::move(material));
}

}  // namespace Content
