/*
 * Works out where renderers stand and what they draw. A rigid mesh uses its host's matrix and
 * caches its bounds; a skinned one is placed by its bones, through the matrices that `Bind`
 * records.
 */
#include "engine/render/renderer.h"

namespace Engine {

Material& Renderer::OwnMaterial() {
    MaterialPtr& first = Materials.at(0);
    // Compares identity, so putting another material in the first slot leads to a fresh copy on
    // the next call. An empty `Materials` throws from `at`.
    if (ownMaterial != first.get()) {
        first = std::make_shared<Material>(*first);
        ownMaterial = *first;
    }
    return *first;
}

Bounds MeshRenderer::WorldBounds() const {
    if (!Shape) return {};
    const std::array key{Shape->Id(), static_cast<std::uint32_t>(Shape->Version()), Host().PoseVersion()};
    // The exchange stores the new key and yields the old one, so the bounds are recomputed only
    // when mesh, mesh version or pose differs.
    if (std::exchange(boundsKey, key) != key) bounds = Shape->Extent().Transformed(Host().LocalToWorld());
    return bounds;
}

Drawable MeshRenderer::Prepare(const Viewpoint&, float distance) { return {ShapeAt(distance), Host().LocalToWorld()}; }

Mesh* MeshRenderer::ShapeAt(float distance) const {
    Mesh* shape = Shape.get();
    for (const Detail& detail : LowerDetail) {
        // The last match wins: with levels from 10 and 30, distance 35 takes the second and 5
        // keeps `Shape`.
        if (distance >= detail.From) shape = detail.Shape.get();
    }
    return shape;
}

void SkinnedMeshRenderer::Bind(std::vector<Ref<Object>> restingBones) {
    if (restingBones.size() > kMostBones) throw std::length_error(fmt::format("Too many bones for {}", Describe()));
    Bones = std::move(restingBones);
    meshToBone.clear();
    for (const Ref<Object>& bone : Bones)
        meshToBone.push_back(glm::inverse(bone->LocalToWorld()) * Host().LocalToWorld());
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    Bounds around;
    for (const Ref<Object>& bone : Bones) {
        if (bone) around.Include(bone->Position());
    }
    return around.IsEmpty() ? around : around.Expanded(BoneMargin * std::abs(Host().Scale().y));
}

Drawable SkinnedMeshRenderer::Prepare(const Viewpoint&, float distance) {
    pose.resize(std::min(Bones.size(), meshToBone.size()), Mat4(1));
    for (std::size_t i = 0; i < pose.size(); ++i) {
        // In the rest pose this product equals the host's matrix. A lost bone keeps its last
        // matrix.
        if (Bones[i]) pose[i] = Bones[i]->LocalToWorld() * meshToBone[i];
    }
    return {.Shape = ShapeAt(distance), .Bones = pose};
}

}  // namespace Engine
