/*
 * Opens the SDL window with its OpenGL ES context and runs the game's main loop in it. Each round
 * waits for the pacer, drains SDL's events, ticks the application, applies the cursor lock and
 * vertical sync it asked for, and shows the frame. Window events change focus, pause and screen
 * size, and everything else goes on to PostSdlInput. The size in pixels is shared through the
 * current Hardware, which therefore has to exist first.
 */
#include "engine/device/window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "engine/base/allocator.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/hardware.h"
#include "engine/device/sdl_input.h"
#include "engine/input/input.h"
#include "engine/scene/application.h"

namespace Engine {
namespace {

constexpr int kDepthBits = 24;
constexpr int kStencilBits = 8;
constexpr int kColorBits = 8;
/// SDL's swap interval that waits for the display unless the frame is late already.
constexpr int kAdaptiveSync = -1;

// Reads SDL's last error, so call it straight after the failing call, before another one replaces
// the message.
[[noreturn]] void Fail(std::string_view problem) {
    throw std::runtime_error(fmt::format("{} ({})", problem, SDL_GetError()));
}

void ConnectToDisplay() {
    // Without these two hints SDL also makes mouse events out of touches and touches out of the
    // mouse, and one press would arrive twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // SDL would otherwise hold the screen saver off from the start; here that is left to
    // KeepScreenAwake.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Left to itself SDL falls back to a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm",
                            SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
}

SDL_Window* OpenWindow(const WindowSettings& settings) {
    SettleAllocator();
    ConnectToDisplay();
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both. The sizes are minimums, and the driver may give more.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, kColorBits);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, kDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, kStencilBits);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.Fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window = SDL_CreateWindow(settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          settings.Size.x, settings.Size.y, flags);
    if (!window) Fail("cannot open a window for OpenGL ES 3.0");
    SDL_SetWindowMinimumSize(window, WindowSettings::kSmallestSize.x, WindowSettings::kSmallestSize.y);
    return window;
}

}  // namespace

// The context is made from the window and is declared after it, so it is also deleted first. When
// Fail throws in the body, both members are still released.
Window::Window(const WindowSettings& settings)
    : window(OpenWindow(settings), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    if (!context) Fail("the graphics driver does not offer OpenGL ES 3.0");
    MeasureScreen();
}

void Window::SetIcon(int side, std::span<const std::uint8_t> pixels) {
    constexpr int kChannels = 4;
    const std::size_t row = static_cast<std::size_t>(side) * kChannels;
    // With side 2 a row is 8 bytes and the picture has to be 16. The test for side <= 0 comes
    // first, as a negative side would turn into a huge row.
    if (side <= 0 || pixels.size() != row * side) throw std::invalid_argument("an icon needs side x side RGBA pixels");
    std::vector<std::uint8_t> topDown(pixels.size());
    // SDL wants the top row first, so the rows are reversed: for y = 0 the last one is copied.
    for (int y = 0; y < side; ++y) std::ranges::copy(pixels.subspan((side - 1 - y) * row, row), &topDown[y * row]);
    // The surface uses topDown's memory without copying it, so the vector has to outlive it.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> icon(
        SDL_CreateRGBSurfaceWithFormatFrom(topDown.data(), side, side, 32, static_cast<int>(row),
                                           SDL_PIXELFORMAT_ABGR8888),
        SDL_FreeSurface);
    if (icon) SDL_SetWindowIcon(window.get(), icon.get());
}

void Window::Run(Application& application) {
    FramePacer pacer;
    while (!application.IsQuitRequested()) {
        // Waiting comes before taking events, so the tick sees the newest input.
        const float seconds = pacer.WaitForNextFrame();
        TakeEvents(application);
        // A minimised window still keeps pace and takes events, or it would never learn that it
        // was restored. The seconds spent so are dropped, and the first tick afterwards gets an
        // ordinary step.
        if (isMinimised) continue;
        application.Tick(seconds);
        FollowCursorLock();
        FollowVerticalSync();
        SDL_GL_SwapWindow(window.get());
    }
}

void Window::FollowVerticalSync() {
    const bool wanted = Hardware::Current().VerticalSync;
    // Empty before the first frame, which equals neither true nor false, so the interval is set at
    // least once.
    if (std::exchange(isSynchronised, wanted) == wanted) return;
    // Where the driver refuses adaptive sync, plain sync with interval 1 is used instead.
    if (!wanted || SDL_GL_SetSwapInterval(kAdaptiveSync) != 0) SDL_GL_SetSwapInterval(wanted ? 1 : 0);
}

void Window::TakeEvents(Application& application) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            // SDL reports SIGINT and SIGTERM this way too.
            case SDL_QUIT: application.RequestQuit(); break;
            case SDL_WINDOWEVENT: Handle(event.window, application); break;
            // Uses the scale as last measured; a size change earlier in the queue has already
            // updated it.
            default: PostSdlInput(event, pixelsPerPoint);
        }
    }
}

void Window::Handle(const SDL_WindowEvent& event, Application& application) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: return MeasureScreen();
        case SDL_WINDOWEVENT_FOCUS_GAINED: return application.SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return application.SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return SetMinimised(true, application);
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: return SetMinimised(false, application);
        default: return;
    }
}

void Window::SetMinimised(bool minimised, Application& application) {
    isMinimised = minimised;
    application.SetPaused(minimised);
}

void Window::MeasureScreen() {
    Int2 points, pixels;
    SDL_GetWindowSize(window.get(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window.get(), &pixels.x, &pixels.y);
    // At least one pixel each way, so that Screen::Aspect never divides by zero.
    pixels = glm::max(pixels, 1);
    // A window 1280 points wide with 2560 pixels gives 2.
    pixelsPerPoint = Vec2(pixels) / Vec2(glm::max(points, 1));
    Hardware::Current().ScreenSize = pixels;
}

void Window::FollowCursorLock() {
    // SDL is called only when the wish has changed, not in every frame.
    if (isCursorLocked == Mouse::IsLocked()) return;
    isCursorLocked = Mouse::IsLocked();
    SDL_SetRelativeMouseMode(isCursorLocked ? SDL_TRUE : SDL_FALSE);
}

}  // namespace Engine
