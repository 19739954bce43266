#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/render/texture.h"

namespace Engine {

class Camera;

/// Pixels read back from a frame.
struct Picture {
    /// From the bottom left.
    Color At(int x, int y) const;
    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    Int2 Size;
    Texture::Bytes Pixels;
};

struct FrameStatistics {
    int Triangles = 0;  ///< As the cameras saw them, without the shadow pass and the interface.
    int ShadowTriangles = 0;
    int DrawCalls = 0;
};

/// What the GL holds copies of, as the engine made them. The driver's own working memory is not counted.
struct HeldCopies {
    struct Entry {
        std::string Name;
        std::size_t Bytes = 0;
    };
    int Programs = 0;
    int Meshes = 0;
    std::size_t MeshBytes = 0;
    int Textures = 0;
    std::size_t TextureBytes = 0;        ///< With their mipmaps.
    std::size_t TargetBytes = 0;         ///< Frames drawn into, with their samples and depths, and the shadow map.
    std::vector<Entry> LargestTextures;  ///< A few, largest first.
};

/// Nothing is drawn, and no GL context is needed, until one of these is called.
namespace Drawing {

/// From now on every frame is drawn into the window whose context is current.
void ShowInWindow();

/// Draws the world as it stands, off screen and at the screen's size, and waits until that is finished.
/// Without a window it makes a context of its own, and throws when there is none to be had.
FrameStatistics DrawOffScreen();
/// The same at a multiple of the screen's size, and reads the pixels back.
Picture Capture(int magnification = 1);
/// Draws what that one camera sees into its target texture, and reads the pixels back. Throws without a target.
Picture Capture(Camera& camera);
/// Empty until something has been drawn.
HeldCopies Held();

}  // namespace Drawing
}  // namespace Engine
