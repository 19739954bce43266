/*
 * Captures the current frame as a PNG, creating the folder when needed; a later shot of the same
 * name takes the same path.
 */
#include <cstdlib>

#include "engine/render/drawing.h"
#include "support/game_driver.h"

namespace Testing {

void GameDriver::Screenshot(std::string_view name) {
    const char* const folder = std::getenv("HARBORLIGHT_SHOTS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    Drawing::Capture().SavePng(std::filesystem::path(folder) / (std::string(name) + ".png"));
}

}  // namespace Testing
