#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {

/// Somewhere to draw, with colour and depth.
struct Target {
    /// With no samples the colour goes into `texture`, or into a texture of its own when that is 0.
    explicit Target(Int2 size, int samples = 0, GLuint texture = 0);

    Int2 Size;
    int Samples;
    Framebuffer Frame;
    TextureName OwnTexture;
    Renderbuffer SampledColor;
    Renderbuffer Depth;
};

void CopyColor(GLuint fromFramebuffer, GLuint toFramebuffer, Int2 size);

/// The depths that the sun sees.
class ShadowMap {
public:
    /// Makes it the place to draw, and what shaders will read at `kShadowUnit`.
    void Begin(int size);

private:
    TextureName depths;
    Framebuffer frame;
    int currentSize = 0;
};

/// The GL's copies of meshes, textures and shaders: made on first use, renewed on change, freed with their source.
class Resources {
public:
    Program& ProgramFor(const ShaderSource& source, unsigned features = 0);
    /// Binds its vertex array.
    void Bind(Mesh& mesh);
    /// Null binds plain white.
    void Bind(TextureUnit unit, Texture* texture);
    Target& TargetFor(Texture& texture);
    void DropUnused();

private:
    struct MeshCopy {
        VertexArray Layout;
        Buffer Vertices, Skin, Indices;
        int Version = -1;
    };
    struct TextureCopy {
        TextureName Name;
        std::optional<Target> AsTarget;
        int Version = -1;
    };

    std::map<std::pair<std::string_view, unsigned>, Program> programs;
    std::unordered_map<Ref<Mesh>, MeshCopy> meshes;
    std::unordered_map<Ref<Texture>, TextureCopy> textures;
    Texture white{"White", {1, 1}, [] { return Texture::Bytes(4, 255); }};
};

}  // namespace Engine::Gl
