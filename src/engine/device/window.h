#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;
struct SDL_WindowEvent;

namespace Engine {

class Application;

struct WindowSettings {
    static constexpr Int2 kSmallestSize{320, 180};

    std::string Title;
    Int2 Size{1280, 720};  ///< In points, which are larger than pixels on a high-density display.
    bool Fullscreen = false;
};

/// A resizable window whose OpenGL ES 3.0 context is current for as long as it lives. It needs a `Desktop`, and has to
/// outlive the application, which may still hold textures and buffers.
class Window {
public:
    /// Throws when there is no display or no usable GL.
    explicit Window(const WindowSettings& settings);

    /// A square RGBA picture whose rows run from the bottom up, as a texture's do.
    void SetIcon(int side, std::span<const std::uint8_t> pixels);

    /// Ticks the application at most 60 times a second until it quits, the window is closed or SIGTERM arrives.
    void Run(Application& application);

private:
    void TakeEvents(Application& application);
    void Handle(const SDL_WindowEvent& event, Application& application);
    void SetMinimised(bool minimised, Application& application);
    void MeasureScreen();
    void FollowCursorLock();
    void FollowVerticalSync();

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    Vec2 pixelsPerPoint{1, 1};
    bool isMinimised = false;
    bool isCursorLocked = false;
    std::optional<bool> isSynchronised;
};

}  // namespace Engine
