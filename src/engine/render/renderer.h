#pragma once

#include <span>

#include "engine/render/listed.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine {

/// Where a picture is taken from.
struct Viewpoint {
    Vec3 Position;
    Quat Rotation;
};

/// What one renderer shows in one picture.
struct Drawable {
    Mesh* Shape = nullptr;  ///< Null for nothing.
    Mat4 ToWorld{1};
    std::span<const Mat4> Bones;  ///< For a skinned mesh, from its rest pose to the world.
};

/// Base of everything that cameras draw. It is hidden while disabled.
class Renderer : public Listed<Renderer> {
public:
    std::vector<MaterialPtr> Materials;  ///< One for each part of the mesh; the last serves for the rest.
    Color Tint;                          ///< Multiplies the vertex colours, and keeps copies drawn as instances.
    bool CastsShadows = true;
    float MaxDistance = kInfinity;  ///< Metres at High quality beyond which it is left out.
    int SortingOrder = 0;           ///< Among blended things, higher ones draw later.
    /// Left out of every picture and shadow while set, whatever its own switch says: for one who hides it for a while,
    /// as the camera does a model it stands in, and leaves the switch to whoever owns it.
    bool HiddenFromView = false;

    /// Null when there is none.
    MaterialPtr SharedMaterial() const { return Materials.empty() ? nullptr : Materials.front(); }
    /// The first material, copied on first use so that changing it affects no other renderer.
    Material& OwnMaterial();

    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Called only when it is about to be drawn. `distance` is scaled by the quality level.
    virtual Drawable Prepare(const Viewpoint& viewpoint, float distance) = 0;

private:
    Ref<Material> ownMaterial;
};

/// A rigid mesh at its object's pose. Renderers that share mesh and material are drawn in one call.
class MeshRenderer : public Renderer {
public:
    struct Detail {
        float From;  ///< Metres from its bounds, at High quality.
        MeshPtr Shape;
    };

    MeshRenderer() = default;
    MeshRenderer(MeshPtr shape, MaterialPtr material) : Shape(std::move(shape)) { Materials = {std::move(material)}; }

    MeshPtr Shape;
    std::vector<Detail> LowerDetail;  ///< The nearest first.

    Bounds WorldBounds() const override;
    Drawable Prepare(const Viewpoint& viewpoint, float distance) override;

protected:
    Mesh* ShapeAt(float distance) const;

private:
    mutable Bounds bounds;
    mutable std::array<std::uint32_t, 3> boundsKey{};
};

/// A mesh that follows bones. Mesh and materials may be swapped for others made on the same skeleton.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int kMostBones = 64;

    using MeshRenderer::MeshRenderer;

    /// The bones must stand as the mesh was modelled, in this object's space.
    void Bind(std::vector<Ref<Object>> restingBones);

    std::vector<Ref<Object>> Bones;
    float BoneMargin = 0.6f;  ///< Metres by which the skin may lie from the nearest bone.

    Bounds WorldBounds() const override;
    Drawable Prepare(const Viewpoint& viewpoint, float distance) override;

private:
    std::vector<Mat4> meshToBone;
    std::vector<Mat4> pose;
};

}  // namespace Engine
