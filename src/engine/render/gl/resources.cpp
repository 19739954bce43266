#include "engine/render/gl/resources.h"

namespace Engine::Gl {
namespace {

void UploadPixels(Int2 size, const std::uint8_t* pixels, bool repeats, bool hasMipmaps) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mipmap levels would double a software renderer's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

void AttachStorage(GLenum attachment, GLuint buffer, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Target::Target(Int2 size, int samples, GLuint texture, Depths depths) : Size(size), Samples(samples) {
    glBindFramebuffer(GL_FRAMEBUFFER, Frame);
    if (depths == Depths::Kept) AttachStorage(GL_DEPTH_ATTACHMENT, Depth, GL_DEPTH_COMPONENT24, size, samples);
    if (samples > 0) {
        AttachStorage(GL_COLOR_ATTACHMENT0, SampledColor, GL_RGBA8, size, samples);
        return;
    }
    if (texture == 0) {
        glActiveTexture(GL_TEXTURE0 + kMainUnit);
        glBindTexture(GL_TEXTURE_2D, texture = OwnTexture);
        UploadPixels(size, nullptr, false, false);
    }
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
}

void CopyColor(GLuint fromFramebuffer, GLuint toFramebuffer, Int2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fromFramebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, toFramebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void ShadowMap::Begin(int size) {
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, depths);
    glBindFramebuffer(GL_FRAMEBUFFER, frame);
    glViewport(0, 0, size, size);
    if (std::exchange(currentSize, size) == size) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

Program& Resources::ProgramFor(const ShaderSource& source, unsigned features) {
    return programs.try_emplace({source.Name, features}, source, features).first->second;
}

void Resources::Bind(Mesh& mesh) {
    MeshCopy& copy = meshes[mesh];
    copy.LastDrawn = frame;
    glBindVertexArray(copy.Layout);
    if (std::exchange(copy.Version, mesh.Version()) == mesh.Version()) return;

    const MeshData& data = mesh.Data();
    const GLenum usage = mesh.Version() > 1 ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.Indices, data.Indices, usage);
    Upload(GL_ARRAY_BUFFER, copy.Vertices, data.Vertices, usage);
    FloatAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, Position));
    FloatAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, Normal));
    FloatAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, Uv));
    FloatAttribute(kTint, 4, sizeof(Vertex), offsetof(Vertex, Tint));
    if (!data.Skin.empty()) {
        Upload(GL_ARRAY_BUFFER, copy.Skin, data.Skin, usage);
        glEnableVertexAttribArray(kBoneIndices);
        glVertexAttribPointer(kBoneIndices, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(VertexSkin), nullptr);
        FloatAttribute(kBoneWeights, 4, sizeof(VertexSkin), offsetof(VertexSkin, Weights));
    }
    // The GL has its own copy now.
    mesh.ForgetData();
}

void Resources::Bind(TextureUnit unit, Texture* texture) {
    if (!texture) texture = &white;
    TextureCopy& copy = textures[texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (std::exchange(copy.Version, texture->Version()) == texture->Version()) return;

    const Texture::Bytes& pixels = texture->Pixels();
    const bool isWhole = std::ssize(pixels) == std::ptrdiff_t{4} * texture->Size().x * texture->Size().y;
    UploadPixels(texture->Size(), isWhole ? pixels.data() : nullptr, texture->Repeats, isWhole && texture->HasMipmaps);
    texture->ForgetPixels();
}

Target& Resources::TargetFor(Texture& texture) {
    Bind(kMainUnit, &texture);
    TextureCopy& copy = textures[texture];
    if (!copy.AsTarget || copy.AsTarget->Size != texture.Size()) copy.AsTarget.emplace(texture.Size(), 0, copy.Name);
    return *copy.AsTarget;
}

void Resources::DropUnused() {
    ++frame;
    const auto isOrphan = [](const auto& entry) { return !entry.first; };
    std::erase_if(meshes, [&](const auto& entry) {
        return isOrphan(entry) || (frame - entry.second.LastDrawn > kUnseenFrames && entry.first->CanRemake());
    });
    std::erase_if(textures, isOrphan);
}

}  // namespace Engine::Gl
