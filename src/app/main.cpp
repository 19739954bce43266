/*
 * Starts the program: reads the options, sets up the desktop, window, application, storage, sound
 * and drawing, then hands control to the window's loop. Standard exceptions thrown on the way
 * reach `main`, which prints them and returns a failure status.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "app/options.h"
#include "content/scenes/start_game.h"
#include "content/screens/common.h"
#include "engine/audio/audio_system.h"
#include "engine/device/desktop.h"
#include "engine/render/drawing.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/application.h"
#include "engine/storage/storage.h"

namespace {

using namespace Engine;

void Run(const App::Options& options) {
    // Locals are destroyed in reverse order, so the application goes before the window, and the
    // window before the desktop.
    Desktop desktop;
    desktop.DataFolder = std::filesystem::absolute(options.DataFolder);
    desktop.IsDebug = options.Debug;
    Window window(options.Window);
    window.SetIcon(Content::kEmblemSide, Content::PaintEmblem());

    Application application(options.Seed);
    Storage::Open();
    Use<AudioSystem>().OpenDevice();
    Drawing::ShowInWindow();
    if (options.Debug) DebugLines::Enable();
    Content::StartGame();
    window.Run(application);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // No options means that there is nothing to run, which still counts as success.
        if (const auto options = App::ParseOptions(count, arguments)) Run(*options);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        fmt::print(stderr, "harborlight: {}\n", failure.what());
        return EXIT_FAILURE;
    }
}
