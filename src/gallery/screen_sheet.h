#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Gallery {

/// Loads a scene and draws it at 4:3, 16:9 and 21:9: once for each named panel, shown in place of its siblings.
void WriteScreenSheet(const std::filesystem::path& file, const std::string& scene,
                      const std::vector<std::string>& panels);

}  // namespace Gallery
