#pragma once

#include <filesystem>

namespace Gallery {

/// Loads the open-world city and photographs the mapped area from above into `folder`; gives the file written.
std::filesystem::path WriteMapSnapshot(const std::filesystem::path& folder, int size);

}  // namespace Gallery
