#pragma once

#include <filesystem>

namespace Gallery {

/// The sample street corner, by day and by night.
void WriteStreetSheet(const std::filesystem::path& file);

}  // namespace Gallery
