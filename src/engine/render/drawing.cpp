#include "engine/render/drawing.h"

#include <stb_image_write.h>

#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/gl/frame_painter.h"
#include "engine/render/gl/headless_context.h"
#include "engine/scene/system.h"

namespace Engine {
namespace {

constexpr int kChannels = 4;

class DrawingSystem : public System {
public:
    DrawingSystem() : System(Order::Drawing) {}

    Gl::FramePainter& Painter() {
        if (!painter && !HasWindow) Gl::UseHeadlessContext();
        return painter ? *painter : painter.emplace();
    }
    void Draw() override {
        if (HasWindow) Painter().PaintWindow();
    }

    bool HasWindow = false;

private:
    std::optional<Gl::FramePainter> painter;
};

}  // namespace

Color Picture::At(int x, int y) const {
    const std::size_t first = static_cast<std::size_t>(y * Size.x + x) * kChannels;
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
    glFinish();
    return statistics;
}

Picture Drawing::Capture(Camera& camera) {
    if (!camera.Target) throw std::logic_error("A camera that draws to the screen cannot be captured alone");
    const Int2 size = camera.Target->Size();
    Use<DrawingSystem>().Painter().PaintIntoTarget(camera);
    Picture picture{size, Texture::Bytes(static_cast<std::size_t>(size.x) * size.y * kChannels)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

Picture Drawing::Capture(int magnification) {
    const Int2 size = Screen::Size() * std::max(magnification, 1);
    Use<DrawingSystem>().Painter().PaintOffScreen(size);
    Picture picture{size, Texture::Bytes(static_cast<std::size_t>(size.x) * size.y * kChannels)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

}  // namespace Engine
