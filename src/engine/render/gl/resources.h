#pragma once

#include <map>
#include <optional>
#include <unordered_map>

#include "engine/render/drawing.h"
#include "engine/render/gl/program.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace Engine::Gl {

/// Somewhere to draw, with colour and, unless it only receives copies, depth.
struct Target {
    enum class Depths { Kept, None };

    /// With no samples the colour goes into `texture`, or into a texture of its own when that is 0.
    explicit Target(Int2 size, int samples = 0, GLuint texture = 0, Depths depths = Depths::Kept);

    Int2 Size;
    int Samples;
    /// Of what it owns: its samples and depths, and its own texture.
    std::size_t Bytes = 0;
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
    std::size_t Bytes() const;

private:
    TextureName depths;
    Framebuffer frame;
    int currentSize = 0;
};

/// The GL's copies of meshes, textures and shaders: made on first use, renewed on change, freed with their source.
/// The copy of a mesh that its maker can make again is also freed once it has not been drawn for a while, so that
/// what a long journey has seen of the city (each tile at each level of detail) is not all kept.
class Resources {
public:
    /// Half a minute: long enough that looking round, or coming back soon, finds the copy still there. At a low
    /// frame rate the frames would take minutes, and keep what a journey saw all that while, so the seconds count too.
    static constexpr float kUnseenSeconds = 30;
    static constexpr int kUnseenFrames = 30 * 60;

    Program& ProgramFor(const ShaderSource& source, unsigned features = 0);
    /// Binds its vertex array.
    void Bind(Mesh& mesh);
    /// Null binds plain white.
    void Bind(TextureUnit unit, Texture* texture);
    Target& TargetFor(Texture& texture);
    /// Once a frame.
    void DropUnused();
    /// Adds what it holds.
    void Count(HeldCopies& held) const;

private:
    struct MeshCopy {
        VertexArray Layout;
        Buffer Vertices, Skin, Indices;
        int Version = -1;
        int LastDrawn = 0;      ///< The frame.
        float LastDrawnAt = 0;  ///< Real seconds.
        std::size_t Bytes = 0;
    };
    struct TextureCopy {
        TextureName Name;
        std::optional<Target> AsTarget;
        int Version = -1;
        std::size_t Bytes = 0;
    };

    std::map<std::pair<std::string_view, unsigned>, Program> programs;
    std::unordered_map<Ref<Mesh>, MeshCopy> meshes;
    std::unordered_map<Ref<Texture>, TextureCopy> textures;
    int frame = 0;
    Texture white{"White", {1, 1}, [] { return Texture::Bytes(4, 255); }};
};

}  // namespace Engine::Gl
