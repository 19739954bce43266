/*
 * Keeps the GL copies of meshes, textures, programs and render targets, and makes or refreshes
 * them on first use. Bind compares the version it last uploaded with the object's own, uploads on
 * a difference and then lets the object forget its data. DropUnused runs between frames and
 * removes copies whose object is gone, as well as long unseen meshes that can be made again. The
 * byte counts noted at each upload are what Count adds up.
 */
#include "engine/render/gl/resources.h"

#include "engine/scene/time.h"

namespace Engine::Gl {
namespace {

constexpr std::size_t kBytesPerPixel = 4;

/// A chain of mipmaps adds a third to the picture.
std::size_t PictureBytes(Int2 size, bool hasMipmaps) {
    // Widened before multiplying, so large sizes do not overflow an int. A picture of 1024 by 1024
    // takes 4194304 bytes, or 5592405 with mipmaps.
    const std::size_t bytes = kBytesPerPixel * static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
    return hasMipmaps ? bytes * 4 / 3 : bytes;
}

void UploadPixels(Int2 size, const std::uint8_t* pixels, bool repeats, bool hasMipmaps) {
    // Acts on the texture bound to the active unit. Null pixels reserve storage and leave its
    // content undefined.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // Blending two mipmap levels would double a software renderer's work.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    }
}

// The framebuffer that receives the attachment must already be bound.
void AttachStorage(GLenum attachment, GLuint buffer, GLenum format, Int2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Target::Target(Int2 size, int samples, GLuint texture, Depths depths) : Size(size), Samples(samples) {
    // Colour and depth are both counted at four bytes per sample: 1920 by 1080 with 4 samples
    // makes 33177600 bytes for each.
    const std::size_t plane = PictureBytes(size, false) * static_cast<std::size_t>(std::max(samples, 1));
    glBindFramebuffer(GL_FRAMEBUFFER, Frame);
    if (depths == Depths::Kept) {
        AttachStorage(GL_DEPTH_ATTACHMENT, Depth, GL_DEPTH_COMPONENT24, size, samples);
        Bytes += plane;
    }
    // A sampled target has its colour in a renderbuffer and no texture, so it must be copied into
    // a plain target before a shader can read it.
    if (samples > 0) {
        AttachStorage(GL_COLOR_ATTACHMENT0, SampledColor, GL_RGBA8, size, samples);
        Bytes += plane;
        return;
    }
    // Without a texture from outside, the target makes its own and counts its bytes. A texture
    // passed in is counted by its owner.
    if (texture == 0) {
        Bytes += plane;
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
    // The bindings above are needed on every call, but storage and parameters last until the size
    // changes.
    if (std::exchange(currentSize, size) == size) return;
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Lookups return the result of a depth comparison, and the linear filter blends neighbouring
    // results into softer edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
}

std::size_t ShadowMap::Bytes() const {
    constexpr std::size_t kBytesPerDepth = 2;
    // A map of 2048 by 2048 takes 8388608 bytes; before the first Begin the size decides alone.
    return kBytesPerDepth * static_cast<std::size_t>(currentSize) * static_cast<std::size_t>(currentSize);
}

Program& Resources::ProgramFor(const ShaderSource& source, unsigned features) {
    // Compiles only when the pair of name and features is new. A failed program stays in the map
    // too, so it is not compiled and logged again for each draw.
    return programs.try_emplace({source.Name, features}, source, features).first->second;
}

void Resources::Bind(Mesh& mesh) {
    MeshCopy& copy = meshes[mesh];
    copy.LastDrawn = frame;
    copy.LastDrawnAt = Time::RealNow();
    // Bound before the uploads, because the index buffer and the attributes are recorded in the
    // bound vertex array.
    glBindVertexArray(copy.Layout);
    // Stores the new version and compares the old one in a single step; when they are equal, the
    // GL copy is current.
    if (std::exchange(copy.Version, mesh.Version()) == mesh.Version()) return;

    const MeshData& data = mesh.Data();
    // A mesh past its first version has changed already and may well change again.
    const GLenum usage = mesh.Version() > 1 ? GL_STREAM_DRAW : GL_STATIC_DRAW;
    Upload(GL_ELEMENT_ARRAY_BUFFER, copy.Indices, data.Indices, usage);
    Upload(GL_ARRAY_BUFFER, copy.Vertices, data.Vertices, usage);
    FloatAttribute(kPosition, 3, sizeof(Vertex), offsetof(Vertex, Position));
    FloatAttribute(kNormal, 3, sizeof(Vertex), offsetof(Vertex, Normal));
    FloatAttribute(kUv, 2, sizeof(Vertex), offsetof(Vertex, Uv));
    FloatAttribute(kTint, 4, sizeof(Vertex), offsetof(Vertex, Tint));
    if (!data.Skin.empty()) {
        // Binds another array buffer. The attributes above keep pointing at copy.Vertices, since
        // each holds on to the buffer bound when it was set.
        Upload(GL_ARRAY_BUFFER, copy.Skin, data.Skin, usage);
        glEnableVertexAttribArray(kBoneIndices);
        // Not normalised, so bone 7 reaches the shader as 7.0 and not as 7 / 255.
        glVertexAttribPointer(kBoneIndices, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(VertexSkin), nullptr);
        FloatAttribute(kBoneWeights, 4, sizeof(VertexSkin), offsetof(VertexSkin, Weights));
    }
    copy.Bytes = std::span(data.Vertices).size_bytes() + std::span(data.Skin).size_bytes() +
                 std::span(data.Indices).size_bytes();
    // The GL has its own copy now.
    mesh.ForgetData();
}

void Resources::Bind(TextureUnit unit, Texture* texture) {
    // Without a texture the plain white one is bound, so the unit does not keep the picture of an
    // earlier draw.
    if (!texture) texture = &white;
    TextureCopy& copy = textures[texture];
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, copy.Name);
    if (std::exchange(copy.Version, texture->Version()) == texture->Version()) return;

    const Texture::Bytes& pixels = texture->Pixels();
    // GL would read past the end of a shorter array. A texture of 64 by 64 needs 16384 bytes; with
    // any other amount it gets storage without content, which is enough for one that is drawn
    // into.
    const bool isWhole = std::ssize(pixels) == std::ptrdiff_t{4} * texture->Size().x * texture->Size().y;
    UploadPixels(texture->Size(), isWhole ? pixels.data() : nullptr, texture->Repeats, isWhole && texture->HasMipmaps);
    copy.Bytes = PictureBytes(texture->Size(), isWhole && texture->HasMipmaps);
    texture->ForgetPixels();
}

Target& Resources::TargetFor(Texture& texture) {
    // Gives the texture storage of its present size before a framebuffer is attached to it.
    Bind(kMainUnit, &texture);
    TextureCopy& copy = textures[texture];
    // The framebuffer's depth buffer has a fixed size, so a resized texture needs a new one.
    if (!copy.AsTarget || copy.AsTarget->Size != texture.Size()) copy.AsTarget.emplace(texture.Size(), 0, copy.Name);
    return *copy.AsTarget;
}

void Resources::DropUnused() {
    ++frame;
    const auto isOrphan = [](const auto& entry) { return !entry.first; };
    std::erase_if(meshes, [&](const auto& entry) {
        // Either limit is enough, the count of frames or the time.
        const bool isLongUnseen = frame - entry.second.LastDrawn > kUnseenFrames ||
                                  Time::RealNow() - entry.second.LastDrawnAt > kUnseenSeconds;
        // The order matters: an orphan's mesh is gone and must not be asked anything. Since a mesh
        // forgets its data after the upload, the GL copy may be the last one, so it is dropped
        // only if the mesh can be remade.
        return isOrphan(entry) || (isLongUnseen && entry.first->CanRemake());
    });
    std::erase_if(textures, isOrphan);
}

void Resources::Count(HeldCopies& held) const {
    constexpr std::size_t kLargestListed = 8;
    held.Programs += static_cast<int>(programs.size());
    for (const auto& [mesh, copy] : meshes) {
        ++held.Meshes;
        held.MeshBytes += copy.Bytes;
    }
    for (const auto& [texture, copy] : textures) {
        ++held.Textures;
        // A target's picture is counted with the targets.
        if (copy.AsTarget) {
            // AsTarget->Bytes covers just the depth buffer here, because the picture belongs to
            // the texture's copy.
            held.TargetBytes += copy.AsTarget->Bytes + copy.Bytes;
            continue;
        }
        held.TextureBytes += copy.Bytes;
        // Orphans still take up memory until the next DropUnused, but have no name left to list.
        if (texture) held.LargestTextures.push_back({texture->Name(), copy.Bytes});
    }
    std::ranges::sort(held.LargestTextures, std::greater{}, &HeldCopies::Entry::Bytes);
    // Cut after sorting, so the largest remain.
    if (held.LargestTextures.size() > kLargestListed) held.LargestTextures.resize(kLargestListed);
}

}  // namespace Engine::Gl
