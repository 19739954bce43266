#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "engine/device/window.h"

namespace App {

struct Options {
    Engine::WindowSettings Window{.Title = "Harborlight"};
    std::filesystem::path DataFolder;
    std::uint64_t Seed = 0;
    bool Debug = false;
};

/// Empty when the help or the version was asked for, and has been printed. Throws for a bad option.
std::optional<Options> ParseOptions(int count, const char* const* arguments);

}  // namespace App
