#pragma once

#include <filesystem>
#include <string_view>

namespace Gallery {

/// Writes every sound and song whose name contains `filter` into `folder` as a WAV file, and lists their levels.
void WriteSounds(const std::filesystem::path& folder, std::string_view filter);

}  // namespace Gallery
