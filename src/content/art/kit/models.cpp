/*
 * Turns shapes into the engine's meshes, collision meshes and textures, and hands out shared
 * materials. Both mesh makers go through `ToMeshData`, which joins the parts into one vertex list
 * and one index list. Textures carry a callback that paints them when their pixels are asked for.
 * In a `TextureBatch` these callbacks share one list of jobs, so the first to run starts the rest.
 */
#include "content/art/kit/models.h"

#include <future>
#include <stdexcept>

namespace Content {

MeshData ToMeshData(std::span<const Shape> parts) {
    // A model's triangles are kept for the run, so they take no more room than they fill.
    MeshData data;
    std::size_t vertices = 0, indices = 0;
    for (const Shape& part : parts) {
        vertices += part.Vertices.size();
        indices += part.Indices.size();
    }
    data.Vertices.reserve(vertices);
    data.Indices.reserve(indices);
    data.PartStarts.reserve(parts.size());
    for (const Shape& part : parts) {
        // The first part's start is left out as it is 0: parts of 6, 12 and 3 indices give {6,
        // 18}.
        if (&part != parts.data()) data.PartStarts.push_back(static_cast<std::uint32_t>(data.Indices.size()));
        const auto first = static_cast<std::uint32_t>(data.Vertices.size());
        for (const ShapeVertex& v : part.Vertices) data.Vertices.push_back({v.Position, v.Normal, v.Uv, v.Tint});
        // A part's indices count from its own first vertex, so they move up by the vertices
        // already joined.
        for (const std::uint32_t index : part.Indices) data.Indices.push_back(first + index);
    }
    return data;
}

MeshPtr ToMesh(const Shape& shape) { return std::make_shared<Mesh>(ToMeshData({&shape, 1})); }

MeshPtr ToSkinnedMesh(std::span<const Shape> parts) {
    MeshData data = ToMeshData(parts);
    data.Skin.reserve(data.Vertices.size());
    // Weights are matched to vertices by position, so this must walk the parts in the same order
    // as `ToMeshData`.
    for (const Shape& part : parts) {
        for (const ShapeVertex& vertex : part.Vertices) data.Skin.push_back({vertex.Skin.Bones, vertex.Skin.Weights});
    }
    return std::make_shared<Mesh>(std::move(data));
}

CollisionMesh ToCollisionMesh(const Shape& shape) {
    std::vector<Vec3> corners;
    for (const ShapeVertex& vertex : shape.Vertices) corners.push_back(vertex.Position);
    return {std::move(corners), shape.Indices};
}

TexturePtr ToTexture(std::string name, Int2 size, std::function<Painting()> paint) {
    // The callback keeps copies of the name, size and painter, since it runs long after this
    // function has returned.
    return std::make_shared<Texture>(name, size, [=] {
        const Painting painting = paint();
        if (Int2{painting.Width(), painting.Height()} != size)
            throw std::logic_error(name + " was painted at another size");
        return painting.Bytes();
    });
}

struct TextureBatch::Job {
    std::function<Painting()> Paint;
    std::future<Painting> Result;  ///< Empty until the batch starts, and again once taken.
    bool IsStarted = false;
};

TexturePtr TextureBatch::Add(std::string name, Int2 size, std::function<Painting()> paint) {
    // Each texture's callback holds a share of the list, so the jobs outlive the batch itself.
    if (!jobs) jobs = std::make_shared<std::vector<Job>>();
    jobs->push_back({std::move(paint)});
    // The job is remembered by its index because a later `Add` may move the vector's elements.
    return ToTexture(std::move(name), size, [all = jobs, index = jobs->size() - 1] {
        for (Job& job : *all) {
            // Marking the job as started keeps later callbacks from launching it again, while a
            // job added after the first painting is still picked up by the next callback.
            if (!std::exchange(job.IsStarted, true)) job.Result = std::async(std::launch::async, job.Paint);
        }
        // A texture whose pixels were let go paints them again by itself.
        Job& job = (*all)[index];
        // `get` waits for the painting thread, passes on anything it threw and leaves the future
        // invalid, so a second call goes to `Paint`.
        return job.Result.valid() ? job.Result.get() : job.Paint();
    });
}

MaterialPtr MatteMaterial() {
    static const auto material = std::make_shared<Material>();
    return material;
}

MaterialPtr GlossyMaterial() {
    static const MaterialPtr material = [] {
        auto glossy = std::make_shared<Material>();
        glossy->SetFloat(Property::kGloss, 0.7f);
        return glossy;
    }();
    return material;
}

MaterialPtr LuminousMaterial() {
    static const auto material = std::make_shared<Material>(Shader::Unlit);
    return material;
}

}  // namespace Content
