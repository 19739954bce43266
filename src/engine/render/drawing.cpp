/*
 * Gives the engine its drawing entry points: into the window each frame, off screen on request, or
 * into a picture that can be read and saved. One system owns the painter and creates it at first
 * use, since a painter needs a GL context. Without a window, a headless context is made for it.
 * ShowInWindow therefore has to come before anything that asks for the painter.
 */
#include "engine/render/drawing.h"

#include <stb_image_write.h>

#include "engine/base/allocator.h"
#include "engine/base/log.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/gl/headless_context.h"
#include "engine/scene/system.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1 << 20); }

/// For finding where memory goes: the allocator's pools and the copies that the GL was given.
void LogMemory(const HeldCopies& held) {
    const AllocatorUsage allocator = AllocatorNow();
    Log::Info(
        "Memory: allocator {:.1f} MB in pools ({:.1f} in use), {:.1f} MB in large blocks; GL copies: {} programs, "
        "{} meshes {:.1f} MB, {} textures {:.1f} MB, targets {:.1f} MB",
        Megabytes(allocator.InPools), Megabytes(allocator.InUse), Megabytes(allocator.Mapped), held.Programs,
        held.Meshes, Megabytes(held.MeshBytes), held.Textures, Megabytes(held.TextureBytes),
        Megabytes(held.TargetBytes));
    for (const HeldCopies::Entry& texture : held.LargestTextures) {
        Log::Info("Memory:   texture {} {:.1f} MB", texture.Name, Megabytes(texture.Bytes));
    }
}

class DrawingSystem : public System {
public:
    DrawingSystem() : System(Order::Drawing) {}

    Gl::FramePainter& Painter() {
        // The context must exist before the painter is made, and is set up just once, as the
        // painter then stays.
        if (!painter && !HasWindow) Gl::UseHeadlessContext();
        return painter ? *painter : painter.emplace();
    }
    void Draw() override {
        if (HasWindow) Painter().PaintWindow();
        if (Device::IsDebug() && Keys::WentDown(Key::F9)) LogMemory(Held());
    }

    // Asking for statistics does not create a painter; without one, the counts are those of an
    // empty HeldCopies.
    HeldCopies Held() const { return painter ? painter->Held() : HeldCopies{}; }

    bool HasWindow = false;

private:
    std::optional<Gl::FramePainter> painter;
};

}  // namespace

Color Picture::At(int x, int y) const {
    // Rows are stored from the bottom up, as the GL delivers them. In a picture 4 wide, (1, 2)
    // begins at byte 36. An index beyond the pixels throws, but an x that is too large may land in
    // another row.
    const std::size_t first = static_cast<std::size_t>(y * Size.x + x) * kChannels;
    // Packs red, green and blue into 24 bits, so 255, 128, 0 becomes 0xFF8000. Alpha is left out.
    return Color::Hex(Pixels.at(first) << 16 | Pixels.at(first + 1) << 8 | Pixels.at(first + 2));
}

void Picture::SavePng(const std::filesystem::path& file) const {
    const int row = Size.x * kChannels;
    // A negative stride writes the top row first.
    if (!stbi_write_png(file.c_str(), Size.x, Size.y, kChannels, &Pixels.at(Pixels.size() - row), -row)) {
        throw std::runtime_error("Could not write " + file.string());
    }
}

void Drawing::ShowInWindow() { Use<DrawingSystem>().HasWindow = true; }

FrameStatistics Drawing::DrawOffScreen() {
    const FrameStatistics statistics = Use<DrawingSystem>().Painter().PaintOffScreen(Screen::Size());
    // Waits until the GL has carried out the work, so that a caller who measures time measures the
    // drawing as well.
    glFinish();
    return statistics;
}

Picture Drawing::Capture(Camera& camera) {
    if (!camera.Target) throw std::logic_error("A camera that draws to the screen cannot be captured alone");
    const Int2 size = camera.Target->Size();
    Use<DrawingSystem>().Painter().PaintIntoTarget(camera);
    // Widened before multiplying, so that a large picture cannot overflow an int.
    Picture picture{size, Texture::Bytes(static_cast<std::size_t>(size.x) * size.y * kChannels)};
    // Reads from the framebuffer that is bound, so it relies on the painter leaving its target
    // bound. Four bytes per pixel fit the GL's default row alignment without padding.
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

HeldCopies Drawing::Held() { return Use<DrawingSystem>().Held(); }

Picture Drawing::Capture(int magnification) {
    // Renders anew at the larger size instead of stretching: a screen of 1280 by 720 magnified by
    // 2 gives 2560 by 1440. Values below 1 count as 1.
    const Int2 size = Screen::Size() * std::max(magnification, 1);
    Use<DrawingSystem>().Painter().PaintOffScreen(size);
    Picture picture{size, Texture::Bytes(static_cast<std::size_t>(size.x) * size.y * kChannels)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

}  // namespace Engine
