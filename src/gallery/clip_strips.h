#pragma once

#include <filesystem>
#include <string_view>

namespace Gallery {

/// Writes a PNG of every clip for people whose name contains `filter` into `folder`: a row of frames from the side
/// above a row from the front. The figure is drawn from the bare skeleton, so only the motion is judged.
void WriteClipStrips(const std::filesystem::path& folder, std::string_view filter);

}  // namespace Gallery
