#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace Engine {

/// Samples beyond -1 to 1 are clipped.
std::vector<std::int16_t> ToSixteenBits(std::span<const float> samples);

/// Throws when the file cannot be written.
void WriteWav(std::span<const float> interleaved, int channels, const std::filesystem::path& file);

}  // namespace Engine
